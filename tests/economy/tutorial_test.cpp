/*
 * Plays the tutorial the way an obedient player would, and checks its reported steps, its locks on
 * window and input, and that it can be finished after a restart at various moments. Obey performs
 * one small action towards whatever the game points at, and ObeyUntil repeats it until a condition
 * holds. Calling StartNewPlayer a second time resumes from what was saved.
 */
#include "creatures/visitors/visitor.h"
#include "economy/tutorial/tutor.h"
#include "economy_test.h"
#include "locations/rooms/room_logic.h"
#include "ui/input/input_manager.h"
#include "ui/pointers/tutor_arrow.h"

namespace Gameplay {
namespace {

using testing::ElementsAre;

class TutorialTest : public EconomyTest {
protected:
    static bool IsPassed() { return Locator::IsTutorPassed().Value(); }

    /// Does for a tenth of a second what the game points at.
    void Obey() {
        // An open window comes first, because the tutorial accepts nothing but its row 1 there.
        // With neither a window nor a target, time simply passes.
        if (PropsWindow().IsOpen()) {
            TapRow(1);
        } else if (const SceneObject* goal = Locator::TutorArrow()->CurrentTarget()) {
            PutHeroAt(goal->Position());
        }
        Play(0.1);
    }

    // Each try plays a tenth of a second, so the default patience is at least 40 seconds. The
    // condition is asked once more at the end, so success on the last try counts.
    bool ObeyUntil(FunctionRef<bool()> holds, int patience = 400) {
        while (!holds() && patience-- > 0) Obey();
        return holds();
    }

    static int CountShownSpots() {
        const auto isShown = [](const PaySpot* spot) { return spot->IsShown(); };
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<PaySpot>(), isShown));
    }
};

TEST_F(TutorialTest, ReportsItsEightStepsInOrderAndNeverRunsAgain) {
    StartNewPlayer();
    int completions = 0;
    Tutor::OnComplete->Add(this, [&] { ++completions; });
    Pointer::Press({270, 300});
    Pointer::Release();
    // Stops at whichever comes first. Had another spot shown early, completions would still be 0.
    ASSERT_TRUE(ObeyUntil([] { return IsPassed() || CountShownSpots() > 1; }));
    EXPECT_EQ(completions, 1) << "no other spot may show before the end";
    EXPECT_GT(CountShownSpots(), 1);

    // Five more seconds in a second run must add no step to the funnel.
    StartNewPlayer();
    Play(5);
    EXPECT_THAT(Funnel("Tutor:"),
                ElementsAre("Tutor:0-7:GameStarted", "Tutor:1-7:FirstTapDown", "Tutor:2-7:FirstMoneyTaken",
                            "Tutor:3-7:FirstRoomBought", "Tutor:4-7:FirstUpgradeBabyRoom",
                            "Tutor:5-7:FirstVisitorTaken", "Tutor:6-7:FirstVisitorPlaced", "Tutor:7-7:TutorPassed"));
    EXPECT_NE(Scenes::Find<Visitor>(), nullptr);
}

TEST_F(TutorialTest, OnlyTheGuidedRowAnswersInTheWindow) {
    StartNewPlayer();
    ASSERT_TRUE(ObeyUntil([] { return PropsWindow().IsOpen(); }));
    Play(0.4);
    // Another row, the close button, a tap elsewhere and walking away must all leave the window
    // open.
    TapRow(0);
    Tap(*PropsWindow().CloseButtons.front());
    Pointer::Press({270, 100});
    Pointer::Release();
    StepOff();
    EXPECT_TRUE(PropsWindow().IsOpen());
    EXPECT_TRUE(InputManager::Instance()->Locker.IsLocked());

    TapRow(1);
    EXPECT_FALSE(PropsWindow().IsOpen());
    EXPECT_TRUE(PropsWindow().CloseButtons.front()->IsInteractable());
    EXPECT_EQ(ExhibitsSpot().TakedMoney(), 0) << "the payment is used up, though the hero had left the spot";
    EXPECT_TRUE(PlayUntil([] { return !InputManager::Instance()->Locker.IsLocked(); }, 5));
}

TEST_F(TutorialTest, EndsEvenIfItsOneVisitorCannotFillTheRoom) {
    // Starts the room with more capacity than the tutorial's single visitor can fill.
    Prefs().SetInt("Location1NurseryCapacity1isBuyed", 1);
    StartNewPlayer();
    EXPECT_TRUE(ObeyUntil(&IsPassed));
}

/// By the tenths of a second that are played before the restart.
class ResumedTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(ResumedTutorialTest, CanBeFinishedWithTheOtherSpotsStillHidden) {
    StartNewPlayer();
    // The result is ignored on purpose: this only plays up to the moment of the restart.
    ObeyUntil(&IsPassed, GetParam());
    StartNewPlayer();
    ASSERT_TRUE(ObeyUntil([] { return IsPassed() || CountShownSpots() > 1; }));
    EXPECT_TRUE(IsPassed());
}

// The end is exclusive, so the values run 6, 13, up to 97: restarts after 0.6 to 9.7 seconds.
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, ResumedTutorialTest, testing::Range(6, 100, 7));

}  // namespace
}  // namespace Gameplay
