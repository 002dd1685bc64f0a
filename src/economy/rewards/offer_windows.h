#pragma once

#include <string>
#include <vector>

#include "ui/widgets/pulsing_signal.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

/// A window that trades a watched advertisement for a reward.
class OfferWindow : public BaseWindow {
public:
    Ref<Button> RewardButton;
    std::string Placement;

protected:
    explicit OfferWindow(std::string placement) : Placement(std::move(placement)) {}

    void Created() override;
    /// The window closes first, and pays only a reward that was earned.
    virtual void AdvertisementEnded(bool isEarned);

private:
    virtual void PayOut() = 0;

    void StartOffer();
};

class BicycleRewardWindow : public OfferWindow {
public:
    BicycleRewardWindow() : OfferWindow("bicycle_reward") {}

    Event<> OnDeserveRewardBicycle;

private:
    void PayOut() override;
};

/// Also owns the heads-up button that opens it.
class BicycleUpgradeWindow : public OfferWindow {
public:
    BicycleUpgradeWindow() : OfferWindow("bicycle_upgrade") {}

    Event<> OnDeserveUpgradeBicycle;
    Ref<MyButton> OpenUpgradeWindowButton;
    /// One for each bike level: what the upgrade from that level brings.
    std::vector<Ref<SceneObject>> UpgradeViewsByLevel;
    PulsingSignal Signal;

    void SetUpgradeWindowLevel(int bikeLevel);
    void ShowOpenWindowButton();
    void HideOpenWindowButton();

private:
    void Created() override;
    void AdvertisementEnded(bool isEarned) override;
    void PayOut() override { OnDeserveUpgradeBicycle(); }
};

class GyroscooterRewardWindow : public OfferWindow {
public:
    GyroscooterRewardWindow() : OfferWindow("gyroscooter_reward") {}

    Event<> OnDeserveRewardGyroscooter;
    /// Optional: shows the minutes.
    Ref<Label> Text;
    int GyroscooterMinutes = 0;

    using OfferWindow::Open;
    void Open(int gyroscooterMinutes, std::string placement);

private:
    void PayOut() override;
};

class MoneyRewardWindow : public OfferWindow {
public:
    MoneyRewardWindow() : OfferWindow({}) {}

    Ref<Label> RewardValue;

    using OfferWindow::Open;
    void Open(int numMoneys, std::string placement);

private:
    void PayOut() override;

    int _numMoneys = 0;
};

/// Tells how many gyroscooter minutes were granted.
class GyroscooterRewardShowedWindow : public BaseWindow {
public:
    /// Optional.
    Ref<Label> Text;

    using BaseWindow::Open;
    void Open(int minutes);
};

/// Tells how much money was granted.
class MoneyRewardShowedWindow : public BaseWindow {
public:
    Ref<Label> Text;

    using BaseWindow::Open;
    void Open(int numMoneys);
};

}  // namespace Gameplay
