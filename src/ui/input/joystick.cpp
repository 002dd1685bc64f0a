/*
 * Turns a touch into a vector of length at most 1. The background jumps to where the touch lands,
 * drags are measured from there, and lifting recentres the handle and hides the background.
 * `_input` keeps the unsnapped vector; snapping is applied only when `Direction` is read.
 */
#include "ui/input/joystick.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace InputLogic {

Vec2 Joystick::Direction() const {
    // Eight equal sectors: an axis counts once the stick is 22.5 degrees off the other one.
    const auto snapped = [threshold = Length(_input) * std::sin(Radians(22.5f))](float value) {
        return std::abs(value) > threshold ? std::copysign(1.f, value) : 0.f;
    };
    // With both axes snapped a diagonal is (1, 1), about 1.41 long.
    return {SnapX ? snapped(_input.x) : _input.x, SnapY ? snapped(_input.y) : _input.y};
}

void Joystick::Centre() {
    _input = Vec2(0);
    Handle->SetLocalPosition({});
}

void Joystick::FirstFrame() {
    HandleRange = std::abs(HandleRange);
    DeadZone = std::abs(DeadZone);
    Centre();
    Background->Object().SetActive(false);
}

void Joystick::PointerDown(Vec2 point) {
    Background->Object().SetActive(true);
    Background->Object().SetPosition({point, 0});
    _posTapDown = _currentTapPos = point;
    OnTapDown();
    PointerDragged(point);
}

void Joystick::PointerDragged(Vec2 point) {
    _currentTapPos = point;
    const Vec2 radius = Background->ResolvedSize() / 2.f;
    // The offset becomes a fraction of the scaled radius: with radius 100 and scale factor 2, a
    // drag of 100 to the right gives 0.5.
    _input = (point - Vec2(Background->Object().Position())) / (radius * Canvas::ScaleFactor());
    if (Axes == AxisOptions::Horizontal) _input.y = 0;
    if (Axes == AxisOptions::Vertical) _input.x = 0;
    if (Length(_input) <= DeadZone) _input = Vec2(0);
    if (Length(_input) > 1) _input = Normalized(_input);
    Handle->SetLocalPosition({_input * radius * HandleRange, 0});
}

void Joystick::PointerUp(Vec2) {
    // Raised before the reset, so listeners can still read the last direction and position.
    OnTapUp();
    _currentTapPos = Vec2(0);
    Centre();
    Background->Object().SetActive(false);
}

}  // namespace InputLogic
