#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class BaseRewardProp;
class Bicycle;
class RoomActivityController;

/// Decides every so often which of the reward spots below it is on offer.
class BaseRewardManager : public Component {
public:
    float StartDelay = 40;
    float UpdateDelay = 30;
    float RewardAddedDelay = 30;

    /// Pauses the offers after a reward.
    void RewardAdded() { RestartOffers(RewardAddedDelay); }
    virtual void DisableAll();
    virtual void EnableSomeoneReward() = 0;
    void DebugEnableSomeoneReward() { RenewOffer(); }

protected:
    /// Hides everything at once, and checks again after `firstDelay`.
    void RestartOffers(float firstDelay);
    /// Shows the spot of that kind that is nearest to the hero; of equally near ones, the last.
    template <class Prop>
    void ShowNearest();

private:
    void Created() override;

    Routine OfferRoutine(float firstDelay);
    void RenewOffer();

    std::vector<Ref<BaseRewardProp>> _spots;
    RoutineHandle _offers;
};

class MoneyRewardManager : public BaseRewardManager {
public:
    void EnableSomeoneReward() override;
};

/// Hands out the vehicles for which it has a template.
class BaseVehicleRewardManager : public BaseRewardManager {
public:
    Template BicyclePrefab;
    Template GyroscooterPrefab;
    /// Optional: while one of its mishaps runs, nothing is offered.
    Ref<RoomActivityController> ActivityController;

    /// Whether a rental is running.
    static bool ObtainBicycle();
    static bool ObtainGyroscooter();

    void DisableAll() override;

protected:
    void FirstFrame() override;

    void OfferGyroscooter();
    /// For a rental that still runs when the location starts.
    void ResumeBicycleRental();

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override;

    /// A bicycle that the hero brought along is taken over, not doubled, and starts a full ride as a new one would.
    void GiveBicycle();
    void OfferUpgrade();
    void WithdrawUpgrade();
    void UpgradeBicycle();

    /// Owns the handlers on the windows.
    Scope _listening;
    Ref<Bicycle> _bicycle;
    bool _isUpgradeOffered = false;
};

class BicycleRewardManager : public BaseVehicleRewardManager {
public:
    void EnableSomeoneReward() override;

private:
    void FirstFrame() override;
};

class GyroscooterRewardManager : public BaseVehicleRewardManager {
public:
    void EnableSomeoneReward() override;
};

/// Offers the gyroscooter and the bicycle in turn.
class VehicleRewardManager : public BaseVehicleRewardManager {
public:
    void EnableSomeoneReward() override;

private:
    void FirstFrame() override;

    bool _bicycleOrder = false;
};

/// A location's managers; it need not have all of them.
class RewardManagerHolder : public Component {
public:
    Ref<Gameplay::MoneyRewardManager> MoneyRewardManager;
    Ref<Gameplay::BicycleRewardManager> BicycleRewardManager;
    Ref<Gameplay::GyroscooterRewardManager> GyroscooterRewardManager;
};

}  // namespace Gameplay
