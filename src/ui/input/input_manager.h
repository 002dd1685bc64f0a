#pragma once

#include "foundation/data/persistent_property.h"
#include "foundation/locker.h"
#include "foundation/singleton.h"
#include "ui/input/joystick.h"

namespace InputLogic {

/// The one source of steering. While its locker is held, the stick is hidden and reads as idle.
class InputManager : public Singleton<InputManager> {
public:
    /// A touch has gone down on the stick, or has ended.
    Event<> OnMove;
    Event<> OnStop;
    Ref<InputLogic::Joystick> Joystick;
    /// Makes "up" the camera's forward, and every push a full one.
    bool CorrectDirection = false;
    Utils::Locker Locker;
    BoolPersistentProperty IsFirstTapDownMade{false, "_isFirstTapDownMade"};

    Vec2 CurrentDirection() const;
    static Vec2 CorrectedDirection(const Vec2& direction);
    Vec2 TouchPosition() const { return Locker.IsLocked() ? Vec2(0) : Joystick->CurrentPosition(); }
    Vec2 StartTouchPos() const { return Locker.IsLocked() ? Vec2(0) : Joystick->PosTapDown(); }
    bool IsMoving() const { return _isTouching && !Locker.IsLocked(); }

private:
    void FirstFrame() override;
    void Frame() override { Locker.UnLockDestroyed(); }
    void TouchStart();
    void TouchEnd();
    void OnLockChange(bool isLocked);

    bool _isTouching = false;
};

}  // namespace InputLogic
