/*
 * Keeps the scare gauge: a scare lifts the level, and each frame drains it a little. Both go
 * through SetCurrentProgress, which changes the real level at once and queues one for the widget
 * to show later. CurrentModifier raises an event, and the gauge answers it by writing the modifier
 * of the current range into a shared static.
 */
#include "economy/scare_bar/scare_bar.h"

#include <algorithm>

#include "creatures/visitors/visitor.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/locator.h"
#include "locations/location_loader.h"
#include "locations/location_logic.h"
#include "ui/bars/scares_bar_widget.h"
#include "ui/particles/emoji_particles.h"

namespace Gameplay {
namespace {

// This is 0.3 seconds longer than EmojiDelay, which leaves the emoji that long to fly before the
// widget moves.
constexpr double ViewDelay = 0.8;
constexpr double EmojiDelay = 0.5;
constexpr float PointerEnlargement = 1.5f;

}  // namespace

float ScareBar::CurrentModifier() {
    OnUpdateCurrentModifier->Raise();
    return *_currentModifier;
}

void ScareBar::SetCurrentProgress(float progress) {
    _currentProgress = Clamp01(progress);
    _delayedLevels.push_back({Time::Now() + ViewDelay, progress});
}

void ScareBar::Created() {
    if (SettingsByCapacity.empty())
        Log::Error("The scare bar has no settings, so it neither rises nor drains; give it at least one row");
    Restart();
    LocationLoader::OnLocationDestroy->Add(this, &ScareBar::Restart);
    OnUpdateCurrentModifier->Add(this, &ScareBar::UpdateModifier);
    OnVisitorScare->Add(this, &ScareBar::OnScare);
}

void ScareBar::Frame() {
    if (!_shownRange.Contains(_currentProgress)) ApplyRange();
    SetCurrentProgress(_currentProgress - CurrentProgressDownSpeed() * Time::Delta());
    // The level queued just above is due only in 0.8 seconds, so the loop stops there at the
    // latest and front() always has an entry.
    for (; _delayedLevels.front().DueAt <= Time::Now(); _delayedLevels.pop_front()) {
        Widget->SetProgress(_delayedLevels.front().Level);
    }
}

const ScareBarSettings& ScareBar::CurrentSettings() const {
    static constexpr ScareBarSettings Still;
    if (SettingsByCapacity.empty()) return Still;
    LocationLogic* location = Locator::LocationLogic();
    // A negative capacity counts as 0, because the cast would turn it into a huge number and so
    // pick the last row. With 3 rows, a capacity of 7 is cut to index 2.
    const auto capacity = static_cast<std::size_t>(location ? std::max(0, location->MaxVisitorsInRooms()) : 0);
    return SettingsByCapacity.at(std::min(capacity, SettingsByCapacity.size() - 1));
}

const ModifierOnProgress* ScareBar::CurrentRange() const {
    // Both ends of a range are included, so on a shared border the range listed first wins.
    for (const ModifierOnProgress& range : ModifiersOnProgress) {
        if (range.Contains(_currentProgress)) return &range;
    }
    return nullptr;
}

void ScareBar::ApplyRange() {
    const ModifierOnProgress* range = CurrentRange();
    if (!range) return;
    _shownRange = *range;
    Widget->PointerImage->Picture = range->Pointer;
    Widget->PointerImage->Object().Get<UiRect>()->Size = range->Pointer.NativeSize() * PointerEnlargement;
    Widget->Bar->Picture = range->Bar;
    Widget->TextPercent->Text = "+" + std::to_string(range->UIPercent) + "%";
    Widget->TextPercent->Object().SetActive(range->UIPercent != 0);
}

void ScareBar::Restart() {
    Widget->StopShake();
    ApplyRange();
}

void ScareBar::UpdateModifier() {
    const ModifierOnProgress* range = CurrentRange();
    *_currentModifier = range ? range->Modifier : 1;
}

void ScareBar::OnScare(Visitor& visitor) {
    SetCurrentProgress(_currentProgress + CurrentProgressPerVisitor());
    Widget->StartShake(TimeShakePerVisitor);
    if (!visitor.IsOnCameraView()) return;
    const auto sendEmoji = [this, &visitor] {
        Object().Get<ScaryBarEmojiSpawner>()->SpawnParticles(visitor.Object(), 1);
    };
    // The lambda holds the visitor by reference for half a second, so the callback is tied to that
    // visitor.
    After(Seconds(EmojiDelay), {&visitor, sendEmoji});
}

}  // namespace Gameplay
