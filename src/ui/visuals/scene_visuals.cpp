/*
 * Small independent components that turn, scale, bob or dim what they sit on. Each works from its
 * own engine callback and shares no state with the others. Those that pulse or spin advance by
 * elapsed time, in frames or in physics steps.
 */
#include "ui/visuals/scene_visuals.h"

#include <cmath>

#include "engine/canvas/graphics.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/helpers/helper.h"

namespace Utils {

void RotateToCamera::Frame() {
    const Vec3 toCamera = Helper::Camera()->Object().Position() - Object().Position();
    // The arguments are x, then z, which gives the angle from the z axis: a camera straight along
    // +z gives 0 degrees, along +x 90.
    Object().SetRotation(Euler(0, Degrees(std::atan2(toCamera.x, toCamera.z)) + Offset, 0));
}

void ScaleUpDown::PhysicsStep() {
    if (!_isScaling) return;
    const float step = Time::FixedDelta() * ScaleSpeed;
    const float scale = Object().SetLocalScale(Object().LocalScale() + (_isScalingUp ? step : -step)).LocalScale().x;
    // The direction turns only once a bound is reached or passed, so the scale can overshoot by up
    // to a step. The x scale stands for all three axes.
    _isScalingUp = _isScalingUp ? scale < ScaleAmount : scale <= 1;
}

void ScreenDimmer::StartDimming(Action<> callback) {
    DimmingImage->SetEnabled(true);
    CanvasGroupExtension::Show(*DimmingCanvas, DimmingTime, DimmingDelay, std::move(callback));
}

void ScreenDimmer::Hide() {
    CanvasGroupExtension::Hide(*DimmingCanvas);
    DimmingImage->SetEnabled(false);
}

double WiggleAndScrollComponent::CurrentTime() const {
    return Time::Now() - _timeStart;
}

void WiggleAndScrollComponent::FirstFrame() {
    // The rotation is kept in world space and the position in local space, matching the setters
    // used every frame.
    _angles = EulerAngles(Object().Rotation());
    _localPosition = Object().LocalPosition();
    // A start up to 10 s ahead makes the time negative at first, which merely shifts the phase of
    // the sine.
    _timeStart = Time::Now() + (RandomizeWiggleOnStart ? Random().Range(0.f, 10.f) : 0);
    for (int axis = 0; axis < 3; ++axis) {
        if (RandomizeScrollOnStart && AxisScroll[axis]) _angles[axis] = Random().Range(0.f, 359.f);
    }
}

void WiggleAndScrollComponent::Frame() {
    const float wiggle = AmplitudeWiggle * static_cast<float>(std::sin(CurrentTime() * SpeedWiggle));
    for (int axis = 0; axis < 3; ++axis) {
        if (WiggleOnOff && AxisWiggle[axis]) _localPosition[axis] = wiggle;
        // Wrapping keeps the angle small, so that long running does not cost float precision.
        if (ScrollOnOff && AxisScroll[axis])
            _angles[axis] = std::fmod(_angles[axis] + SpeedScroll * Time::Delta(), 360.f);
    }
    if (WiggleOnOff) Object().SetLocalPosition(_localPosition);
    if (ScrollOnOff) Object().SetRotation(Euler(_angles));
}

Vec3 TransformRotator::EulerByAxis(Axis axis) {
    // The order must match that of the Axis enumerators, which serve as indices. A value outside
    // them throws.
    const std::array vectors{-Axes::Forward, -Axes::Up, Axes::Forward, -Axes::Right, Axes::Right, Axes::Up, Vec3(0)};
    return vectors.at(static_cast<std::size_t>(axis));
}

void TransformRotator::PhysicsStep() {
    Turn(UpdateType::PhysicsStep, Time::FixedDelta());
}

void TransformRotator::Frame() {
    Turn(UpdateType::Frame, Time::Delta());
}

void TransformRotator::Turn(UpdateType during, float seconds) {
    // Both callbacks come here, and only the one chosen in Update turns the object, so it is not
    // turned twice.
    if (!_isRotating || during != Update) return;
    // Multiplying on the right turns about the object's own axes. At a speed of 300, a 0.02 s step
    // adds 6 degrees; normalizing stops rounding errors from building up.
    Object().SetLocalRotation(
        glm::normalize(Object().LocalRotation() * Euler(EulerByAxis(RotationAxis) * RotationSpeed * seconds)));
}

}  // namespace Utils

namespace Common {

void WorldSpaceCanvas::AfterFrame() {
    // Runs after the frame's updates to copy the camera's rotation; without a camera the old
    // rotation stays.
    if (const Camera* camera = Helper::Camera()) Object().SetRotation(camera->Object().Rotation());
}

}  // namespace Common
