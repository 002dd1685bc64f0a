/*
 * Plays an endless wave in which each circle shrinks to nothing while it fades in and out again.
 * One routine starts the circles in turn, and tweens carry each of them on from there. Starting
 * again first stops the earlier routine or pending delay, so two waves never interleave.
 */
#include "ui/pointers/circle_tutor.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scene_object.h"

namespace UI {

void CircleTutor::StartWave() {
    StopWave();
    StartRoutine(Wave());
}

void CircleTutor::StartWave(float delay) {
    StopWave();
    After(Seconds(delay), {this, [this] { StartWave(); }});
}

Routine CircleTutor::Wave() {
    std::vector<Ref<CanvasGroup>> circles;
    for (const SceneObject* child : Object().Children()) {
        if (CanvasGroup* circle = child->Get<CanvasGroup>()) circles.emplace_back(circle);
    }
    // With 4 circles and a duration of 2 s one starts every 0.5 s, so a circle's turn comes round
    // as its last shrink ends. Without circles the loop must not run, as it divides by their
    // number.
    for (std::size_t next = 0; !circles.empty(); next = (next + 1) % circles.size()) {
        DoWave(*circles[next]);
        co_await Seconds(Duration / static_cast<float>(circles.size()));
    }
}

void CircleTutor::DoWave(CanvasGroup& circle) const {
    Tweens::Kill(circle);
    Tweens::Kill(circle.Object());
    circle.Alpha = 0;
    Tweens::Scale(circle.Object().SetLocalScale(StartScale), 0, Duration);
    Tweens::NewSequence(circle)
        .Append(Tweens::Fade(circle, 1, Duration / 3))
        .Append(Tweens::Fade(circle, 0, Duration * 2 / 3));
}

}  // namespace UI
