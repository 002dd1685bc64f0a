/*
 * Drives bars by their fill amount and by the alpha of their canvas group. Showing and hiding goes
 * through `GroupFader`, which replaces any fade still running; the subclasses add a moving
 * pointer, hiding when progress stops arriving, or a turn towards the camera.
 */
#include "ui/bars/progress_bars.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/helper.h"

namespace UI {

void GroupFader::SetActive(SceneObject& object, CanvasGroup& group, float timeFade, bool isActive, bool disableObject,
                           bool immediate) {
    // Ends what an earlier call left running, so that the delayed switch-off of a hide can't turn
    // off a bar that has been shown again since.
    _deactivation.Kill();
    Tweens::Kill(group);
    const float alpha = isActive ? 1 : 0;
    if (immediate) {
        group.Alpha = alpha;
    } else {
        Tweens::Fade(group, alpha, timeFade);
    }
    if (!disableObject) return;
    // Showing switches the object on at once, while the alpha still rises. Only a faded hide
    // waits, for `timeFade` seconds, so that the fade can be seen.
    if (isActive || immediate) return object.SetActive(isActive);
    _deactivation = Tweens::Timer(group, timeFade, {&object, [&object] { object.SetActive(false); }});
}

void ProgressBarWidget::SetActive(bool isActive, bool disableObject, bool immediate) {
    _fader.SetActive(Object(), *CanvasGroup, TimeFade, isActive, disableObject, immediate);
}

void BarWithPointerWidget::SetProgress(float progress) {
    ProgressBarWidget::SetProgress(progress);
    Pointer->Object().SetLocalPosition({Lerp(StartPosPointer, EndPosPointer, progress), 0});
}

void ProgressBarAutoDisableWidget::SetProgress(float progress) {
    ProgressBarWidget::SetProgress(progress);
    _timeLastSetProgress = Time::Now();
}

void ProgressBarAutoDisableWidget::Frame() {
    const bool isFed = IsRecent(_timeLastSetProgress);
    // Acts only when the state flips; otherwise each frame would start the fade anew.
    if (std::exchange(_isActive, isFed) != isFed) SetActive(isFed, false, false);
}

void ProgressBarLookAtCameraWidget::Frame() {
    if (const Camera* camera = LookAtCamera ? Helper::Camera().Get() : nullptr) {
        const Vec3 look = EulerAngles(LookRotation(camera->Object().Position() - Object().Position()));
        const Vec3 own = EulerAngles(Object().Rotation());
        // An axis that is switched off keeps the object's own angle.
        Object().SetRotation(
            Euler(LookAngleX ? look.x : own.x, LookAngleY ? look.y : own.y, LookAngleZ ? look.z : own.z));
    }
    if (FollowToTarget && FollowPoint) Object().SetPosition(FollowPoint->Position() + Offset);
}

}  // namespace UI
