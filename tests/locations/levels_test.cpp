/*
 * Runs the loop of playing, ending and reloading levels against both kinds of level manager, with
 * the same expectations for each. A test boots the game, ends the current level by calling it
 * directly and presses a button of the result window, after which the manager loads the next
 * level. Progress lives in Statistics, so a saved state has to be set before Boot for the manager
 * to start from it.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "foundation/data/statistics.h"
#include "services/prompts/rate_us.h"
#include "support/level_loop_test.h"
#include "support/reported_events.h"

namespace Content {
namespace {

using testing::ElementsAre;
using Testing::ReportedEvents;

class LevelsTest : public LevelLoopTest, public testing::WithParamInterface<LevelManagerBaseType> {
protected:
    /// The result screens are laid out hidden, so their buttons are pressed directly.
    void Press(MyButton& button) {
        button.OnClick();
        // A paused run means that the press brought up an interstitial. It is given 2.1 seconds
        // before its close button is tapped, and the frames below let the reload finish.
        if (Run::Current().IsPaused()) {
            Play(2.1);
            TapOn("Close advertisement");
        }
        Frames(4);
    }
    // Returns the number of the level that follows the win, not of the one won.
    int WinAndGoOn() {
        Manager().CurrentLevel->WinLevel();
        Press(*Loop->SceneUI->VictoryWindow->ContinueButton);
        return LevelNumber();
    }
    // The button is hidden by scaling it to zero, so its active flag would tell nothing.
    bool IsSettingsButtonShown() const {
        return Loop->SceneUI->GameWindow->SettingsButton->Object().LocalScale().x > 0;
    }
};

TEST_P(LevelsTest, WinsLossesAndRestartsShowTheirInterstitialsReloadAndReport) {
    // Short timers let an interstitial fall due within the four seconds played before each result.
    Assets::Override("AdsData.json", R"({"InterstitialFirstTimer": 1, "InterstitialLoopTimer": 1})");
    Boot(GetParam());
    EXPECT_TRUE(IsSettingsButtonShown());
    Play(4);

    Manager().CurrentLevel->WinLevel();
    // A second win of the same level must change nothing; the report below holds a single win.
    Manager().CurrentLevel->WinLevel();
    EXPECT_FALSE(IsSettingsButtonShown());
    EXPECT_TRUE(Loop->FireworksParticleSystem->IsPlaying());
    Press(*Loop->SceneUI->VictoryWindow->ContinueButton);
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_TRUE(IsSettingsButtonShown());
    Play(4);

    Ref<Level> before = Manager().CurrentLevel;
    before->LoseLevel();
    Press(*Loop->SceneUI->LosingWindow->RestartButton);
    // The Ref turns false once its level is destroyed, which proves a real reload although the
    // number stays 2.
    EXPECT_FALSE(before);

    before = Manager().CurrentLevel;
    Press(*Loop->SceneUI->GameWindow->RestartButton);
    EXPECT_TRUE(before) << "a level that has not been started cannot be restarted";
    Loop->StartLevel();
    Press(*Loop->SceneUI->GameWindow->RestartButton);
    EXPECT_FALSE(before);

    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(Scenes::FindAll<Level>().size(), 1u);
    // Three reloads happened, but the restart from the game window is neither a win nor a loss and
    // reports no finish.
    EXPECT_THAT(ReportedEvents("level_finish", {"result"}), ElementsAre("level_finish win", "level_finish lose"));
    EXPECT_THAT(ReportedEvents("video_ads_started", {"placement"}),
                ElementsAre("video_ads_started Next Level", "video_ads_started Restart"));
}

TEST_P(LevelsTest, TheListStartsOverAndTheThirdWinAsksForARating) {
    Boot(GetParam());
    EXPECT_EQ(WinAndGoOn(), 2);
    EXPECT_EQ(WinAndGoOn(), 3);
    EXPECT_FALSE(Statistics::AllLevelsCompleted() || Scenes::Find<RateUsPopUp>());
    // The list has three levels, so the third win leads back to 1, while the player's level goes
    // on counting: four wins make it 5.
    EXPECT_EQ(WinAndGoOn(), 1);
    EXPECT_TRUE(Statistics::AllLevelsCompleted() && Scenes::Find<RateUsPopUp>());
    EXPECT_EQ(WinAndGoOn(), 2);
    EXPECT_EQ(Statistics::PlayerLevel(), 5);
}

TEST_P(LevelsTest, RandomLevelsComeOnceARoundAndNeverTwiceRunning) {
    // Set before Boot, as if the whole list had been finished in an earlier run.
    Statistics::SetAllLevelsCompleted(true);
    Boot(GetParam());
    Manager().LevelRandomizerAfterAllLevelsCompleted = true;
    int last = 0;
    for (int round = 0; round < 8; ++round) {
        std::set<int> played;
        for (int i = 0; i < 3; ++i) {
            const int number = WinAndGoOn();
            // The exchange stores the new number and returns the one before it. As last outlives
            // the round, a repeat across the border of two rounds is caught too.
            EXPECT_NE(std::exchange(last, number), number);
            played.insert(number);
        }
        EXPECT_THAT(played, ElementsAre(1, 2, 3));
    }
}

TEST_P(LevelsTest, ASavedIndexOutsideTheListActsAsTheNearestInside) {
    // Winning must go on from the corrected index: -4 acts as level 1 and leads to 2, while 7 and
    // the largest int act as level 3 and lead to 1.
    for (const auto& [saved, expected] : {std::pair{-4, 1}, {7, 3}, {std::numeric_limits<int>::max(), 3}}) {
        RestartRun();
        Statistics::SetCurrentLevelIndex(saved);
        Boot(GetParam());
        EXPECT_EQ(LevelNumber(), expected);
        EXPECT_EQ(WinAndGoOn(), expected % 3 + 1);
    }
}

TEST_P(LevelsTest, ALevelOutsideTheListIsRefusedAndThePlayedOneStays) {
    Boot(GetParam());
    const Ref<Level> played = Manager().CurrentLevel;
    // Valid indexes are 0 to 2, so these are the nearest ones outside; each leaves one error.
    for (const int index : {-1, 3}) Manager().LoadLevel(index);
    Frames(4);
    EXPECT_TRUE(played && Manager().CurrentLevel == played);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no level -1"), testing::HasSubstr("no level 3")));
}

INSTANTIATE_TEST_SUITE_P(BothManagers, LevelsTest,
                         testing::Values(LevelManagerBaseType::Prefabs, LevelManagerBaseType::Scenes),
                         [](const auto& test) { return test.index == 0 ? "Templates" : "Scenes"; });

}  // namespace
}  // namespace Content
