/*
 * Plays whole game runs to check the offers that pay out for a watched advertisement, the rides
 * they grant, and how ride time is counted, saved and shown. Saved ride time is seeded through
 * Statistics before StartGame, since the run picks it up as it starts or travels. A typical path
 * waits for an offer, stands the hero on it, watches the advertisement through the window that
 * opens, then compares Statistics with the vehicles in the scene and the timer's text. Time passes
 * only as the helpers play it, which is why so many checks are tight.
 */
#include "content/figures/vehicles.h"
#include "content/spots/spots.h"
#include "creatures/vehicles/bicycle.h"
#include "creatures/vehicles/bicycle_upgrade.h"
#include "creatures/vehicles/gyroscooter.h"
#include "creatures/vehicles/vehicle_setter.h"
#include "economy/rewards/free_gyroscooter.h"
#include "economy/rewards/offer_windows.h"
#include "economy/rewards/reward_managers.h"
#include "economy/rewards/reward_props.h"
#include "economy/rewards/vehicle_timer_window.h"
#include "economy_test.h"
#include "engine/core/time.h"
#include "foundation/data/statistics.h"
#include "locations/activities/room_activity_controller.h"
#include "services/ads/local_mediation.h"
#include "services/ads/my_ads_manager.h"

namespace Gameplay {
namespace {

class RewardsTest : public EconomyTest {
protected:
    // The lookup does not ask for inactive objects, so a prop that is switched off does not count
    // as offered.
    template <class Prop>
    static bool IsOffered() {
        return Scenes::Find<Prop>() != nullptr;
    }

    // Gives the offer up to 120 seconds to appear and then stands on it long enough for its window
    // to open. A failed ASSERT leaves only this helper, so the calling test runs on.
    template <class Prop>
    void WalkToOffer() {
        ASSERT_TRUE(PlayUntil(&IsOffered<Prop>, 120));
        StandOn(*Scenes::Find<Prop>(), 1.5);
    }

    // The window has to be open already, and it must close after the advertisement whether that
    // was seen whole or closed early.
    void Watch(const OfferWindow& window, Viewing viewing = Viewing::Whole) {
        ASSERT_TRUE(window.IsOpen());
        TapForAdvertisement(*window.RewardButton, viewing);
        EXPECT_FALSE(window.IsOpen());
    }

    // The time must be set before the game starts: 30 saved seconds are what puts the hero on a
    // bicycle at the start.
    void StartOnBicycle() {
        Statistics::SetBicycleTimeLeft(30);
        StartGame();
        ASSERT_TRUE(TheHero().IsOnBicycle());
    }

    static BicycleUpgradeWindow& UpgradeWindow() { return *Windows().BicycleUpgradeWindow; }

    void OpenUpgradeWindow() {
        Tap(*UpgradeWindow().OpenUpgradeWindowButton);
        Play(0.4);
    }

    // The gift may still be switched off, hence Include::Inactive. IsBought is set directly, so no
    // money is needed or spent.
    static void BuyGiftRoom() {
        Scenes::Find<FreeGyroscooter>(Include::Inactive)->Room->RoomData().IsBought.SetValue(true);
    }
};

// 80 seconds is about twice the wait for the first money offer in an ordinary game, which comes
// between 37 and 41 seconds.
TEST_F(RewardsTest, NothingIsOfferedDuringTheTutorial) {
    StartNewPlayer();
    EXPECT_FALSE(PlayUntil(&IsOffered<BaseRewardProp>, 80));
}

TEST_F(RewardsTest, MoneyIsPaidOnceForAWholeAdvertisementAndThenPauses) {
    StartGame({Nursery, "Location1/Library"});
    // The two waits bracket the first offer: nothing for 37 seconds, then an offer within 4 more.
    EXPECT_FALSE(PlayUntil(&IsOffered<MoneyRewardProp>, 37));
    ASSERT_TRUE(PlayUntil(&IsOffered<MoneyRewardProp>, 4));
    // 0.8 seconds on the offer is too short to open the window, while the 1.5 seconds of
    // WalkToOffer are enough.
    StandOn(*Scenes::Find<MoneyRewardProp>(), 0.8);
    StepOff();
    EXPECT_FALSE(Windows().MoneyRewardWindow->IsOpen());

    WalkToOffer<MoneyRewardProp>();
    Watch(*Windows().MoneyRewardWindow, Viewing::ClosedEarly);
    EXPECT_EQ(Money().Value(), 0);
    StepOff();
    WalkToOffer<MoneyRewardProp>();
    Watch(*Windows().MoneyRewardWindow);
    EXPECT_EQ(Money().Value(), 750);
    EXPECT_FALSE(PlayUntil(&IsOffered<MoneyRewardProp>, 28));
}

// The spots lie at x = 6 and x = 14, so the tie is at x = 10, where both are 4 away and the east
// one, added later, wins. At 9.5 the distances are 3.5 and 4.5, so west wins although east was
// chosen just before.
TEST_F(RewardsTest, TheOfferMovesToTheNearestSpotAndTheLaterOneWinsATie) {
    StartGame();
    SceneObject& offers = Location().Object().AddChild("More offers");
    // Kept inactive while it is filled, so that the manager is switched on with both spots already
    // in place.
    offers.SetActive(false);
    auto& manager = offers.Add<MoneyRewardManager>();
    const SceneObject& west = Content::AddMoneyRewardSpot(offers, {6, 0, -7}).Object();
    const SceneObject& east = Content::AddMoneyRewardSpot(offers, {14, 0, -7}).Object();
    offers.SetActive(true);
    for (const auto& [x, isWest] : {std::pair{9.f, true}, {10.f, false}, {9.5f, true}, {12.f, false}}) {
        PutHeroAt({x, 0, -7});
        // Makes the choice at once, without waiting for the manager's own timing.
        manager.DebugEnableSomeoneReward();
        EXPECT_EQ(west.IsActiveSelf(), isWest) << x;
        EXPECT_EQ(east.IsActiveSelf(), !isWest) << x;
    }
}

TEST_F(RewardsTest, AGyroscooterRideLastsAsPromisedAndThereIsOnlyEverOne) {
    Statistics::SetGyroscooterTimeLeft(5);
    StartGame();
    GyroscooterRewardWindow& window = *Windows().GyroscooterRewardWindow;
    // The window's text begins with the ride's length in minutes, and stof reads just that number.
    // Taking the promise from the text ties what the player is told to what is granted.
    const float promised = std::stof(window.Text->Text) * 60;
    WalkToOffer<GyroscooterRewardProp>();
    Watch(window);
    EXPECT_TRUE(TheHero().IsOnGyroscooter());
    EXPECT_NEAR(Statistics::GyroscooterTimeLeft(), 5 + promised, 1);

    StepOff();
    WalkToOffer<GyroscooterRewardProp>();
    const float left = Statistics::GyroscooterTimeLeft();
    Watch(window);
    // A ride is already under way here, so the tolerance is 4 seconds instead of the 1 second
    // above.
    EXPECT_NEAR(Statistics::GyroscooterTimeLeft(), left + promised, 4);
    // The second advertisement must lengthen the ride in progress, not put another gyroscooter
    // into the scene.
    EXPECT_EQ(Scenes::FindAll<Gyroscooter>().size(), 1u);
}

TEST_F(RewardsTest, AnAdvertisedRideComesOnTopOfWhatARestartLeftSaved) {
    StartGame();
    const float promised = std::stof(Windows().GyroscooterRewardWindow->Text->Text) * 60;
    WalkToOffer<GyroscooterRewardProp>();
    Watch(*Windows().GyroscooterRewardWindow);
    ASSERT_TRUE(TheHero().IsOnGyroscooter());
    EXPECT_NEAR(Statistics::GyroscooterTimeLeft(), promised, 1);
    Play(5);

    StartGame();
    // A restart keeps the remaining time but does not bring the gyroscooter back by itself, so the
    // time stands still until the next ride.
    ASSERT_FALSE(Scenes::Find<Gyroscooter>());
    const float left = Statistics::GyroscooterTimeLeft();
    ASSERT_GT(left, 60);
    WalkToOffer<GyroscooterRewardProp>();
    Watch(*Windows().GyroscooterRewardWindow);
    EXPECT_TRUE(TheHero().IsOnGyroscooter());
    EXPECT_NEAR(Statistics::GyroscooterTimeLeft(), left + promised, 1);
    EXPECT_TRUE(Windows().VehicleTimerWindow->IsOpen());
    // If the text promises 2 minutes, about 120 - 5 = 115 seconds are left after the restart, and
    // 115 + 120 = 235 is shown as 03:55.
    EXPECT_THAT(Windows().VehicleTimerWindow->TimerText->Text, testing::StartsWith("03:5"));
}

// No time is played between the calls, so the offer has to vanish and return immediately, not at
// the next timed offer.
TEST_F(RewardsTest, AMishapTakesTheGyroscooterOfferAwayUntilItEnds) {
    StartGame();
    ASSERT_TRUE(PlayUntil(&IsOffered<GyroscooterRewardProp>, 45));
    Location().RoomActivityController->OnActivityStartedEvent();
    EXPECT_FALSE(IsOffered<GyroscooterRewardProp>());
    Location().RoomActivityController->OnActivityFinishedEvent();
    EXPECT_TRUE(IsOffered<GyroscooterRewardProp>());
}

TEST_F(RewardsTest, ABicycleRiddenThroughEveryLocationStaysOneAndRunsDownAtNormalSpeed) {
    StartOnBicycle();
    for (const char* location : {"Location2", "Location3", "Location1"}) {
        TravelTo(location);
        const float before = Statistics::BicycleTimeLeft();
        Play(2);
        EXPECT_EQ(Scenes::FindAll<Bicycle>().size(), 1u);
        // Losing 2 seconds in 2 seconds of play rules out the time being taken twice, which would
        // show as a loss of about 4.
        EXPECT_NEAR(before - Statistics::BicycleTimeLeft(), 2, 0.1);
    }
    OpenUpgradeWindow();
    Watch(UpgradeWindow());
    // One advertisement adds one item, however many locations the bicycle has been through.
    EXPECT_EQ(Scenes::Find<Bicycle>()->BikeInventory().size(), 1u);
}

TEST_F(RewardsTest, AHeroWhoTravelsOnTheGyroscooterFindsHisBicycleParkedBesideHim) {
    StartOnBicycle();
    GrantGyroscooterRide(Content::GyroscooterTemplate());
    for (const char* location : {"Location2", "Location3", "Location1"}) {
        PutHeroAt(Location().ElevatorPoint->Position());
        TravelTo(location);
        EXPECT_TRUE(TheHero().IsOnGyroscooter());
        EXPECT_EQ(Scenes::FindAll<Gyroscooter>().size(), 1u);
        ASSERT_EQ(Scenes::FindAll<Bicycle>().size(), 1u);
        EXPECT_LT(Distance(Scenes::Find<Bicycle>()->Object().Position(), TheHero().Object().Position()), 1) << location;
    }
}

// The run starts with just 30 seconds saved, so passing shows that the time was refilled and not
// resumed. With a full ride of 3 minutes the limit is 178 seconds, and the 10 seconds played
// before each journey bring the time below it.
TEST_F(RewardsTest, ABicycleMadeAgainAfterARestartOrAJourneyStartsWithAFullRide) {
    StartOnBicycle();
    const auto expectFullRide = [this](const char* when) {
        Frames(2);
        EXPECT_GT(Statistics::BicycleTimeLeft(), 60 * Content::Vehicles::BicycleMinutes - 2) << when;
        EXPECT_TRUE(Windows().VehicleTimerWindow->IsOpen()) << when;
        EXPECT_THAT(Windows().VehicleTimerWindow->TimerText->Text, testing::StartsWith("02:5")) << when;
    };
    expectFullRide("after the restart");
    Play(10);
    TravelTo("Location2");
    ASSERT_TRUE(TheHero().IsOnBicycle());
    expectFullRide("after a journey on it");
    Play(10);
    Tap(*Windows().VehicleWindow->GetOff);
    ASSERT_FALSE(TheHero().IsOnBicycle());
    TravelTo("Location3");
    // A bicycle the hero had got off is also made again at the destination, and still only one.
    ASSERT_EQ(Scenes::FindAll<Bicycle>().size(), 1u);
    expectFullRide("after a journey without it");
}

TEST_F(RewardsTest, TheButtonAndTheTimerGoWithTheBicycleButAnEarnedUpgradeCounts) {
    StartOnBicycle();
    Statistics::SetBicycleTimeLeft(3930.5f);
    Frames(2);
    // 3930.5 seconds is 65 minutes and 30.5 seconds. The text leaves out whole hours and the
    // fraction: 3930 - 3600 = 330, or 05:30.
    EXPECT_EQ(Windows().VehicleTimerWindow->TimerText->Text, "05:30");
    OpenUpgradeWindow();
    // Lets the ride run out while the upgrade window is open. The window stays, and its
    // advertisement still earns the level.
    Statistics::SetBicycleTimeLeft(0.1f);
    Play(0.5);
    EXPECT_FALSE(UpgradeWindow().OpenUpgradeWindowButton->IsInteractable());
    EXPECT_FALSE(Windows().VehicleTimerWindow->IsOpen());
    Watch(UpgradeWindow());
    EXPECT_EQ(BicycleUpgrade::BikeLevel(), 1);
}

TEST_F(RewardsTest, AnUpgradeEarnedWithNoBicycleReachesTheSave) {
    StartOnBicycle();
    OpenUpgradeWindow();
    Statistics::SetBicycleTimeLeft(0.1f);
    // Long enough for whatever the ride left unsaved to be saved.
    Play(6);
    ASSERT_FALSE(Scenes::Find<Bicycle>());
    Watch(UpgradeWindow());
    const int earned = Prefs().GetInt("BikeLevel");
    // With a level of 0 the comparison at the end would prove nothing.
    ASSERT_GT(earned, 0);
    Play(6);
    KillRun();
    EXPECT_EQ(Prefs().GetInt("BikeLevel"), earned);
}

TEST_F(RewardsTest, ARideOfMoreThanAFullRideShowsItsCountdownWhenItIsResumed) {
    // 3 minutes and 57.8 seconds, which leaves 7.8 seconds of play before the text drops below
    // 03:50. The ride resumes with the journey.
    Statistics::SetGyroscooterTimeLeft(237.8f);
    StartGame();
    TravelTo("Location2");
    ASSERT_TRUE(TheHero().IsOnGyroscooter());
    Frames(2);
    EXPECT_TRUE(Windows().VehicleTimerWindow->IsOpen());
    EXPECT_THAT(Windows().VehicleTimerWindow->TimerText->Text, testing::StartsWith("03:5"));
}

TEST_F(RewardsTest, OneManagerOffersBothVehiclesInTurn) {
    StartGame();
    // Travels on only while the current location has no VehicleRewardManager.
    for (const char* location : {"Location2", "Location3"}) {
        if (!Scenes::Find<VehicleRewardManager>()) TravelTo(location);
    }
    ASSERT_TRUE(PlayUntil(&IsOffered<GyroscooterRewardProp>, 45));
    EXPECT_FALSE(IsOffered<BicycleRewardProp>());
    WalkToOffer<BicycleRewardProp>();
    EXPECT_FALSE(IsOffered<GyroscooterRewardProp>());
    Watch(*Windows().BicycleRewardWindow);
    EXPECT_TRUE(TheHero().IsOnBicycle());
    EXPECT_TRUE(UpgradeWindow().OpenUpgradeWindowButton->IsInteractable());
    // After a watched offer both kinds stay away for 70 seconds, although the first one came
    // within 45.
    EXPECT_FALSE(PlayUntil([] { return IsOffered<BicycleRewardProp>() || IsOffered<GyroscooterRewardProp>(); }, 70));
}

TEST_F(RewardsTest, TheGiftOpensItsWindowWhenNoRideIsSaved) {
    StartGame();
    BuyGiftRoom();
    Play(0.5);
    Tap(*Windows().GyroscooterFreeWindow->GetButton);
    EXPECT_TRUE(TheHero().IsOnGyroscooter());
}

TEST_F(RewardsTest, TheGiftOfARideThatARestartCutShortIsOfferedAndComesOnTopOfWhatIsLeft) {
    Statistics::SetGyroscooterTimeLeft(60);
    StartGame({Nursery, "Location1/Library", "Location1/Library/Capacity1"});
    ASSERT_FALSE(Scenes::Find<Gyroscooter>());
    Money().SetValue(SpotSelling("Location1/Kitchen").Price());
    // A time of 0 just puts the hero on the spot; the wait below plays the payment. Buying the
    // kitchen with money takes the gift through a real purchase.
    StandOn(SpotSelling("Location1/Kitchen"), 0);
    ASSERT_TRUE(PlayUntil([] { return Windows().GyroscooterFreeWindow->IsOpen(); }, 10));
    Play(0.4);
    Tap(*Windows().GyroscooterFreeWindow->GetButton);
    EXPECT_TRUE(TheHero().IsOnGyroscooter());
    EXPECT_NEAR(Statistics::GyroscooterTimeLeft(), 60 + 60 * Content::Vehicles::GyroscooterMinutes, 0.5);
    Frames(2);
    EXPECT_TRUE(Windows().VehicleTimerWindow->IsOpen());
    // With a gift of 2 minutes the ride has 60 + 120 = 180 seconds, so two frames later the text
    // is already just under 03:00.
    EXPECT_THAT(Windows().VehicleTimerWindow->TimerText->Text, testing::StartsWith("02:5"));
}

TEST_F(RewardsTest, TheGiftExtendsARunningRideWithoutAWindow) {
    StartGame();
    GrantGyroscooterRide(Content::GyroscooterTemplate());
    BuyGiftRoom();
    EXPECT_FALSE(Windows().GyroscooterFreeWindow->IsOpen());
    // Exact equality holds because no time is played after the ride is granted, and the purchase
    // takes effect at once.
    EXPECT_EQ(Statistics::GyroscooterTimeLeft(), 2 * TheHero().Gyroscooter()->MaxTimeForRiding);
}

}  // namespace
}  // namespace Gameplay
