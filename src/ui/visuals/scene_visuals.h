#pragma once

#include "engine/core/math.h"
#include "foundation/singleton.h"

namespace Utils {

/// Turns to the camera about the vertical axis only.
class RotateToCamera : public Component {
public:
    float Offset = 0;

private:
    void Frame() override;
};

/// Pulses between a scale of 1 and `ScaleAmount`.
class ScaleUpDown : public Component {
public:
    float ScaleAmount = 1.2f;
    float ScaleSpeed = 1;
    bool ScaleByStart = false;

    void StartScaling() { EnableScaling(true); }
    /// The scale stays as it is.
    void StopScaling() { EnableScaling(false); }
    void EnableScaling(bool isScaling) { _isScaling = isScaling; }

private:
    void FirstFrame() override { _isScaling = _isScaling || ScaleByStart; }
    void PhysicsStep() override;

    bool _isScaling = false;
    bool _isScalingUp = true;
};

class ScreenDimmer : public Singleton<ScreenDimmer> {
public:
    Ref<CanvasGroup> DimmingCanvas;
    Ref<Image> DimmingImage;
    float DimmingTime = 1;
    float DimmingDelay = 1;

    void StartDimming(Action<> callback);
    void Hide();

private:
    void FirstFrame() override { Hide(); }
};

/// Bobs and spins a decoration. A wiggled coordinate swings about 0, not about where it started.
class WiggleAndScrollComponent : public Component {
public:
    bool WiggleOnOff = true;
    bool ScrollOnOff = true;
    /// x, y and z.
    std::array<bool, 3> AxisWiggle{false, true, false};
    std::array<bool, 3> AxisScroll{false, true, false};
    float SpeedWiggle = 4;
    float AmplitudeWiggle = 0.17f;
    float SpeedScroll = 50;
    bool RandomizeWiggleOnStart = false;
    bool RandomizeScrollOnStart = false;

    double CurrentTime() const;

private:
    void FirstFrame() override;
    void Frame() override;

    double _timeStart = 0;
    Vec3 _angles;
    Vec3 _localPosition;
};

/// Turns its object steadily, in its own space.
class TransformRotator : public Component {
public:
    enum class Axis { Back, Down, Forward, Left, Right, Up, Zero };
    enum class UpdateType { PhysicsStep, Frame };

    static Vec3 EulerByAxis(Axis axis);

    float RotationSpeed = 300;
    Axis RotationAxis = Axis::Up;
    bool RotateByStart = false;
    UpdateType Update = UpdateType::PhysicsStep;

    void StartRotate() { EnableRotate(true); }
    void StopRotate() { EnableRotate(false); }
    void EnableRotate(bool isRotating) { _isRotating = isRotating; }
    void SetRotationSpeed(float speed) { RotationSpeed = speed; }

private:
    void FirstFrame() override { _isRotating = _isRotating || RotateByStart; }
    void PhysicsStep() override;
    void Frame() override;
    void Turn(UpdateType during, float seconds);

    bool _isRotating = false;
};

}  // namespace Utils

namespace Common {

/// Keeps a canvas in the world parallel to the screen.
class WorldSpaceCanvas : public Component {
    void Enabled() override { AfterFrame(); }
    void AfterFrame() override;
};

}  // namespace Common
