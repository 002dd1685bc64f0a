#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {
class MyButton;
}

namespace Gameplay {

class EnterTrigger;
class ExitTrigger;
class Vehicle;

/// The heads-up panel with the buttons for getting on and off.
class VehicleWindow : public Component {
public:
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<MyButton> GetOn;
    Ref<MyButton> GetOff;

    void Enable(bool isShown);
    /// Shows the one button that makes sense.
    void SetRiding(bool isRiding);
    /// For a hero who was put on the vehicle by a reward.
    void ShowFromManager();

private:
    void Created() override;
};

/// The zone around a parked vehicle in which the hero is offered a ride. A chore locks the input and may park the
/// bicycle at his feet: the panel waits for its end.
class VehicleSetter : public Component {
public:
    Ref<Gameplay::Vehicle> Vehicle;
    Ref<Gameplay::EnterTrigger> EnterTrigger;
    Ref<Gameplay::ExitTrigger> ExitTrigger;

    /// Nothing while he rides, or while the input is locked.
    void ShowVehicleWindow();
    void HideVehicleWindow();
    void GetOn();
    void GetOff();

private:
    void Created() override;

    void HeroEntered();
    void HeroLeft();
    void InputLockChanged(bool isLocked);

    Subscription _getOnClicks;
    Subscription _getOffClicks;
    bool _isHeroInZone = false;
};

}  // namespace Gameplay
