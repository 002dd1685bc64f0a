/*
 * Checks money that comes in over time: the offer for time away, and the travel window that sells
 * locations and pays for built ones. Tests move the machine's clock with PassSeconds and let the
 * game notice it through Play or a fresh start. ComeBackAfter restarts the run before it moves the
 * clock, so the time counts as spent away, and StepOnTravelSpot closes the offer before the hero
 * walks to the spot.
 */
#include "economy/economy_test.h"
#include "economy/income/offline_income.h"
#include "economy/income/passive_income_place.h"
#include "economy/income/travel_and_income_widget.h"
#include "economy/income/travel_and_income_window.h"
#include "ui/pointers/tutor_arrow.h"

namespace Gameplay {
namespace {

constexpr double Minute = 60;
// A year of 365 days in seconds, 31,536,000.
constexpr double Year = 365 * 24 * 60 * Minute;

class IncomeTest : public EconomyTest {
protected:
    static OfflineIncomeWindow& Offer() { return *Scenes::Find<OfflineIncomeWindow>(); }
    static TravelAndIncomeWindow& Travel() { return *Windows().TravelAndIncomeWindow; }
    static TravelAndIncomeWidget& Row(std::size_t index) {
        return *Travel().WidgetsContainer->Children().at(index)->Get<TravelAndIncomeWidget>();
    }

    static std::vector<std::string> WholeManor() {
        std::vector<std::string> paths;
        for (const RoomDef& room : DefsFacade::I().LocationDefs.front().RoomDefs) {
            const std::string path = "Location1/" + room.ID;
            paths.push_back(path);
            for (const BaseDef& exhibit : room.ExhibitDefs) paths.push_back(path + "/" + exhibit.ID);
            for (const BaseDef& actor : room.ActorDefs) paths.push_back(path + "/" + actor.ID);
        }
        return paths;
    }

    /// Returns once an offer for the time away would be open.
    void ComeBackAfter(double seconds) {
        RestartRun();
        Machine.PassSeconds(seconds);
        StartGame();
        PlayUntil(&MyAdsManager::IsRewardedLoaded);
        Play(0.5);
    }

    void StepOnTravelSpot() {
        Offer().Close();
        StandOn(*Scenes::Find<PassiveIncomePlace>(), 0.6);
        ASSERT_TRUE(Travel().IsOpen());
    }
};

TEST_F(IncomeTest, TimeAwayIsOfferedByTheRoomAndTheWholeMinute) {
    StartGame({Nursery, "Location1/Library", "Location2/Tomb"});
    EXPECT_FALSE(PlayUntil([] { return Offer().IsOpen(); }, 4));
    // The three rooms earn 6 a minute: 5.5 minutes count as 5 and give 30, 17.6 count as 17 and
    // give 102. 4.8 minutes are too few for an offer, the sum stops at 360, an hour's worth, and a
    // clock set back offers nothing.
    const std::pair<double, std::string> cases[] = {{4.8 * Minute, ""},      {5.5 * Minute, "+30"},
                                                    {17.6 * Minute, "+102"}, {180 * Minute, "+360"},
                                                    {900 * Year, "+360"},    {-950 * Year, ""}};
    for (const auto& [away, offered] : cases) {
        ComeBackAfter(away);
        EXPECT_EQ(Offer().IsOpen() ? Offer().IncomeText->Text : "", offered) << away;
    }
}

TEST_F(IncomeTest, TheOfferPaysOncePlainOrDoubledAndTimeInTheGameEarnsNothing) {
    StartGame({Nursery});
    ComeBackAfter(60 * Minute);
    Tap(*Offer().GetBaseIncomeButton);
    Tap(*Offer().GetBaseIncomeButton);
    // The sum arrives with a delay: right after the taps it is still 0, and 0.8 seconds later the
    // two taps have paid 120 once, 60 minutes at 2.
    EXPECT_EQ(Money().Value(), 0);
    Play(0.8);
    EXPECT_EQ(Money().Value(), 120);

    // The cases build on each other: the early close adds nothing to the 120 already there, the
    // whole viewing adds 240.
    for (const auto& [viewing, money] : {std::pair{Viewing::ClosedEarly, 120}, {Viewing::Whole, 360}}) {
        ComeBackAfter(60 * Minute);
        TapForAdvertisement(*Offer().GetMultiplyIncomeButton, viewing);
        EXPECT_FALSE(PlayUntil([] { return Offer().IsOpen(); }, 4));
        EXPECT_EQ(Money().Value(), money);
    }

    // These 30 minutes pass with the game running, so the next start has nothing to offer for
    // them.
    Machine.PassSeconds(30 * Minute);
    Play(Minute);
    ComeBackAfter(0);
    EXPECT_FALSE(Offer().IsOpen());
}

TEST_F(IncomeTest, MinutesPlayedBeforeAKillAreNotPaidAsTimeAway) {
    StartGame({Nursery});
    // 80 seconds of play and 4 minutes away make 5 minutes 20 seconds, enough for an offer if the
    // time were counted from the start of the run.
    Play(80);
    KillRun();
    ComeBackAfter(4 * Minute);
    EXPECT_FALSE(Offer().IsOpen()) << "paid for " << Offer().IncomeText->Text;
}

// The 7 of 100 is there for exactness: in doubles 0.07 * 100 comes out slightly above 7 and would
// round up to 8. One third rounds up to 34, and a total of 0 gives 0 instead of a division by it.
TEST(LocationProgressTest, SharesAreRoundedUpExactly) {
    const struct {
        LocationProgress Progress;
        int Percent;
    } cases[] = {{{3, 5}, 60}, {{1, 3}, 34}, {{7, 100}, 7}, {{0, 4}, 0}, {{4, 4}, 100}, {{0, 0}, 0}};
    for (const auto& [progress, percent] : cases) EXPECT_EQ(progress.ShareOf(100), percent);
    EXPECT_FALSE(LocationProgress().IsComplete());
}

TEST_F(IncomeTest, ALocationNeedsItsPriceAndItsBlockerAndCanThenBeEntered) {
    StartGame();
    StepOnTravelSpot();
    const TravelAndIncomeWidget& crypt = Row(1);
    const int price = crypt.Def().Price;
    EXPECT_EQ(Row(0).LocationProgressText->Text, "Manor–0% COMPLETED");
    EXPECT_EQ(Row(0).GoButtonText->Text, "HERE");
    EXPECT_EQ(Row(3).GoButtonText->Text, "SOON");
    EXPECT_FALSE(Row(3).GoButton->IsInteractable());

    // The first try has the money but not the blockers, the second has the blockers but is one
    // short. Six more make the price plus 5, and 5 is what remains.
    Money().SetValue(price);
    Tap(*crypt.BuyButton);
    for (const Id& blocker : crypt.Def().BuyBlockers) blocker.Data()->IsBought.SetValue(true);
    Money().Add(-1);
    Tap(*crypt.BuyButton);
    EXPECT_EQ(Money().Value(), price - 1);
    EXPECT_FALSE(crypt.GoButton->Object().IsActiveSelf());

    Money().Add(6);
    Row(1).TryBuy();
    EXPECT_EQ(Money().Value(), 5);
    EXPECT_EQ(Prefs().GetInt("Location2moneyTaked"), price);
    EXPECT_EQ(crypt.GoButtonText->Text, "GO");
    Row(1).TryGo();
    EXPECT_EQ(LocationLoader::CurrentLocation(), "Location2");
    EXPECT_FALSE(Travel().IsOpen());
}

TEST_F(IncomeTest, TheTravelSpotCanCallTheArrowOnceItsPurchaseIsMade) {
    StartGame();
    const PassiveIncomePlace& shipped = *Scenes::Find<PassiveIncomePlace>();
    SceneObject& object = Inactive();
    auto& place = object.Add<PassiveIncomePlace>();
    place.Entrance = shipped.Entrance;
    place.Exit = shipped.Exit;
    place.ForTarget = true;
    place.SubId = Id::FromPath("Location2");
    object.SetActive(true);
    EXPECT_NE(Locator::TutorArrow()->CurrentTarget(), &object);
    Locator::TutorArrow()->RemoveAllTargets();
    Buy("Location2");
    EXPECT_EQ(Locator::TutorArrow()->CurrentTarget(), &object);
}

TEST_F(IncomeTest, ABuiltLocationPaysEveryThreeHoursCountedAcrossRestarts) {
    StartGame(WholeManor());
    ComeBackAfter(179 * Minute);
    StepOnTravelSpot();
    EXPECT_THAT(Row(0).TimeLeftText->Text, testing::StartsWith("0h 0m "));
    Tap(*Row(0).CollectButton);
    EXPECT_EQ(Money().Value(), 0);

    // Three years pay one MaxIncome, not one for every three hours in them, and the second tap
    // finds nothing left to collect.
    Machine.PassSeconds(3 * Year);
    Play(1.1);
    EXPECT_TRUE(Row(0).CollectButton->LooksEnabled());
    Tap(*Row(0).CollectButton);
    Tap(*Row(0).CollectButton);
    EXPECT_EQ(Money().Value(), Row(0).Def().MaxIncome);

    // With the clock two years back, the wait is a fresh three hours rather than two years.
    ComeBackAfter(-2 * Year);
    StepOnTravelSpot();
    EXPECT_THAT(Row(0).TimeLeftText->Text, testing::StartsWith("2h 59m "));
    StepOff();
    EXPECT_FALSE(Travel().IsOpen());
}

}  // namespace
}  // namespace Gameplay
