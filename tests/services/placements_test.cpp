/*
 * Runs every rewarded placement in the table through one test body, once with the advertisement
 * left running long enough and once with it closed too early. Each row holds a function that
 * brings the game to the point where a reward is offered and returns how to take it, how to read
 * what it pays into and what change to expect. These functions look up windows and objects in the
 * running scene, so the test calls them only after the game has started and an advertisement has
 * loaded.
 */
#include <functional>

#include <gmock/gmock.h>

#include "economy/income/offline_income.h"
#include "economy/profile/profile_window.h"
#include "economy/quests/quest_hub.h"
#include "economy/rating/rating_level_system.h"
#include "economy/rating/rating_windows.h"
#include "economy/rewards/offer_windows.h"
#include "engine/canvas/controls.h"
#include "foundation/data/statistics.h"
#include "services/ads/my_ads_manager.h"
#include "support/game_test.h"
#include "support/reported_events.h"

namespace Gameplay {
namespace {

/// An offer that is ready to be taken.
struct Offer {
    std::function<void()> Take;
    /// What the reward adds to, and how much it adds.
    std::function<int()> Reading;
    // The signed change expected in Reading: removing a review gives -1, and skipping the quest
    // timer gives -12. It must not be zero, or a paid reward would look like an unpaid one.
    int Reward;
};

int Wallet() {
    return PlayerSaves::I().Money.Value();
}

UIManager& Registry() {
    return *Locator::UIManager();
}

// Raises OnClick directly instead of tapping, so it does not matter where the button is or what
// covers it.
template <class AnyButton>
std::function<void()> Pressing(Ref<AnyButton> button) {
    return [button] { button->OnClick(); };
}

/// Counts how often an event is raised.
std::function<int()> Counting(Component& owner, Event<>& event) {
    // Shared, because the listener and the returned reading both use the counter after this
    // function has returned.
    const auto count = std::make_shared<int>();
    event.Add(&owner, [count] { ++*count; });
    return [count] { return *count; };
}

Offer Bicycle() {
    BicycleRewardWindow& window = *Registry().BicycleRewardWindow;
    window.Open();
    return {Pressing(window.RewardButton), Counting(window, window.OnDeserveRewardBicycle), 1};
}

Offer BicycleLevel() {
    BicycleUpgradeWindow& window = *Registry().BicycleUpgradeWindow;
    window.Open();
    return {Pressing(window.RewardButton), Counting(window, window.OnDeserveUpgradeBicycle), 1};
}

Offer Gyroscooter() {
    GyroscooterRewardWindow& window = *Registry().GyroscooterRewardWindow;
    window.Open(3, "gyroscooter_reward");
    // Rounding hides the seconds played after the reward: 180 seconds less about 10 is 2.8
    // minutes, which still reads as 3.
    const auto minutes = [] { return RoundToInt(PlayerSaves::I().GyroscooterData.SecondsLeft() / 60.0); };
    return {Pressing(window.RewardButton), minutes, 3};
}

Offer Cash() {
    Registry().MoneyRewardWindow->Open(75, "money_reward");
    return {Pressing(Registry().MoneyRewardWindow->RewardButton), Wallet, 75};
}

Offer IncomeWhileAway() {
    const OfflineIncome& income = *Scenes::Find<OfflineIncome>();
    // One day matches the last login that the test writes before it starts the game.
    const int doubled = income.CalculateIncome(TimeSpan::FromDays(1)) * income.IncomeMultiplier;
    return {Pressing(income.Window->GetMultiplyIncomeButton), Wallet, doubled};
}

Offer LevelUp() {
    Registry().LevelRewardWindow->Open();
    return {Pressing(Registry().LevelRewardWindow->RewardButton), Wallet,
            RatingLevelSystem::Instance()->CurrentReward() * 2};
}

Offer ReviewsPresent() {
    Registry().ProfileWindow->Open();
    ProfileTab& tab = *Registry().ProfileTab;
    for (int i = 0; i < tab.MaxReviewCount; ++i) tab.TryAddReview(5);
    tab.OpenRatingRewardWindow();
    return {Pressing(tab.PresentWindow->RewardButton), Wallet, RatingLevelSystem::Instance()->PresentValue(2)};
}

Offer BadReview() {
    Registry().ProfileWindow->Open();
    const Ref<ProfileTab> tab = Registry().ProfileTab;
    // Two reviews are added so that one is left after the removal. The reading is the number of
    // reviews, hence the expected -1.
    for (int i = 0; i < 2; ++i) tab->TryAddReview(1);
    return {[tab] { tab->Reviews().front()->RemoveReviewForReward(); },
            [tab] { return static_cast<int>(tab->Reviews().size()); }, -1};
}

Offer SkippedQuest() {
    const Ref<Quest> quest = Scenes::Find<QuestHub>()->Quests().front();
    // Expecting a rise by the whole goal means that the quest must still be at zero progress here.
    return {[quest] { quest->ShowSkipQuestAdvertisement(); }, [quest] { return quest->Progress(); }, quest->Goal()};
}

Offer DoubledQuest() {
    const Ref<Quest> quest = Scenes::Find<QuestHub>()->Quests().front();
    // The goal is reached first, so that there is a finished quest whose reward can be doubled.
    quest->UpdateProgress(quest->Goal());
    return {[quest] { quest->ShowDoubleRewardAdvertisement(); }, Wallet, quest->Reward() * 2};
}

Offer QuestTimer() {
    const Ref hub = Scenes::Find<QuestHub>();
    // Read in whole hours, so the few seconds of play do not show beside the 12 hours taken off.
    return {[hub] { hub->TrySkipTimer(); }, [hub] { return RoundToInt(hub->RemainTimeSpan().TotalMinutes() / 60); },
            -12};
}

// The text is looked for within the reported placement, so "SkipQuest_" also matches a longer
// name. It begins the test's name too, so it may hold only letters, digits and underscores.
const std::pair<std::string, Offer (*)()> Placements[] = {
    {"bicycle_reward", Bicycle},
    {"bicycle_upgrade", BicycleLevel},
    {"gyroscooter_reward", Gyroscooter},
    {"money_reward", Cash},
    {"offline_income", IncomeWhileAway},
    {"level_up_reward", LevelUp},
    {"multiply_lvlup_reward", ReviewsPresent},
    {"remove_review", BadReview},
    {"SkipQuest_", SkippedQuest},
    {"DoubleReward", DoubledQuest},
    {"skip_quest_timer", QuestTimer},
};

class PlacementTest : public Testing::GameTest, public testing::WithParamInterface<std::tuple<std::size_t, bool>> {};

TEST_P(PlacementTest, PaysOnceWhenWatchedAndNothingWhenClosedEarly) {
    const auto& [placement, prepare] = Placements[std::get<0>(GetParam())];
    const bool isWatched = std::get<1>(GetParam());
    // Written before the start so that the game finds it on loading. It outlasts the restart in
    // StartGame because the store belongs to Machine.
    GameUtils::SetDateTime(OfflineIncome::LastLoginTimeKey, Machine.UtcNow() - TimeSpan::FromDays(1));
    StartGame({"Location1/Nursery"});
    ASSERT_TRUE(PlayUntil([] { return MyAdsManager::IsRewardedLoaded(); }));

    const Offer offer = prepare();
    ASSERT_NE(offer.Reward, 0);
    const int before = offer.Reading();
    offer.Take();
    // The close button is tapped after 306 frames or after 270, on either side of the moment from
    // which the reward is due.
    Play(isWatched ? 5.1 : 4.5);
    TapOn("Close advertisement");
    Play(5);

    EXPECT_EQ(offer.Reading() - before, isWatched ? offer.Reward : 0);
    // One report is expected in both cases, even when nothing is paid.
    EXPECT_THAT(Testing::ReportedEvents("video_ads_watch", {"placement"}),
                testing::ElementsAre(testing::HasSubstr(placement)));
}

// Passes indices into the table, so 11 rows and two outcomes make 22 tests.
INSTANTIATE_TEST_SUITE_P(Every, PlacementTest,
                         testing::Combine(testing::Range(std::size_t{0}, std::size(Placements)), testing::Bool()),
                         [](const auto& test) {
                             return Placements[std::get<0>(test.param)].first +
                                    (std::get<1>(test.param) ? "Watched" : "ClosedEarly");
                         });

}  // namespace
}  // namespace Gameplay
