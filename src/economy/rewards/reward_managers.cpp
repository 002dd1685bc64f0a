/*
 * Rotates the offers that pay for a watched ad and hands out the vehicles they earn. A routine in
 * the base class waits, checks that the tutorial is passed and an ad is loaded, hides what is on
 * show and lets the subclass pick a new spot in EnableSomeoneReward. A vehicle manager also
 * listens to the reward windows, whose events lead to GiveBicycle, UpgradeBicycle or a gyroscooter
 * ride. DisableAll is virtual, so a restart of the routine takes back the upgrade button as well
 * as the spots.
 */
#include "economy/rewards/reward_managers.h"

#include <limits>

#include "creatures/hero/hero.h"
#include "creatures/vehicles/bicycle.h"
#include "creatures/vehicles/bicycle_upgrade.h"
#include "creatures/vehicles/vehicle_setter.h"
#include "economy/rewards/free_gyroscooter.h"
#include "economy/rewards/offer_windows.h"
#include "economy/rewards/reward_props.h"
#include "engine/scene/scenes.h"
#include "foundation/data/statistics.h"
#include "foundation/locator.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/location_loader.h"
#include "services/ads/my_ads_manager.h"

namespace Gameplay {

void BaseRewardManager::DisableAll() {
    for (BaseRewardProp* spot : _spots) spot->SetActive(false);
}

void BaseRewardManager::RestartOffers(float firstDelay) {
    RestartRoutine(_offers, OfferRoutine(firstDelay));
}

template <class Prop>
void BaseRewardManager::ShowNearest() {
    const Vec3 hero = Locator::Hero()->Object().Position();
    BaseRewardProp* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (BaseRewardProp* spot : _spots) {
        // Squared lengths sort like lengths, so no root is needed. A tie is not skipped: with
        // squares of 9, 4 and 4, the third spot wins.
        const float distance = SquaredLength(spot->Object().Position() - hero);
        if (!dynamic_cast<Prop*>(spot) || distance > least) continue;
        least = distance;
        nearest = spot;
    }
    if (nearest) nearest->SetActive(true);
}

void BaseRewardManager::Created() {
    _spots = Object().GetAllInChildren<BaseRewardProp>();
    // The spots must be collected first, because the routine begins by hiding them. With the
    // default delays the checks come after 40, 70 and 100 seconds, unless something restarts the
    // routine.
    RestartOffers(StartDelay);
}

Routine BaseRewardManager::OfferRoutine(float firstDelay) {
    DisableAll();
    if (firstDelay > 0) co_await Seconds(firstDelay);
    while (true) {
        if (Locator::IsTutorPassed().Value() && MyAdsManager::IsRewardedLoaded()) RenewOffer();
        co_await Seconds(UpdateDelay);
    }
}

void BaseRewardManager::RenewOffer() {
    // ShowNearest only switches a spot on, so the previous one must go first; otherwise two could
    // be on show once the hero has moved.
    DisableAll();
    EnableSomeoneReward();
}

void MoneyRewardManager::EnableSomeoneReward() {
    ShowNearest<MoneyRewardProp>();
}

bool BaseVehicleRewardManager::ObtainBicycle() {
    return Statistics::BicycleTimeLeft() > 0;
}

bool BaseVehicleRewardManager::ObtainGyroscooter() {
    return Statistics::GyroscooterTimeLeft() > 0;
}

void BaseVehicleRewardManager::DisableAll() {
    WithdrawUpgrade();
    BaseRewardManager::DisableAll();
}

// A vehicle without a template gets no handler, so a manager ignores payouts it could not hand
// out. Disabled renews the scope that holds the handlers; without that, enabling again would make
// one payout count twice.
void BaseVehicleRewardManager::Enabled() {
    const UIManager& windows = *Locator::UIManager();
    if (BicyclePrefab) {
        windows.BicycleRewardWindow->OnDeserveRewardBicycle.Add(&_listening, [this] { GiveBicycle(); });
        windows.BicycleUpgradeWindow->OnDeserveUpgradeBicycle.Add(&_listening, [this] { UpgradeBicycle(); });
    }
    if (GyroscooterPrefab) {
        windows.GyroscooterRewardWindow->OnDeserveRewardGyroscooter.Add(
            &_listening, [this] { GrantGyroscooterRide(GyroscooterPrefab); });
    }
}

void BaseVehicleRewardManager::FirstFrame() {
    if (!ActivityController) return;
    ActivityController->OnActivityStartedEvent.Add(this, [this] { DisableAll(); });
    ActivityController->OnActivityFinishedEvent.Add(this, [this] { EnableSomeoneReward(); });
}

void BaseVehicleRewardManager::Frame() {
    if (!_bicycle) WithdrawUpgrade();
}

void BaseVehicleRewardManager::Disabled() {
    _listening.Renew();
    // When the game closes, the windows may be gone first.
    if (Locator::IsInitialized()) WithdrawUpgrade();
}

void BaseVehicleRewardManager::OfferGyroscooter() {
    if (!Locator::Hero()->IsOnGyroscooter()) ShowNearest<GyroscooterRewardProp>();
}

void BaseVehicleRewardManager::GiveBicycle() {
    Hero& hero = *Locator::Hero();
    _bicycle = Scenes::Find<Bicycle>();
    if (_bicycle) {
        _bicycle->SetTimeRemaining(_bicycle->MaxTimeForRiding);
    } else {
        _bicycle = BicyclePrefab.Instantiate(hero.Object().Position(), &Object()).Get<Bicycle>();
    }
    // Mounting makes some managers hide all of their offers, so it comes before the upgrade is offered.
    if (!hero.IsOnGyroscooter()) {
        _bicycle->VehicleSetter->GetOn();
        After(Seconds(1), {_bicycle, [] { Locator::UIManager()->VehicleWindow->ShowFromManager(); }});
    }
    if (BicycleUpgrade::FullyUpgraded()) return DisableAll();
    // The restart hides everything, the upgrade button included, so the upgrade has to be offered
    // after it. The next round of offers takes the button away again.
    RewardAdded();
    OfferUpgrade();
}

void BaseVehicleRewardManager::ResumeBicycleRental() {
    GiveBicycle();
    // The hero is put at his arrival point after this. A parked bicycle would stay behind, even outside the walls.
    LocationLoader::OnLocationLoad->Add(this, [this] {
        if (_bicycle) _bicycle->Object().SetPosition(Locator::Hero()->Object().Position());
    });
}

void BaseVehicleRewardManager::OfferUpgrade() {
    _isUpgradeOffered = true;
    BicycleUpgradeWindow& window = *Locator::UIManager()->BicycleUpgradeWindow;
    window.SetUpgradeWindowLevel(_bicycle->BikeLevel());
    window.ShowOpenWindowButton();
}

void BaseVehicleRewardManager::WithdrawUpgrade() {
    // The exchange clears the flag and tells whether this manager put the button up. Repeated
    // calls, such as those from Frame, therefore do nothing, and a button shown by another manager
    // is left alone.
    if (std::exchange(_isUpgradeOffered, false)) Locator::UIManager()->BicycleUpgradeWindow->HideOpenWindowButton();
}

void BaseVehicleRewardManager::UpgradeBicycle() {
    // The bicycle can be gone by the time the ad pays, and then the saved level takes the upgrade.
    if (!_bicycle) return BicycleUpgrade::UpgradeSavedLevel();
    _bicycle->BicycleUpgrades->UpgradeBikeLevel();
    if (!BicycleUpgrade::FullyUpgraded()) RewardAdded();
}

void BicycleRewardManager::EnableSomeoneReward() {
    // The ad is checked here too, because the end of an activity calls this without passing
    // through the routine. Restarting hides the offers and tries again after UpdateDelay.
    if (!MyAdsManager::IsRewardedLoaded() || ObtainBicycle()) return RestartOffers(UpdateDelay);
    ShowNearest<BicycleRewardProp>();
}

void BicycleRewardManager::FirstFrame() {
    BaseVehicleRewardManager::FirstFrame();
    if (ObtainBicycle()) ResumeBicycleRental();
}

void GyroscooterRewardManager::EnableSomeoneReward() {
    if (!MyAdsManager::IsRewardedLoaded()) return RestartOffers(UpdateDelay);
    OfferGyroscooter();
}

void VehicleRewardManager::EnableSomeoneReward() {
    if (ObtainBicycle() || ObtainGyroscooter() || !MyAdsManager::IsRewardedLoaded()) return RestartOffers(UpdateDelay);
    // The exchange returns the old value while it flips the flag: the first turn reads false and
    // goes to the gyroscooter, the second reads true and goes to the bicycle. A turn is used up
    // even if no spot appears.
    if (std::exchange(_bicycleOrder, !_bicycleOrder)) {
        ShowNearest<BicycleRewardProp>();
    } else {
        OfferGyroscooter();
    }
}

void VehicleRewardManager::FirstFrame() {
    BaseVehicleRewardManager::FirstFrame();
    if (ObtainBicycle()) {
        ResumeBicycleRental();
    } else if (ObtainGyroscooter()) {
        ResumeGyroscooterRide(GyroscooterPrefab);
    }
    Locator::Hero()->OnGetVehicleEvent.Add(this, [this] { DisableAll(); });
}

}  // namespace Gameplay
