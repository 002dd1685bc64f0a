/*
 * Checks the quests through the hub, the menu and the saved values: when they begin, what counts
 * towards them, how they pay and when collected ones come back. Progress comes from raised events,
 * from purchases or straight from Complete. The refresh runs on a 24-hour period by the machine's
 * clock, which the tests move with PassSeconds. QuestAt goes by the current list, so an index
 * names another quest once an earlier one is collected.
 */
#include <climits>

#include "creatures/visitors/visitor.h"
#include "economy/economy_test.h"
#include "economy/progression_data.h"
#include "economy/quests/quest_hub.h"
#include "economy/quests/quest_menu.h"
#include "economy/tutorial/tutor.h"
#include "engine/assets/json.h"
#include "engine/canvas/canvas.h"

namespace Gameplay {
namespace {

constexpr double Hour = 3600;

class QuestsTest : public EconomyTest {
protected:
    static QuestHub& Hub() { return *Scenes::Find<QuestHub>(); }
    static QuestMenu& Menu() { return *Hub().Menu; }
    static Quest& QuestAt(std::size_t index) { return *Hub().Quests().at(index); }
    static SimpleQuestView& FrontView() { return *Menu().MainScreenQuestViews[1]; }
    static void Complete(Quest& quest) { quest.UpdateProgress(INT_MAX); }

    // Relies on CollectReward taking the quest off the hub's list; if it stayed there, the loop
    // would not end.
    static void CollectAll() {
        while (!Hub().Quests().empty()) {
            Complete(QuestAt(0));
            QuestAt(0).CollectReward();
        }
    }

    void OpenMenu() {
        Play(1);
        Tap(*Menu().OpenQuestMenu);
        Play(0.6);
    }

    void ComeBackAfter(double seconds) {
        RestartRun();
        Machine.PassSeconds(seconds);
        StartGame();
    }
};

TEST_F(QuestsTest, QuestsBeginWithTheTutorialsEndAndCountTheirOwnEvents) {
    StartNewPlayer();
    Buy(Nursery);
    EXPECT_TRUE(Hub().Quests().empty());
    Tutor::OnComplete->Raise();
    ASSERT_EQ(Hub().Quests().size(), 3u);

    for (int i = 0; i < 3; ++i) Visitor::OnQuestValueAdded->Raise(typeid(Visitor));
    // The two decorations count as 2, while the two capacity purchases count as one upgrade.
    for (const char* item : {"/teddy", "/jack_in_the_box", "/Capacity1", "/Capacity2"}) Buy(Nursery + item);
    EXPECT_EQ(Prefs().GetInt("DataValue ServeVisitors_currentProgress"), 3);
    EXPECT_EQ(Prefs().GetInt("DataValue BuyDecorations_currentProgress"), 2);
    EXPECT_EQ(Prefs().GetInt("DataValue UpgradeRooms_currentProgress"), 1);
    EXPECT_EQ(FrontView().ProgressView->Text, "3/" + std::to_string(QuestAt(0).Goal()));
}

TEST_F(QuestsTest, ACollectedQuestPaysOnceAndStaysAwayUntilTheRefresh) {
    StartGame();
    const int reward = QuestAt(0).Reward();
    const int otherGoal = QuestAt(1).Goal();
    QuestAt(1).UpdateProgress(1);
    Complete(QuestAt(0));
    EXPECT_TRUE(Menu().Signal.IsPulsing());
    OpenMenu();
    // The button is held by reference because QuestAt(0) is another quest after the first tap, and
    // the second tap has to hit the collected quest's button again.
    const MyButton& collect = *QuestAt(0).ViewForMenu()->CollectRewardButton;
    Tap(collect);
    Tap(collect);
    EXPECT_EQ(Money().Value(), reward);

    // The times away add up to 24 hours. After 23 the quest is still gone; one more brings it back
    // with no progress, while the uncollected quest keeps its goal and its count.
    ComeBackAfter(23 * Hour);
    EXPECT_EQ(Hub().Quests().size(), 2u);
    ComeBackAfter(1 * Hour);
    ASSERT_EQ(Hub().Quests().size(), 3u);
    EXPECT_EQ(QuestAt(0).Progress(), 0);
    EXPECT_EQ(QuestAt(1).Goal(), otherGoal);
    EXPECT_EQ(QuestAt(1).Progress(), 1);
}

TEST_F(QuestsTest, AdvertisementsSkipAQuestAndDoubleItsReward) {
    StartGame();
    OpenMenu();
    const int reward = QuestAt(1).Reward();
    const ButtonQuestView& card = *QuestAt(1).ViewForMenu();
    TapForAdvertisement(*QuestAt(0).ViewForMenu()->SkipButton, Viewing::ClosedEarly);
    EXPECT_EQ(QuestAt(0).Progress(), 0);
    TapForAdvertisement(*card.SkipButton, Viewing::Whole);
    EXPECT_FALSE(Menu().Signal.IsPulsing());
    TapForAdvertisement(*card.DoubleRewardButton, Viewing::Whole);
    EXPECT_EQ(Money().Value(), 2 * reward);
    EXPECT_THAT(Funnel("BuyDecorations"),
                testing::ElementsAre("SkipQuest_BuyDecorations", "DoubleRewardBuyDecorations"));
}

TEST_F(QuestsTest, SkippingTheTimerKeepsOrClearsTheSkippedTime) {
    StartGame();
    CollectAll();
    ComeBackAfter(2 * Hour);
    OpenMenu();
    EXPECT_THAT(Menu().TimerView->Text, testing::StartsWith(" QUESTS UPDATE IN 21:59:"));
    TapForAdvertisement(*Menu().SkipTimer, Viewing::Whole);
    EXPECT_THAT(Menu().TimerView->Text, testing::StartsWith(" QUESTS UPDATE IN 09:59:"));

    // 2 hours waited, 12 skipped and 10 more waited make up the 24. A refresh reached by waiting
    // keeps the skipped 12 hours stored; the one brought on by SkipTimer below sets them to zero.
    Machine.PassSeconds(10 * Hour);
    Play(1.1);
    EXPECT_EQ(Hub().Quests().size(), 3u);
    EXPECT_EQ(Prefs().GetString("DataValue SkipRespawnTime"), "12:00:00");

    CollectAll();
    Hub().SkipTimer(true);
    EXPECT_EQ(Hub().Quests().size(), 3u);
    EXPECT_EQ(Prefs().GetString("DataValue SkipRespawnTime"), "00:00:00");
}

TEST_F(QuestsTest, AQuestThatIsCompleteAtARefreshCanStillBeCollected) {
    StartGame();
    Complete(QuestAt(0));
    // The reward is read before the refresh, so the payment is compared with what the completed
    // quest promised.
    const int reward = QuestAt(0).Reward();
    Machine.PassSeconds(25 * Hour);
    OpenMenu();
    Play(1);
    Tap(*QuestAt(0).ViewForMenu()->CollectRewardButton);
    EXPECT_EQ(Money().Value(), reward);
}

TEST_F(QuestsTest, TheMainScreenMovesOnToTheNextRunningQuest) {
    StartGame();
    for (const std::size_t index : {0, 1}) {
        Complete(QuestAt(index));
        Play(2);
        EXPECT_EQ(QuestAt(index + 1).ViewForMainScreen(), &FrontView());
        EXPECT_EQ(FrontView().Object().SiblingIndex(), 1);
    }
    // Collecting the first quest moves the others down, so QuestAt(1) below is the former third,
    // the last one running. Once it is complete, nothing is left to show and the view fades out.
    QuestAt(0).CollectReward();
    Play(0.5);
    EXPECT_EQ(FrontView().CanvasGroup->Alpha, 1);
    Complete(QuestAt(1));
    Play(0.5);
    EXPECT_EQ(FrontView().CanvasGroup->Alpha, 0);
}

TEST_F(QuestsTest, UnreadableTimesMakeARefreshDueAndKeepTheProgress) {
    // Neither time can be read, so a refresh is due and a new period of 24 hours begins. The saved
    // 4 of 9 stays, a reward of -50 becomes 0, and a goal of -3 does not make the quest count as
    // complete.
    Prefs().SetString("DataValue LastQuestRespawnTime", "10/28/2030 8:00:00 PM");
    Prefs().SetString("DataValue SkipRespawnTime", "soon");
    Prefs().SetInt("DataValue ServeVisitors_goal", 9);
    Prefs().SetInt("DataValue ServeVisitors_currentProgress", 4);
    Prefs().SetInt("DataValue ServeVisitors_reward", -50);
    Prefs().SetInt("DataValue BuyDecorations_goal", -3);
    StartGame();
    EXPECT_EQ(FrontView().ProgressView->Text, "4/9");
    EXPECT_EQ(QuestAt(0).Reward(), 0);
    EXPECT_TRUE(QuestAt(1).InProgress());
    EXPECT_NEAR(Hub().RemainTimeSpan().TotalSeconds(), 24 * Hour, 10);
}

TEST_F(QuestsTest, AClockSetBackCostsNoMoreThanOnePeriod) {
    StartGame();
    CollectAll();
    // Counted plainly, the wait would last more than 9000 hours; it is cut to one period.
    ComeBackAfter(-9000 * Hour);
    OpenMenu();
    EXPECT_THAT(Menu().TimerView->Text, testing::StartsWith(" QUESTS UPDATE IN 23:59:"));
    ComeBackAfter(24 * Hour);
    EXPECT_EQ(Hub().Quests().size(), 3u);
}

TEST_F(QuestsTest, FaultyQuestsAreRejected) {
    const std::string sound = *Assets::ReadText("Quests.json");
    // The cases name one kind twice, name an unknown kind, and put in a goal of 0. In the last one
    // the old list moves to another key, so the text stays valid JSON and fails for its content.
    for (const auto& [from, to] : {std::pair{"BuyDecorations", "ServeVisitors"},
                                   {"BuyDecorations", "Juggle"},
                                   {"\"goal\": [", "\"goal\": [0, 1], \"old\": ["}}) {
        std::string text = sound;
        Assets::Override("Quests.json", text.replace(text.find(from), strlen(from), to));
        EXPECT_THROW(ProgressionData::Load(), AssetError) << to;
    }
}

}  // namespace
}  // namespace Gameplay
