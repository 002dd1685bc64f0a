#include "economy/rewards/free_gyroscooter.h"

#include <algorithm>

#include "creatures/hero/hero.h"
#include "creatures/vehicles/gyroscooter.h"
#include "economy/rewards/reward_managers.h"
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

/// The length of a full ride on the gyroscooters that the template makes.
float FullRideOf(const Template& gyroscooter) {
    SceneObject& sample = gyroscooter.BuildInactive();
    const float seconds = sample.Get<Gyroscooter>()->MaxTimeForRiding;
    sample.DestroyImmediate();
    return seconds;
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

void ResumeGyroscooterRide(const Template& gyroscooter) {
    if (Scenes::Find<Gyroscooter>()) return;
    Locator::Hero()->SetVehicleActive(true, *gyroscooter.Instantiate().Get<Gyroscooter>());
}

void FreeGyroscooter::Created() {
    Room->OnBuyRoomEvent.Add(this, &FreeGyroscooter::OnRoomBought);
}

void FreeGyroscooter::OnRoomBought() {
    GyroscooterFreeWindow& window = *Locator::UIManager()->GyroscooterFreeWindow;
    if (!BaseVehicleRewardManager::ObtainGyroscooter()) return window.Open();
    // A rental in progress has its time saved, whether or not its gyroscooter is in the world now.
    if (Gyroscooter* scooter = Scenes::Find<Gyroscooter>()) return AddFullRide(*scooter);
    Statistics::SetGyroscooterTimeLeft(Statistics::GyroscooterTimeLeft() + FullRideOf(window.GyroscooterPrefab));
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
