/*
 * Offers a ride in the zone around a vehicle and moves the hero on and off through one shared
 * panel. Entering the zone or unlocking the input shows the get-on button and listens to it; a
 * click mounts the hero and turns the panel over to getting off. Leaving the zone or locking the
 * input withdraws the offer, but a ride in progress keeps its panel.
 */
#include "creatures/vehicles/vehicle_setter.h"

#include "creatures/hero/hero.h"
#include "creatures/vehicles/vehicle.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/locator.h"
#include "ui/buttons/my_button.h"
#include "ui/input/input_manager.h"

namespace Gameplay {
namespace {

VehicleWindow& Panel() {
    return *Locator::UIManager()->VehicleWindow;
}

bool IsInputLocked() {
    return InputManager::Instance()->Locker.IsLocked();
}

}  // namespace

void VehicleWindow::Created() {
    Enable(false);
    SetRiding(false);
}

void VehicleWindow::Enable(bool isShown) {
    if (isShown) return CanvasGroupExtension::Show(*CanvasGroup);
    CanvasGroupExtension::Hide(*CanvasGroup);
}

void VehicleWindow::SetRiding(bool isRiding) {
    GetOn->Object().SetActive(!isRiding);
    GetOff->Object().SetActive(isRiding);
}

void VehicleWindow::ShowFromManager() {
    if (!Locator::Hero()->IsOnBicycle()) return;
    Enable(true);
    SetRiding(true);
}

void VehicleSetter::Created() {
    EnterTrigger->OnInteract.Add(this, &VehicleSetter::HeroEntered);
    ExitTrigger->OnInteract.Add(this, &VehicleSetter::HeroLeft);
    InputManager::Instance()->Locker.OnLockChange.Add(this, &VehicleSetter::InputLockChanged);
}

void VehicleSetter::HeroEntered() {
    _isHeroInZone = true;
    ShowVehicleWindow();
}

void VehicleSetter::HeroLeft() {
    _isHeroInZone = false;
    HideVehicleWindow();
}

void VehicleSetter::InputLockChanged(bool isLocked) {
    if (!_isHeroInZone) return;
    isLocked ? HideVehicleWindow() : ShowVehicleWindow();
}

void VehicleSetter::ShowVehicleWindow() {
    if (Locator::Hero()->IsOnVehicle() || IsInputLocked()) return;
    // The panel can be shown again without a hide in between. The new subscription replaces the
    // old one, or one click would be handled twice.
    std::exchange(_getOnClicks, Panel().GetOn->OnClick.Add(this, &VehicleSetter::GetOn)).Dispose();
    Panel().Enable(true);
    Panel().SetRiding(false);
}

void VehicleSetter::HideVehicleWindow() {
    // During a ride the panel holds the get-off button, which a lock must not take away.
    if (Locator::Hero()->IsOnVehicle()) return;
    _getOnClicks.Dispose();
    _getOffClicks.Dispose();
    Panel().Enable(false);
}

void VehicleSetter::GetOn() {
    _getOnClicks.Dispose();
    if (Locator::Hero()->IsOnVehicle()) return;
    Locator::Hero()->SetVehicleActive(true, *Vehicle);
    // Mounting switches the zone off, which reports no exit.
    _isHeroInZone = false;
    std::exchange(_getOffClicks, Panel().GetOff->OnClick.Add(this, &VehicleSetter::GetOff)).Dispose();
    Panel().SetRiding(true);
}

void VehicleSetter::GetOff() {
    // The subscription stays after the ride until the next hide or mount, so a click while nobody
    // rides this vehicle is ignored.
    if (!Vehicle->IsActive()) return;
    Locator::Hero()->SetVehicleActive(false, *Vehicle);
    Panel().SetRiding(false);
}

}  // namespace Gameplay
