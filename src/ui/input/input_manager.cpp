/*
 * Passes the stick's state on to the game, filtered by a lock. Taps on the stick become `OnMove`
 * and `OnStop`, while directions are read on demand and turned by the camera's yaw if
 * `CorrectDirection` is set.
 */
#include "ui/input/input_manager.h"

#include <cmath>

#include "engine/rendering/camera.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/helpers/helper.h"

namespace InputLogic {

Vec2 InputManager::CurrentDirection() const {
    if (Locker.IsLocked()) return Vec2(0);
    return CorrectDirection ? Normalized(CorrectedDirection(Joystick->Direction())) : Joystick->Direction();
}

// Rotates by minus the camera's yaw. At yaw 90, cos is 0 and sin is -1, so a push up, (0, 1),
// becomes (1, 0).
Vec2 InputManager::CorrectedDirection(const Vec2& direction) {
    const float angle = -Radians(EulerAngles(Helper::Camera()->Object().Rotation()).y);
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {direction.x * cos - direction.y * sin, direction.y * cos + direction.x * sin};
}

void InputManager::FirstFrame() {
    Locker.OnLockChange.Add(this, &InputManager::OnLockChange);
    Joystick->OnTapDown.Add(this, &InputManager::TouchStart);
    Joystick->OnTapUp.Add(this, &InputManager::TouchEnd);
}

void InputManager::TouchStart() {
    _isTouching = true;
    OnMove();
    IsFirstTapDownMade.SetValue(true);
}

void InputManager::TouchEnd() {
    // The exchange lets `OnStop` fire once per touch, even if the finger lifts after an unlock has
    // already ended it.
    if (std::exchange(_isTouching, false)) OnStop();
}

void InputManager::OnLockChange(bool isLocked) {
    CanvasGroupExtension::Set(*Joystick->CanvasGroup, isLocked ? 0 : 1, !isLocked, !isLocked);
    // A touch that lasted through the lock ends at the unlock; `OnMove` then waits for a new tap.
    if (isLocked || !_isTouching) return;
    TouchEnd();
    Joystick->Centre();
}

}  // namespace InputLogic
