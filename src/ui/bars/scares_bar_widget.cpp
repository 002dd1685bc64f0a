/*
 * Animates the meter in two layers: `_targetProgress` is tweened and places the fill and the
 * pointer each frame, while a countdown decides whether the pointer also swings and scales. When
 * the countdown runs out, tweens bring the pointer back to the rotation saved in `Created` and to
 * scale 1.
 */
#include "ui/bars/scares_bar_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace UI {

void ScaresBarWidget::Created() {
    _startPointerRotation = Pointer->Rotation();
}

void ScaresBarWidget::SetProgress(float progress) {
    _progressValueTween.Kill();
    // The tween moves `_targetProgress` itself, so during the half second `CurrentProgress`
    // returns the value on show, not the one requested.
    _progressValueTween = Tweens::Field(*this, _targetProgress, Clamp01(progress), 0.5f);
}

void ScaresBarWidget::StartShake(float timeShake) {
    _timeShakeLeft = std::clamp(_timeShakeLeft + timeShake, 0.f, MaxTimeShake);
}

void ScaresBarWidget::Frame() {
    Bar->FillAmount = _targetProgress;
    Pointer->SetLocalPosition(Lerp(MinPoint->LocalPosition(), MaxPoint->LocalPosition(), _targetProgress));
    _timeShakeLeft = std::max(_timeShakeLeft - Time::Delta(), 0.f);
    SetShakeActive(_timeShakeLeft > 0);
    if (_isShake) Shake();
}

void ScaresBarWidget::SetShakeActive(bool isShake) {
    if (std::exchange(_isShake, isShake) == isShake) return;
    _timeShake = Time::Now();
    if (isShake) return;
    Tweens::Kill(*Pointer);
    Tweens::Rotate(*Pointer, _startPointerRotation, StopShakeDuration);
    Tweens::Scale(*Pointer, 1, StopShakeDuration);
}

void ScaresBarWidget::Shake() {
    _timeShake += Time::Delta();
    const auto swing = [this](float speed) { return static_cast<float>(std::sin(_timeShake * speed)); };
    const Vec3 angles = EulerAngles(Pointer->Rotation());
    Pointer->SetRotation(Euler(angles.x, angles.y, ShakeRotationAngle * swing(ShakeRotationSpeed)));
    // Maps the sine from -1..1 to 0..1 for the blend: at sine 0 the default limits give 0.8 + 0.2
    // * 0.5 = 0.9.
    Pointer->SetLocalScale(Lerp(ShakeScaleMinValue, ShakeScaleMaxValue, (swing(ShakeScaleSpeed) + 1) / 2));
}

}  // namespace UI
