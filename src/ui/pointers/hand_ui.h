#pragma once

#include <optional>

#include "engine/tweens/tween.h"
#include "foundation/singleton.h"

namespace UI {

/// A hand that shows, over and over, where to tap or drag.
class HandUI : public Singleton<HandUI> {
public:
    Ref<Image> TutorialHandImage;
    Ref<CanvasGroup> TutorialHandCanvas;
    Ref<CanvasGroup> TutorialTapCanvas;
    float DelayBeforeAction = 0.35f;
    float HandScaleDuration = 0.4f;
    float TapFadeDuration = 0.05f;
    float HandScaleValue = 0.7f;
    float HandFadeDuration = 0.3f;
    float DelayBetweenAction = 0.1f;
    float DelayBetweenRestartSequence = 0.1f;
    float HandMoveDuration = 0.7f;

    /// Starts a moment later, when the target has been laid out.
    static void TapAtTarget(SceneObject& target, int tapCount);
    static void MoveToTargetAndTap(SceneObject& start, SceneObject& target, int tapCount);
    static void MoveToTarget(SceneObject& start, SceneObject& target) { MoveToTargetAndTap(start, target, 0); }
    /// Also calls off a loop that is about to start.
    static void Stop();
    static void Restart();
    static void Pause();

private:
    void BuildLoop(SceneObject& start, SceneObject* moveTarget, int tapCount);
    void AppendTap();
    void FadeOut();

    Sequence _handSequence;
};

}  // namespace UI
