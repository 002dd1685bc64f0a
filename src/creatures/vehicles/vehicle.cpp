#include "creatures/vehicles/vehicle.h"

#include "creatures/hero/hero.h"
#include "economy/rewards/vehicle_timer_window.h"
#include "engine/core/time.h"
#include "foundation/locator.h"

namespace Gameplay {

void Vehicle::Created() {
    if (TimeRemaining() <= 0) SetTimeRemaining(MaxTimeForRiding);
}

void Vehicle::FirstFrame() {
    // A ride added to another, or to what a ride cut short left, can take the time past one full ride; that ride is
    // counted down too.
    if (TimeRemaining() > 0) Locator::UIManager()->VehicleTimerWindow->Open(*this);
}

void Vehicle::Frame() {
    SetTimeRemaining(TimeRemaining() - Time::Delta());
    if (TimeRemaining() <= 0) DropOff();
}

void Vehicle::DropOff() {
    Locator::Hero()->SetVehicleActive(false, *this);
    Object().Destroy();
}

}  // namespace Gameplay
