/*
 * Shows a random picture from a mood's list, pops the bubble in and sets a timer that shrinks it
 * away. While the target is active, every frame also rocks it by a sine of the time.
 */
#include "ui/widgets/emoji_bubble.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/helpers/tween_shortcuts.h"

namespace UI {

void EmojiBubble::ShowOneOf(const std::vector<Sprite>& mood, float delay) {
    Image->Picture = GetRandomElement(mood);
    SetActive(true, delay);
}

void EmojiBubble::SetActive(bool isActive, float delay) {
    Tweens::Kill(*Target);
    if (!isActive) {
        ShrinkAway(*Target, TimeScaleDown);
        return;
    }
    // A timer left from the last showing would hide the new one too early.
    _hidingRoutine.Stop();
    Target->SetLocalScale(0).SetActive(true);
    Pulse(*Target, 1.2f, TimeScale / 2, TimeScale / 2).SetDelay(delay);
    // The delay is added so that it does not eat into the showing: after a delay of 1 s, hiding
    // starts at 3 s by default.
    _hidingRoutine = After(Seconds(HideBubbleDelay + delay), {this, [this] { SetActive(false); }});
}

void EmojiBubble::Frame() {
    if (!Target->IsActiveSelf()) return;
    Target->SetLocalRotation(
        Euler(0, 0, ShakeRotationAngle * static_cast<float>(std::sin(Time::Now() * ShakeRotationSpeed))));
}

}  // namespace UI
