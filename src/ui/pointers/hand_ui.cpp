/*
 * Builds and controls one looping tween sequence that shows the hand, optionally drags it to a
 * second place, taps and fades out. The static calls all act on the single instance, so a new loop
 * replaces the old one. Fades made by stopping or pausing lie outside the sequence and are cleared
 * when a loop is built.
 */
#include "ui/pointers/hand_ui.h"

#include "engine/canvas/canvas_tweens.h"

namespace UI {

void HandUI::TapAtTarget(SceneObject& target, int tapCount) {
    const Ref hand = Instance();
    // The wait is a routine of the hand itself, which is how Stop can cancel it.
    hand->After(Seconds(0.1), {&target, [hand, &target, tapCount] { hand->BuildLoop(target, nullptr, tapCount); }});
}

void HandUI::MoveToTargetAndTap(SceneObject& start, SceneObject& target, int tapCount) {
    Instance()->BuildLoop(start, &target, tapCount);
}

void HandUI::Stop() {
    // Pending starts are cancelled as well as the sequence, or a delayed loop could appear after
    // the stop.
    Instance()->StopAllRoutines();
    Instance()->_handSequence.Kill();
    Instance()->FadeOut();
}

void HandUI::Restart() {
    Instance()->_handSequence.Restart();
}

void HandUI::Pause() {
    Instance()->FadeOut();
    Instance()->_handSequence.Pause();
}

void HandUI::FadeOut() {
    for (CanvasGroup* group : {TutorialHandCanvas, TutorialTapCanvas}) Tweens::Fade(*group, 0, 0.25f);
}

void HandUI::BuildLoop(SceneObject& start, SceneObject* moveTarget, int tapCount) {
    _handSequence.Kill();
    _handSequence = Tweens::NewSequence(*this);
    for (CanvasGroup* group : {TutorialHandCanvas, TutorialTapCanvas}) {
        Tweens::Kill(*group);
        // Zero-length fades at the head hide both pictures whenever the loop begins again,
        // wherever it was cut off.
        _handSequence.Append(Tweens::Fade(*group, 0, 0));
    }
    // The place is read as the hand appears, because the target's window may still be growing when the loop is built.
    const Action<> follow{&start, [hand = Ref(Object()), &start] { hand->SetPosition(start.Position()); }};
    _handSequence.AppendCallback(follow).Append(Tweens::Fade(*TutorialHandCanvas, 1, HandFadeDuration));
    // The tweened number is ignored. The tween is there to call the callback throughout the fade,
    // so the hand keeps up with a start that is still moving.
    _handSequence.Join(Tweens::Value(*this, 0, 1, HandFadeDuration, [follow](float) { follow(); }))
        .AppendInterval(DelayBeforeAction);
    if (moveTarget) {
        // Unlike the start, the destination is read once, when the loop is built.
        _handSequence.Append(Tweens::Move(Object(), moveTarget->Position(), HandMoveDuration).SetEase(Ease::Linear));
        _handSequence.AppendInterval(DelayBetweenAction);
    }
    for (int tap = 0; tap < tapCount; ++tap) AppendTap();
    _handSequence.Append(Tweens::Fade(*TutorialHandCanvas, 0, HandFadeDuration));
    _handSequence.AppendInterval(DelayBetweenAction + DelayBetweenRestartSequence).SetLoops(LoopForever);
}

// Presses the hand, flashes the tap picture and lets go. With the default times one tap adds 0.4 +
// 0.05 + 0.1 + 0.05 + 0.4 + 0.1 = 1.1 s to the loop.
void HandUI::AppendTap() {
    SceneObject& hand = TutorialHandImage->Object();
    _handSequence.Append(Tweens::Scale(hand, HandScaleValue, HandScaleDuration))
        .Append(Tweens::Fade(*TutorialTapCanvas, 1, TapFadeDuration))
        .AppendInterval(DelayBetweenAction)
        .Append(Tweens::Fade(*TutorialTapCanvas, 0, TapFadeDuration))
        .Append(Tweens::Scale(hand, 1, HandScaleDuration))
        .AppendInterval(DelayBetweenAction);
}

}  // namespace UI
