/*
 * Checks the ladder of levels that points climb, the window that pays for a level, and the reviews
 * that earn a present and move the player's rank. Points and reviews are sent in directly, by
 * AddHorrorPoints, EndActivity or the finished-activity event, without playing an activity
 * through. Saved state goes into the preferences before StartGame, as in StartAt, so that the game
 * comes up with it. The last test needs only the saver component and runs without the game.
 */
#include <climits>

#include <fmt/core.h>

#include "economy/economy_test.h"
#include "economy/profile/profile_window.h"
#include "economy/rating/level_bar_widget.h"
#include "economy/rating/rating_level_system.h"
#include "economy/rating/rating_windows.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/activities/room_activity_timer.h"

namespace Gameplay {
namespace {

class RatingTest : public EconomyTest {
protected:
    static inline const std::string Library = "Location1/Library";

    static RatingLevelSystem& Ladder() { return *RatingLevelSystem::Instance(); }
    static LevelRewardWindow& LevelUp() { return *Windows().LevelRewardWindow; }
    static ProfileWindow& Profile() { return *Windows().ProfileWindow; }
    static ProfileTab& Tab() { return *Windows().ProfileTab; }

    void StartAt(int level, int points) {
        Prefs().SetInt("Horror_Level", level);
        Prefs().SetInt("Horror_Points", points);
        Prefs().SetInt("IsBlockerPassed", 1);
        StartGame({Nursery, Library});
    }

    static void EarnReviews(std::initializer_list<int> ratings) {
        for (const int rating : ratings) RoomActivityTimer::OnActivityFinishedEvent->Raise(rating);
    }

    void TapAndWait(const Component& button) {
        Tap(button);
        Play(0.6);
    }
};

TEST_F(RatingTest, TheFirstLevelWaitsForItsBlockerAndThenPaysOnce) {
    Prefs().SetInt("Horror_Points", 9);
    StartGame();
    Buy(Nursery);
    EXPECT_EQ(Ladder().CurrentHorrorPoints(), 9);

    Buy(Library);
    Play(3.8);
    EXPECT_FALSE(LevelUp().IsOpen());
    // Nine points were saved and the first level takes ten, so this one fills it.
    Ladder().AddHorrorPoints();
    Play(0.7);
    ASSERT_TRUE(LevelUp().IsOpen());
    EXPECT_EQ(LevelUp().LevelNumber->Text, "1");
    EXPECT_EQ(LevelUp().RewardNumber->Text, "+50");

    // A point earned while the window is open and a second Close change nothing: 50 is paid once
    // and the next level starts from 0 points.
    Ladder().AddHorrorPoints();
    Tap(*LevelUp().CloseButtons.back());
    LevelUp().Close();
    EXPECT_FALSE(PlayUntil([] { return LevelUp().IsOpen(); }, 6));
    EXPECT_EQ(Money().Value(), 50);
    EXPECT_EQ(Prefs().GetInt("Horror_Level"), 2);
    EXPECT_EQ(Prefs().GetInt("Horror_Points"), 0);
    EXPECT_EQ(Ladder().MaxHorrorPoints(), 15);
}

TEST_F(RatingTest, AFullLevelWaitsForTheNextPointAndOnlyAWatchedAdvertisementDoublesIt) {
    // The 20 saved points already fill level 3, but loading them opens no window; the added point
    // does.
    StartAt(3, 20);
    EXPECT_FALSE(PlayUntil([] { return LevelUp().IsOpen(); }, 2));
    Ladder().AddHorrorPoints();
    Play(1.5);
    TapForAdvertisement(*LevelUp().RewardButton, Viewing::ClosedEarly);
    EXPECT_TRUE(LevelUp().IsOpen());
    EXPECT_EQ(Money().Value(), 0);
    TapForAdvertisement(*LevelUp().RewardButton, Viewing::Whole);
    EXPECT_EQ(Money().Value(), 500);
    EXPECT_EQ(Ladder().CurrentHorrorLevel(), 4);
}

TEST_F(RatingTest, MishapsEarnOnePointEachInEveryLocationAndTheBarFollows) {
    StartGame();
    const SceneObject& profileButton = Profile().OpenButton->Object();
    EXPECT_EQ(profileButton.LocalScale().x, 0);
    // The mishaps happen in Location1, Location2 and Location1 again, and the points must outlast
    // both journeys. 3 of 10 points put the bar at 0.3.
    for (const char* location : {"Location2", "Location1"}) {
        Location().RoomActivityController->EndActivity();
        EXPECT_EQ(profileButton.LocalScale().x, 1);
        TravelTo(location);
    }
    Location().RoomActivityController->EndActivity();
    Play(1.1);
    EXPECT_EQ(Ladder().CurrentHorrorPoints(), 3);
    EXPECT_FLOAT_EQ(Scenes::Find<LevelBarWidget>()->CurrentProgress(), 0.3f);
}

TEST_F(RatingTest, AbsurdSavedValuesStillGiveALevelThatPays) {
    // Adding 10 to INT_MAX must not wrap round to a negative number, and INT_MIN must not lead to
    // a level without a reward.
    for (const int saved : {INT_MIN, INT_MAX}) {
        StartAt(saved, saved);
        const int before = Money().Value();
        Ladder().AddHorrorPoints(10);
        ASSERT_TRUE(PlayUntil([] { return LevelUp().IsOpen(); }, 5));
        LevelUp().Close();
        EXPECT_GT(Money().Value(), before);
    }
}

TEST_F(RatingTest, ThreeReviewsSurviveARestartAndEarnOnePresent) {
    StartAt(2, 0);
    // A set is full at three, so the 5 is dropped. Stars are stored as fifths, 4 as 0.8, and the
    // average of 4, 3 and 2 shows as 3/5.
    EarnReviews({4, 3, 2, 5});
    const auto text = [](std::size_t card) { return Tab().Reviews().at(card)->ReviewText->Text; };
    const std::string firstText = text(0);
    // Doubled braces stand for single ones in the format string. The texts are read from the
    // cards, so the test does not depend on which ones they hold.
    EXPECT_EQ(Prefs().GetString("SavedReview"),
              fmt::format(R"({{"ReviewValues":[{{"starValue":0.8,"reviewText":"{}"}},)"
                          R"({{"starValue":0.6,"reviewText":"{}"}},{{"starValue":0.4,"reviewText":"{}"}}]}})",
                          text(0), text(1), text(2)));

    StartAt(2, 0);
    TapAndWait(*Profile().OpenButton);
    ASSERT_EQ(Tab().Reviews().size(), 3u);
    EXPECT_EQ(Tab().Reviews().front()->ReviewText->Text, firstText);
    EXPECT_EQ(Tab().Stars.Value->Text, "3/5");

    PlayUntil(&MyAdsManager::IsRewardedLoaded);
    TapAndWait(*Tab().PresentButton);
    const RatingRewardWindow& present = *Tab().PresentWindow;
    EXPECT_FALSE(Profile().IsOpen());
    EXPECT_EQ(present.RewardValueText->Text, "+90");
    // An advertisement closed early pays nothing but leaves the reviews, so the present can still
    // be fetched afterwards. Taking it then empties the saved list and hides the button.
    TapForAdvertisement(*present.RewardButton, Viewing::ClosedEarly);
    EXPECT_EQ(Money().Value(), 0);

    TapAndWait(*Profile().OpenButton);
    TapAndWait(*Tab().PresentButton);
    Tap(*present.GetButton);
    Tap(*present.GetButton);
    EXPECT_EQ(Money().Value(), 90);
    EXPECT_EQ(Prefs().GetString("SavedReview"), R"({"ReviewValues":[]})");
    EXPECT_FALSE(Tab().PresentButton->Object().IsActiveSelf());
}

TEST_F(RatingTest, ScoresSavedAsWidenedFloatsReadTheSameAndAreWrittenBackAsTheyRead) {
    // The long numbers are 0.8 and 0.6 as floats widened to doubles. They must count as 4 and 3
    // stars, 3.5 on average, and the next review makes the saver write them back in their short
    // form.
    Prefs().SetString("SavedReview", R"({"ReviewValues":[{"starValue":0.800000011920929,"reviewText":"Boo."},)"
                                     R"({"starValue":0.6000000238418579,"reviewText":"Eek."}]})");
    StartAt(2, 0);
    TapAndWait(*Profile().OpenButton);
    EXPECT_EQ(Tab().Stars.Value->Text, "3.5/5");
    EarnReviews({5});
    EXPECT_THAT(Prefs().GetString("SavedReview"),
                testing::StartsWith(R"({"ReviewValues":[{"starValue":0.8,"reviewText":"Boo."},)"
                                    R"({"starValue":0.6,"reviewText":"Eek."},{"starValue":1.0,"reviewText":")"));
}

TEST_F(RatingTest, OnlyAOneStarReviewCanBeRemovedAndThatRaisesThePresent) {
    StartAt(1, 0);
    EarnReviews({2, 1, 5});
    TapAndWait(*Profile().OpenButton);
    // Once the one-star review is gone, 2 and 5 remain and average 3.5, where all three gave about
    // 2.7.
    EXPECT_FALSE(Tab().Reviews()[0]->RemoveReviewButton->Object().IsActiveSelf());
    TapForAdvertisement(*Tab().Reviews()[1]->RemoveReviewButton, Viewing::Whole);
    EXPECT_EQ(Tab().Stars.Value->Text, "3.5/5");
    EXPECT_EQ(ReviewSaver::Instance()->TryGetSavableData()->size(), 2u);

    PlayUntil(&MyAdsManager::IsRewardedLoaded);
    TapAndWait(*Tab().PresentButton);
    TapForAdvertisement(*Tab().PresentWindow->RewardButton, Viewing::Whole);
    EXPECT_EQ(Money().Value(), 70);
}

TEST_F(RatingTest, TheRankClimbsOnceForEachLookAfterAFullSet) {
    StartAt(1, 0);
    const int start = Profile().RankTab->Board->PlayerRank();
    EarnReviews({5, 5, 5});
    TapAndWait(*Profile().OpenButton);
    // The rank tab is opened twice after one full set, and only one of these looks may move the
    // rank.
    for (const TabButton* tab : {Profile().RankTabButton, Profile().ProfileTabButton, Profile().RankTabButton})
        Tap(*tab);
    // Multiplying first matters in integers: a start of 10 gives 30 / 4 = 7, whereas 3 / 4 alone
    // would be 0.
    EXPECT_EQ(Prefs().GetInt("LeaderboardRank"), start * 3 / 4);
    EXPECT_EQ(Profile().RankTab->Board->Rows[3].Name->Text, "Grimhallow");
}

using ReviewSaverTest = Testing::RunTest;

TEST_F(ReviewSaverTest, WhatIsNotTheExpectedJsonWarnsAndReadsAsNoReviews) {
    auto& saver = SceneObject::Create("Reviews").Add<ReviewSaver>();
    // The values fail at different depths: a number in place of text, broken JSON, a wrong outer
    // shape, a wrong element, and 1e999, which is too large for a double.
    const KeyValueStore::Value garbage[] = {7,
                                            "",
                                            "{",
                                            "[]",
                                            "{}",
                                            R"({"ReviewValues":3})",
                                            R"({"ReviewValues":[null]})",
                                            R"({"ReviewValues":[{"starValue":"a","reviewText":"b"}]})",
                                            R"({"ReviewValues":[{"starValue":1e999,"reviewText":"b"}]})"};
    for (const KeyValueStore::Value& stored : garbage) {
        SCOPED_TRACE(testing::PrintToString(stored));
        Prefs().Set("SavedReview", stored);
        EXPECT_FALSE(saver.TryGetSavableData());
        // Taking the warnings out empties the log, so each value is counted on its own and must
        // give exactly one.
        EXPECT_EQ(std::exchange(Logged.Warnings, {}).size(), 1u);
    }
}

}  // namespace
}  // namespace Gameplay
