/*
 * Covers the ways money is spent and picked up: spots that drain the wallet while the hero stands
 * on them, the exhibit and actor choices they pay for, improvement rows, and banknotes on the
 * ground. A spot takes instalments until its price is covered, then either sells at once or opens
 * a window in which one row is chosen. Partial payments are saved under the spot's own key, so
 * many tests restart or travel halfway. Spots are looked up again after a restart, because the new
 * run has its own objects.
 */
#include "economy/improvements/improvement_widget.h"
#include "economy/improvements/improvements_place.h"
#include "economy/money/money_props.h"
#include "economy/upgrades/actor_upgrade.h"
#include "economy/upgrades/actor_upgrade_room.h"
#include "economy_test.h"
#include "engine/canvas/controls.h"
#include "foundation/guid.h"
#include "foundation/pool/pool.h"
#include "locations/camera/camera_show_target.h"
#include "locations/rooms/money_stuck.h"
#include "ui/pointers/tutor_arrow.h"
#include "ui/widgets/small_widgets.h"

namespace Gameplay {
namespace {

using testing::ElementsAre;

using PaySpotTest = EconomyTest;

TEST_F(PaySpotTest, TakesWhatThereIsResumesAfterARestartAndNeverOvercharges) {
    StartGame();
    const int price = SpotSelling(Nursery).Price();
    Money().SetValue(3);
    StandOn(SpotSelling(Nursery), 0.9);
    // Nothing is taken in the first 0.9 seconds, so a hero who is only passing does not pay.
    EXPECT_EQ(Money().Value(), 3);
    Play(2);
    EXPECT_EQ(Money().Value(), 0);

    StartGame();
    MoneyTakerLogic& spot = SpotSelling(Nursery);
    EXPECT_EQ(spot.Bubble->Text(), std::to_string(price - 3));
    Money().SetValue(1000);
    StandOn(spot, 4);
    EXPECT_TRUE(spot.IsBuyed());
    EXPECT_FALSE(spot.Object().IsActiveSelf());
    // 1000 coins plus the 3 paid before the restart, less the price: the earlier payment counts in
    // full and the surplus stays in the wallet.
    EXPECT_EQ(Money().Value(), 1003 - price);
    const BaseDef& def = *spot.Sold.Def();
    EXPECT_THAT(Funnel(def.AnalyticsEvent), ElementsAre(std::to_string(def.AnalyticsStep) + def.AnalyticsEvent));
}

// At a price of 10,000 the first instalment is about 50 (0.5%) and the later ones reach 200 (2%).
// The list is cleared for each visit, so the small first payment shows that the growth starts
// over. The wallet and the price are large enough that neither cuts an instalment short.
TEST_F(PaySpotTest, InstalmentsFollowTheCurrentPriceAndStartSmallOnEveryVisit) {
    StartGame({Nursery});
    ExhibitsSpot().SetPrice(10'000);
    Money().SetValue(1'000'000);
    std::vector<int> paid;
    Money().OnChanged.Add(this, [&](int now, int before) { paid.push_back(before - now); });
    for (int visit = 0; visit < 2; ++visit) {
        paid.clear();
        StandOn(ExhibitsSpot(), 2.1);
        ASSERT_FALSE(paid.empty());
        EXPECT_NEAR(paid.front(), 50, 4);
        EXPECT_EQ(paid.back(), 200);
        StepOff();
    }
}

TEST_F(PaySpotTest, ABlockedSpotAppearsWhileTheCameraShowsIt) {
    StartGame({Nursery});
    MoneyTakerLogic& library = SpotSelling("Location1/Library");
    EXPECT_FALSE(library.IsShown());
    for (const Id& blocker : library.Sold.Def()->BuyBlockers) blocker.Data()->IsBought.SetValue(true);
    Play(1);
    // Buying the blockers does not reveal the spot right away: it is still hidden after 1 second
    // and appears within the next 2, while the camera is on it.
    EXPECT_FALSE(library.IsShown());
    ASSERT_TRUE(PlayUntil([&] { return library.IsShown(); }, 2));
    EXPECT_TRUE(CameraShowTarget::Instance()->IsShowing());
    EXPECT_EQ(Locator::TutorArrow()->CurrentTarget(), &library.Object());
}

// A negative payment counts as none and one above the price as full. Plain subtraction would not
// do: taking the smallest int from a price overflows.
TEST_F(PaySpotTest, AnySavedPaymentLeavesAPriceThatCanBePaid) {
    for (const int saved : {-7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        StartGame({Nursery});
        Prefs().SetInt(ExhibitsSpot().Object().Get<GUID>()->Guid, saved);
        StartGame();
        EXPECT_EQ(ExhibitsSpot().RemainingPrice(), saved < 0 ? ExhibitsSpot().Price() : 0);
    }
}

TEST_F(PaySpotTest, EachKindAsksForItsInterstitialOnceItIsPaidInFull) {
    std::string asked;
    for (const bool sellsExhibits : {false, true}) {
        StartGame();
        MyAdsManager::Instance()->AdsData.InterstitialLoopTimer = 0;
        MyAdsManager::Instance()->InterstitialClosed(AdsResult::None);
        asked.clear();
        // Placements are appended, so a second request for the same purchase would show up as
        // doubled text.
        MyAdsManager::InterstitialShowAction->Add(this, [&](std::string_view placement) { asked += placement; });
        ASSERT_TRUE(PlayUntil(&MyAdsManager::IsInterstitialLoaded));
        const PaySpot& spot = sellsExhibits ? static_cast<PaySpot&>(ExhibitsSpot()) : SpotSelling(Nursery);
        // One coin short, the spot takes all there is and asks for nothing. The last coin
        // completes the price and brings the request.
        Money().SetValue(spot.Price() - 1);
        StandOn(spot, 4);
        EXPECT_EQ(asked, "");
        Money().SetValue(1);
        Play(0.2);
        EXPECT_EQ(asked, sellsExhibits ? "room_upgrade" : "buy_some_place");
    }
}

using ExhibitShopTest = EconomyTest;

TEST_F(ExhibitShopTest, APaymentOutlastsJourneysAndRestartsAndBuysExactlyOneExhibit) {
    StartGame({Nursery});
    const std::vector<int> prices = Room(0).RoomModel->RoomDef().ExhibitsPrices;
    Money().SetValue(5);
    StandOn(ExhibitsSpot(), 2);
    TravelTo("Location2");
    TravelTo("Location1");
    EXPECT_EQ(ExhibitsSpot().RemainingPrice(), prices[0] - 5);

    Money().SetValue(prices[0] - 5);
    // Pays the rest but chooses nothing before the restart, so the paid choice must still be
    // waiting, which the bubble shows as GET.
    PayForChoice(ExhibitsSpot());
    StartGame();
    EXPECT_EQ(ExhibitsSpot().Bubble->Text(), "GET");

    Money().SetValue(1000);
    PayForChoice(ExhibitsSpot());
    TapRow(0);
    // The second tap must buy nothing, since one payment is good for one exhibit.
    TapRow(1);
    Play(3);
    EXPECT_EQ(Room(0).RoomModel->CountBoughtExhibits(), 1);
    EXPECT_EQ(ExhibitsSpot().RemainingPrice(), prices[1]);
    EXPECT_EQ(Money().Value(), 1000) << "the next price waits until the hero has stepped off and on";
}

// The listener runs in the middle of the purchase, when the exhibit is already marked as bought. A
// flush there has to be held back: if the exhibit reached the save without the payment being used
// up, a restart at that point would leave the payment good for another one. After the click both
// are saved and the spot holds no money.
TEST_F(ExhibitShopTest, NoFlushFallsBetweenTheExhibitAndItsPayment) {
    StartGame({Nursery});
    Money().SetValue(1000);
    PayForChoice(ExhibitsSpot());
    bool wasHeldBack = false;
    Room(0).RoomModel->RoomData().ExhibitDatas.back().IsBought.OnChanged.Add(this, [&] {
        Prefs().Flush();
        wasHeldBack = Prefs().HasUnflushedChanges();
    });
    PropsWindow().ConstructedWidgets().back()->GetButton->OnClick();
    EXPECT_TRUE(wasHeldBack);
    EXPECT_FALSE(Prefs().HasUnflushedChanges());
    EXPECT_EQ(ExhibitsSpot().TakedMoney(), 0);
}

TEST_F(ExhibitShopTest, TheSpotOfAClosedOrSoldOutRoomStaysHidden) {
    StartGame({Nursery});
    EXPECT_FALSE(ExhibitsSpot(1).IsShown());
    Money().SetValue(100'000);
    const std::size_t forSale = Room(0).RoomModel->RoomDef().ExhibitsPrices.size();
    for (std::size_t row = 0; row < forSale; ++row) {
        PayForChoice(ExhibitsSpot());
        ASSERT_EQ(PropsWindow().ConstructedWidgets().size(), forSale);
        EXPECT_EQ(PropsWindow().ConstructedWidgets()[0]->GetButton->Text->Text, row == 0 ? "GET" : "BOUGHT");
        TapRow(row);
        // The spot takes nothing towards the next exhibit until the hero has left it and come
        // back.
        StepOff();
    }
    EXPECT_THAT(Funnel(":rocking_horse"), ElementsAre("1.3:Nursery:rocking_horse3"));
    EXPECT_FALSE(ExhibitsSpot().IsShown());
    StartGame();
    EXPECT_FALSE(ExhibitsSpot().IsShown());
}

class ActorShopTest : public EconomyTest {
protected:
    static ActorUpgradeRoom& Corner() { return *Room(0).Object().GetInChildren<ActorUpgradeRoom>(); }

    // Gives one character per model, base looks first and upgrades after them. With three base
    // looks and two upgrades, wearing the second base look reads ".B...".
    static std::string Worn() {
        std::string worn;
        for (const SceneObject* model : Corner().Looks->ActorBaseModels) worn += model->IsActiveSelf() ? 'B' : '.';
        for (const SceneObject* model : Corner().Looks->ActorUpgradeModels) worn += model->IsActiveSelf() ? 'U' : '.';
        return worn;
    }
};

TEST_F(ActorShopTest, SellsOneActorAndTwoUpgradesAcrossRestarts) {
    StartGame({Nursery});
    const std::vector<int> prices = Room(0).RoomModel->RoomDef().ActorPrices;
    EXPECT_FALSE(Corner().MoneyTaker->IsShown());
    for (const Id& blocker : Corner().Blockers) blocker.Data()->IsBought.SetValue(true);
    // The 7 extra coins must survive the purchase and go towards the first upgrade on the visit
    // that ends with the restart.
    Money().SetValue(prices[0] + 7);
    PayForChoice(*Corner().MoneyTaker);
    // Leaves without choosing. The price is already paid, so coming back opens the choice again.
    StepOff();
    PayForChoice(*Corner().MoneyTaker);
    TapRow(1);
    EXPECT_EQ(Corner().ActorLevel(), 1);
    StepOff();
    StandOn(*Corner().MoneyTaker, 3);

    StartGame();
    EXPECT_THAT(Worn(), testing::MatchesRegex(R"(\.B\.*)"));
    EXPECT_EQ(Corner().MoneyTaker->RemainingPrice(), prices[1] - 7);
    for (const int level : {2, 3}) {
        Money().SetValue(Corner().MoneyTaker->RemainingPrice());
        StandOn(*Corner().MoneyTaker, 5);
        StartGame();
        EXPECT_EQ(Corner().ActorLevel(), level);
        // Level 2 wears the last upgrade but one and level 3 the last. After that nothing is left
        // to sell and the spot hides.
        EXPECT_THAT(Worn(), testing::MatchesRegex(level == 2 ? R"(\.*U\.)" : R"(\.*U)"));
        EXPECT_EQ(Corner().MoneyTaker->IsShown(), level == 2);
    }
}

// Both saved numbers are spoiled, the level and the look. Too low falls back to the first base
// look, too high to the last upgrade, so exactly one model is worn.
TEST_F(ActorShopTest, GarbageLevelsAndLooksStillDressTheActor) {
    for (const int saved : {-3, 99}) {
        StartGame({Nursery});
        Prefs().SetInt(Corner().Identifier->Guid, saved);
        Prefs().SetInt(Corner().Looks->Identifier->Guid, saved);
        StartGame();
        EXPECT_THAT(Worn(), testing::MatchesRegex(saved < 0 ? R"(B\.*)" : R"(\.*U)"));
    }
}

using ImprovementsTest = EconomyTest;

TEST_F(ImprovementsTest, ThePlaceUnlocksAndItsRowsFollowTheMoneyUpToTheLastLevel) {
    StartGame({Nursery});
    const ImprovementsPlace& place = *Scenes::Find<ImprovementsPlace>(Include::Inactive);
    EXPECT_FALSE(place.Object().IsActiveSelf());
    for (const Id& blocker : place.BuyBlockers) blocker.Data()->IsBought.SetValue(true);
    Play(1.2);
    EXPECT_EQ(Locator::TutorArrow()->CurrentTarget(), &place.Object());
    StandOn(place, 0.5);
    EXPECT_NE(Locator::TutorArrow()->CurrentTarget(), &place.Object());

    const ImprovementWidget& row = *Scenes::Find<HeroImprovementWidget>();
    const auto& levels = DefsFacade::I().HeroImprovements.GetStat(row.Improvement).Levels;
    // levels[0] is what the hero starts with, so buying begins at 1 and the label still reads "LVL
    // 1" before the first purchase. One coin short, a tap changes nothing; with the exact price it
    // empties the wallet.
    for (std::size_t next = 1; next < levels.size(); ++next) {
        Money().SetValue(levels[next].Price - 1);
        Tap(*row.BuyButton);
        EXPECT_EQ(row.LevelText->Text, "LVL " + std::to_string(next));
        EXPECT_EQ(row.PriceText->Text, std::to_string(levels[next].Price));
        Money().Add(1);
        Tap(*row.BuyButton);
        EXPECT_EQ(Money().Value(), 0);
    }
    Money().SetValue(1'000'000);
    EXPECT_EQ(row.PriceText->Text, "MAX");
    EXPECT_FALSE(row.ItemActive());
    StepOff();
    EXPECT_FALSE(row.IsActiveAndEnabled());
}

class PickupTest : public EconomyTest {
protected:
    // Takes a banknote from the pool. Without an offset it lies where the hero stands and is
    // picked up, while an offset of 6 keeps it out of his reach.
    static MoneyProps& Drop(const Vec3& offset = {}) {
        const Vec3 place = TheHero().Object().Position() + offset;
        return *Pool::Instance().Get(Template::Find("Banknote"), place).Get<MoneyProps>();
    }
};

TEST_F(PickupTest, PaysItsSpawnersValueOnceAndTheTemplatesWhenReused) {
    StartGame();
    MoneyProps& first = Drop();
    first.SetValue(250);
    Play(2);
    EXPECT_EQ(Money().Value(), 250);
    // The pool hands back the same object. The value of 250 must not stick to it: the second
    // pickup pays the template's 10, making 260.
    EXPECT_EQ(&Drop(), &first);
    Play(2);
    EXPECT_EQ(Money().Value(), 260);
}

// The pile keeps at most MostBanknotes places, yet 1000 banknotes of 10 must pay 10,000, so those
// without a place still count.
TEST_F(PickupTest, AHugePileHoldsFewBanknotesAndPaysForAllOfThem) {
    StartGame({"Location1/Nursery"});
    MoneyStuck& pile = *Room(0).MoneyStuck;
    for (int i = 0; i < 1000; ++i) pile.AddBanknote(Drop({6, 0, 0}).Object());
    Play(1);
    EXPECT_EQ(pile.Points().size(), pile.MostBanknotes);
    PutHeroAt(pile.Object().Position());
    Play(3);
    EXPECT_EQ(Money().Value(), 10'000);
}

TEST_F(PickupTest, AJourneyPaysWhatWasTouchedAndClearsAwayTheRest) {
    StartGame();
    const MoneyProps& lying = Drop({6, 0, 0});
    const MoneyProps& touched = Drop();
    // Long enough for the hero to touch the near banknote before the journey interrupts its
    // pickup.
    Play(0.1);
    TravelTo("Location2");
    Play(2);
    EXPECT_EQ(Money().Value(), 10);
    EXPECT_TRUE(lying.Item->IsIdle());
    EXPECT_TRUE(touched.Item->IsIdle());
}

}  // namespace
}  // namespace Gameplay
