/*
 * Keeps the horror level and points in the key-value store, adds points for gains and pays the
 * review present. AddHorrorPoints never raises the level itself: it announces a full bar, and
 * ResetLevel moves on once the level reward window has closed. FirstFrame connects the windows and
 * follows the mishaps of the current location, again after each location load.
 */
#include "economy/rating/rating_level_system.h"

#include <algorithm>

#include "economy/money/hero_coins.h"
#include "economy/profile/profile_window.h"
#include "economy/rating/rating_windows.h"
#include "engine/device/key_value_store.h"
#include "foundation/data/player_saves.h"
#include "foundation/helpers/helper.h"
#include "foundation/locator.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/location_loader.h"
#include "locations/location_logic.h"

namespace Gameplay {
namespace {

constexpr const char* LevelKey = "Horror_Level";
constexpr const char* PointsKey = "Horror_Points";
/// Beyond any player's reach, and low enough for every reward to fit an int.
constexpr int HighestLevel = 99'999;
constexpr double MoneyPerCoin = 30;
constexpr int MostCoins = 100;

}  // namespace

int RatingLevelSystem::CurrentHorrorLevel() const {
    // A missing level reads as 1, and a saved value out of range is pulled in on reading. The
    // setter stores what it is given.
    return std::clamp(Prefs().GetInt(LevelKey, 1), 1, HighestLevel);
}

void RatingLevelSystem::SetCurrentHorrorLevel(int level) {
    Prefs().SetInt(LevelKey, level);
}

int RatingLevelSystem::CurrentHorrorPoints() const {
    return std::max(Prefs().GetInt(PointsKey), 0);
}

void RatingLevelSystem::SetCurrentHorrorPoints(int points) {
    Prefs().SetInt(PointsKey, points);
}

int RatingLevelSystem::PresentValue(int factor) const {
    // At level 2 the default reward is 50 + 100 = 150, so an average review of 4 and a factor of 2
    // give 4 * 300 = 1200.
    return RoundToInt(Locator::UIManager()->ProfileTab->AverageRating() * static_cast<float>(CurrentReward() * factor));
}

void RatingLevelSystem::AddHorrorPoints(int value) {
    const int points = SaturatingSum(CurrentHorrorPoints(), value);
    if (points < MaxHorrorPoints()) {
        SetCurrentHorrorPoints(points);
    } else if (!IsHeldBack()) {
        SetCurrentHorrorPoints(points);
        OnLevelChangedEvent();
        OnNewLevelEvent();
    }
    OnHorrorPointsValueChangedEvent();
}

void RatingLevelSystem::ResetLevel() {
    // Points beyond the maximum are not carried over. Both values are stored before the events,
    // because listeners such as the level bar read them back.
    SetCurrentHorrorPoints(0);
    SetCurrentHorrorLevel(CurrentHorrorLevel() + 1);
    OnLevelChangedEvent();
    OnHorrorPointsValueChangedEvent();
}

void RatingLevelSystem::GetLevelUpReward(int rewardValue) {
    // The money and the clearing of the reviews reach the disk together.
    const KeyValueStore::Transaction payment(Prefs());
    // Only the number of coins is capped: 150 gives 5 coins and 3000 or more gives 100, while the
    // full sum is added below.
    FlyCoinsFromHero(std::min(RoundToInt(rewardValue / MoneyPerCoin), MostCoins));
    PlayerSaves::I().Money.Add(rewardValue);
    OnGetRewardEvent();
}

void RatingLevelSystem::FirstFrame() {
    const UIManager& windows = *Locator::UIManager();
    windows.ProfileTab->OnGetBaseLevelUpRewardEvent.Add(&_listening, [this] { GetBaseLevelUpReward(); });
    windows.ProfileTab->OnGetMultiplyLevelUpRewardEvent.Add(&_listening, [this] { GetMultiplyLevelUpReward(); });
    windows.LevelRewardWindow->OnCloseWindowEvent.Add(this, &RatingLevelSystem::ResetLevel);
    if (CurrentHorrorPoints() == MaxHorrorPoints()) OnLevelChangedEvent();

    LocationLoader::OnLocationLoad->Add(&_listening, [this] { FollowMishaps(); });
    // Covers a location that was loaded before the handler above was added.
    FollowMishaps();
}

bool RatingLevelSystem::IsHeldBack() const {
    const BaseData* blocker = FirstLevelBlocker ? FirstLevelBlocker->Data() : nullptr;
    // With no blocker set, or none found, nothing is held back.
    return blocker && !blocker->CountsAsBought();
}

void RatingLevelSystem::FollowMishaps() {
    const LocationLogic* location = LocationLoader::CurrentLocationLogic();
    if (!location) return;
    RoomActivityController& controller = *location->RoomActivityController;
    Locator::UIManager()->ProfileWindow->OpenButton->Show(RoomActivityController::IsBlockerPassed());
    // Following can repeat for the same controller, and a second handler would count each finished
    // mishap twice.
    _mishaps.Dispose();
    _mishaps = controller.OnActivityFinishedEvent.Add(&_listening, [this] { OnMishapFinished(); });
}

void RatingLevelSystem::OnMishapFinished() {
    Locator::UIManager()->ProfileWindow->OpenButton->Show(true);
    AddHorrorPoints();
}

}  // namespace Gameplay
