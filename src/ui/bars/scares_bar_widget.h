#pragma once

#include "ui/bars/progress_bars.h"

namespace UI {

/// The scare meter's view: it glides to its value, and its pointer can shake.
class ScaresBarWidget : public ProgressBarWidget {
public:
    Ref<SceneObject> Pointer;
    Ref<SceneObject> MinPoint;
    Ref<SceneObject> MaxPoint;
    Ref<Image> PointerImage;
    Ref<Label> TextPercent;
    float StopShakeDuration = 0.25f;
    float MaxTimeShake = 5;
    float ShakeRotationAngle = 15;
    float ShakeScaleMinValue = 0.8f;
    float ShakeScaleMaxValue = 1;
    /// Radians a second.
    float ShakeRotationSpeed = 7;
    float ShakeScaleSpeed = 9.27f;

    float CurrentProgress() const override { return _targetProgress; }
    void SetProgress(float progress) override;
    /// Shaking time adds up, to at most `MaxTimeShake`.
    void StartShake(float timeShake);
    void StopShake() { _timeShakeLeft = 0; }
    bool IsShaking() const { return _isShake; }

private:
    void Created() override;
    void Frame() override;
    void SetShakeActive(bool isShake);
    void Shake();

    Quat _startPointerRotation;
    Tween _progressValueTween;
    double _timeShake = 0;
    float _targetProgress = 0;
    float _timeShakeLeft = 0;
    bool _isShake = false;
};

}  // namespace UI
