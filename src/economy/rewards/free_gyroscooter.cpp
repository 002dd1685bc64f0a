#include "economy/rewards/free_gyroscooter.h"

#include <algorithm>

#include "creatures/hero/hero.h"
#include "creatures/vehicles/gyroscooter.h"
#include "engine/scene/scenes.h"
#include "foundation/data/statistics.h"
#include "foundation/locator.h"
#include "locations/rooms/room_model.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {
namespace {

void AddFullRide(Gyroscooter& scooter) {
    scooter.SetTimeRemaining(scooter.TimeRemaining() + scooter.MaxTimeForRiding);
}

}  // namespace

void GrantGyroscooterRide(const Template& gyroscooter) {
    Gyroscooter* scooter = Scenes::Find<Gyroscooter>();
    if (!scooter) {
        // A ride that a restart cut short has left its seconds saved, and the new ride comes on top of them. A new
        // gyroscooter gives itself a full ride when nothing is saved; setting it back to what was saved leaves the
        // ride below as the only one added.
        const float leftOver = std::max(Statistics::GyroscooterTimeLeft(), 0.f);
        scooter = gyroscooter.Instantiate().Get<Gyroscooter>();
        scooter->SetTimeRemaining(leftOver);
    }
    AddFullRide(*scooter);
    Locator::Hero()->SetVehicleActive(true, *scooter);
}

void ResumeGyroscooterRide(const Template& gyroscooter) {
    if (Scenes::Find<Gyroscooter>()) return;
    Locator::Hero()->SetVehicleActive(true, *gyroscooter.Instantiate().Get<Gyroscooter>());
}

void FreeGyroscooter::Created() {
    Room->OnBuyRoomEvent.Add(this, &FreeGyroscooter::OnRoomBought);
}

void FreeGyroscooter::OnRoomBought() {
    if (Gyroscooter* scooter = Scenes::Find<Gyroscooter>()) return AddFullRide(*scooter);
    // Also for a ride that a restart cut short, whose time is saved with no gyroscooter in the world: added to in
    // silence, it would be a gift that nobody sees.
    Locator::UIManager()->GyroscooterFreeWindow->Open();
}

void GyroscooterFreeWindow::Created() {
    BaseWindow::Created();
    GetButton->OnClick.Add(this, &GyroscooterFreeWindow::TakeGift);
}

void GyroscooterFreeWindow::TakeGift() {
    GrantGyroscooterRide(GyroscooterPrefab);
    Close();
}

}  // namespace Gameplay
