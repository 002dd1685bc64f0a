/*
 * Trades a watched advertisement for a bicycle, a bicycle upgrade, a gyroscooter ride or money.
 * The reward button starts the advertisement under the window's Placement; when it ends, the
 * window closes, and PayOut runs if the reward was earned. The Open overloads take amount and
 * placement, so they have to be set before the button can be pressed. The two windows at the end
 * only show what was received.
 */
#include "economy/rewards/offer_windows.h"

#include "economy/rewards/reward_managers.h"
#include "engine/canvas/controls.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "locations/location_logic.h"
#include "services/ads/my_ads_manager.h"
#include "services/analytics/my_analytics_manager.h"
#include "ui/buttons/my_button.h"
#include "ui/particles/money_particles.h"

namespace Gameplay {
namespace {

constexpr int RewardCoins = 10;

}  // namespace

void OfferWindow::Created() {
    BaseWindow::Created();
    RewardButton->OnClick.Add(this, &OfferWindow::StartOffer);
}

void OfferWindow::AdvertisementEnded(bool isEarned) {
    // Closes whether or not the reward was earned, so another try needs the window opened again.
    Close();
    if (isEarned) PayOut();
}

void OfferWindow::StartOffer() {
    MyAdsManager::RewardedShow({this, &OfferWindow::AdvertisementEnded}, Placement);
}

void BicycleRewardWindow::PayOut() {
    OnDeserveRewardBicycle();
    MyAnalyticsManager::SendBikeReceivedEvent();
}

void BicycleUpgradeWindow::SetUpgradeWindowLevel(int bikeLevel) {
    int level = 0;
    // Counts from 0, so level 1 shows the second view alone. A level with no view of its own hides
    // them all.
    for (SceneObject* view : UpgradeViewsByLevel) view->SetActive(level++ == bikeLevel);
}

void BicycleUpgradeWindow::ShowOpenWindowButton() {
    OpenUpgradeWindowButton->AnimateShow();
    OpenUpgradeWindowButton->SetInteractable(true);
    // The signal draws the player to the window, so it is not started while that is open.
    if (!IsOpen()) Signal.Start();
}

void BicycleUpgradeWindow::HideOpenWindowButton() {
    Signal.Stop();
    OpenUpgradeWindowButton->SetInteractable(false);
    OpenUpgradeWindowButton->Show(false);
}

void BicycleUpgradeWindow::Created() {
    OfferWindow::Created();
    OpenUpgradeWindowButton->OnClick.Add(this, [this] { Open(); });
    Signal.HideAtOnce();
}

void BicycleUpgradeWindow::AdvertisementEnded(bool isEarned) {
    // The opening button goes away even when nothing was earned, and stays away until
    // ShowOpenWindowButton runs again.
    HideOpenWindowButton();
    OfferWindow::AdvertisementEnded(isEarned);
}

void GyroscooterRewardWindow::Open(int gyroscooterMinutes, std::string placement) {
    GyroscooterMinutes = gyroscooterMinutes;
    Placement = std::move(placement);
    if (Text) Text->Text = std::to_string(gyroscooterMinutes);
    Open();
}

void GyroscooterRewardWindow::PayOut() {
    // The offer is made in minutes but saved in seconds: 3 minutes add 180. The time is saved
    // before the event, so listeners find it in place.
    PlayerSaves::I().GyroscooterData.AddSeconds(GyroscooterMinutes * 60);
    MyAnalyticsManager::FunnelEvent("GyroscooterAdded");
    OnDeserveRewardGyroscooter();
}

void MoneyRewardWindow::Open(int numMoneys, std::string placement) {
    _numMoneys = numMoneys;
    Placement = std::move(placement);
    RewardValue->Text = std::to_string(numMoneys);
    Open();
}

void MoneyRewardWindow::PayOut() {
    const LocationLogic* location = Locator::LocationLogic();
    // Outside a location, or in one without a manager, this notice is skipped and the money is
    // still paid.
    if (const auto offers = location ? location->MoneyRewardManager() : nullptr) offers->RewardAdded();
    PlayerSaves::I().Money.Add(_numMoneys);
    const Vec2 button(RewardButton->Object().Position());
    Locator::UIManager()->MoneyParticleSpawner->SpawnParticles(button, RewardCoins, false);
    MyAnalyticsManager::FunnelEvent("MoneyRewardAdded");
}

void GyroscooterRewardShowedWindow::Open(int minutes) {
    if (Text) Text->Text = std::to_string(minutes);
    Open();
}

void MoneyRewardShowedWindow::Open(int numMoneys) {
    // Shows the close buttons anew at each opening, whatever state they were left in.
    for (MyButton* button : CloseButtons) button->Show(true);
    Text->Text = std::to_string(numMoneys);
    Open();
}

}  // namespace Gameplay
