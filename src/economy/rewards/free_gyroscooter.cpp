#include "economy/rewards/free_gyroscooter.h"

#include <algorithm>

#include "creatures/hero/hero.h"
#include "creatures/vehicles/gyroscooter.h"
#include "economy/rewards/reward_managers.h"
#include "engine/scene/scenes.h"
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
    if (scooter) {
        AddFullRide(*scooter);
    } else {
        scooter = gyroscooter.Instantiate().Get<Gyroscooter>();
        // The seconds left over from an old rental must not cut the promised ride short.
        scooter->SetTimeRemaining(std::max(scooter->TimeRemaining(), scooter->MaxTimeForRiding));
    }
    Locator::Hero()->SetVehicleActive(true, *scooter);
}

void GrantGyroscooterGift(const Template& gyroscooter) {
    if (Scenes::Find<Gyroscooter>() || !BaseVehicleRewardManager::ObtainGyroscooter())
        return GrantGyroscooterRide(gyroscooter);
    // What a ride cut short has left saved is kept, and the gift comes on top.
    Gyroscooter& scooter = *gyroscooter.Instantiate().Get<Gyroscooter>();
    AddFullRide(scooter);
    Locator::Hero()->SetVehicleActive(true, scooter);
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
    GrantGyroscooterGift(GyroscooterPrefab);
    Close();
}

}  // namespace Gameplay
