/*
 * Runs the two reward windows of the rating. The level window opens some time after a level is
 * completed and pays by itself, multiplied if an advertisement was watched. The present window
 * raises an event for the choice made and leaves the paying to its listeners.
 */
#include "economy/rating/rating_windows.h"

#include "economy/money/hero_coins.h"
#include "economy/rating/rating_level_system.h"
#include "engine/canvas/graphics.h"
#include "foundation/data/player_saves.h"
#include "services/ads/my_ads_manager.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {
namespace {

constexpr int LevelUpCoins = 5;

}  // namespace

void LevelRewardWindow::DelayOpen() {
    if (IsOpen() || _delay.IsRunning()) return;
    const float delay = Ladder->CurrentHorrorLevel() == 1 ? FirstLevelDelay : OpenDelay;
    _delay = After(Seconds(delay), {this, &LevelRewardWindow::Open});
}

void LevelRewardWindow::Open() {
    BaseWindow::Open();
    // The ladder still stands on the completed level here, as ResetLevel runs only after closing.
    // Level 2 shows "+150" by default.
    LevelNumber->Text = std::to_string(Ladder->CurrentHorrorLevel());
    RewardNumber->Text = "+" + std::to_string(Ladder->CurrentReward());
}

void LevelRewardWindow::Created() {
    BaseWindow::Created();
    Ladder->OnNewLevelEvent.Add(this, &LevelRewardWindow::DelayOpen);
    RewardButton->OnClick.Add(this, [this] {
        MyAdsManager::RewardedShow({this, &LevelRewardWindow::AdvertisementEnded}, "level_up_reward");
    });
}

void LevelRewardWindow::AdvertisementEnded(bool isEarned) {
    // Without a reward the window stays open, and closing it still pays the plain sum.
    if (isEarned) PayAndClose(Ladder->RewardMultiply);
}

void LevelRewardWindow::PayAndClose(int factor) {
    // An advertisement may end after the window was closed and paid; this stops a second payment.
    if (!IsOpen()) return;
    // Must precede closing, which raises the level: level 1 doubled pays 100, but read afterwards
    // it would pay 300.
    PlayerSaves::I().Money.Add(Ladder->CurrentReward() * factor);
    FlyCoinsFromHero(LevelUpCoins, CoinsFrom::Hips);
    // The window's own Close would come back here and pay again.
    BaseWindow::Close();
}

void RatingRewardWindow::Open(int rewardValue, int rewardMultiply) {
    Open();
    RewardValueText->Text = "+" + std::to_string(rewardValue);
    RewardMultiplyText->Text = "X" + std::to_string(rewardMultiply);
    RewardButton->SetInteractable(MyAdsManager::IsRewardedLoaded());
}

void RatingRewardWindow::Created() {
    BaseWindow::Created();
    GetButton->OnClick.Add(this, &RatingRewardWindow::TakePlain);
    RewardButton->OnClick.Add(this, [this] {
        MyAdsManager::RewardedShow({this, &RatingRewardWindow::AdvertisementEnded}, "multiply_lvlup_reward");
    });
}

void RatingRewardWindow::TakePlain() {
    Close();
    OnGetBaseLevelUpRewardEvent();
}

void RatingRewardWindow::AdvertisementEnded(bool isEarned) {
    Close();
    if (isEarned) OnGetMultiplyLevelUpRewardEvent();
}

}  // namespace Gameplay
