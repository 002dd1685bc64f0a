/*
 * Covers moving between locations and the things that must survive it or end with it: the input
 * lock, the start money, running mishaps and the camera's showings. A journey destroys the old
 * location and builds a new one, even when both have the same id. References to rooms, the
 * elevator or the location are therefore looked up again after it, and a kept Ref serves to prove
 * that the old one is gone.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "locations/camera/camera_show_target.h"
#include "locations/elevator.h"
#include "locations/room_test.h"

namespace Testing {
namespace {

using Journeys = RoomTest;

TEST_F(Journeys, TheSplashHidesTheSwapAndInputComesBackAfterIt) {
    StartGame({"Location2"});
    const Ref<LocationLogic> manor = Location();
    const CanvasGroup& splash = *LocationLoader::Instance()->SplashScreen;
    // Both events write to one string, so it also proves that the old location goes before the new
    // one is announced.
    std::string story;
    LocationLoader::OnLocationDestroy->Add(this, [&] { story += "gone "; });
    LocationLoader::OnLocationLoad->Add(this, [&] { story += "here"; });

    LocationLoader::Load("Location2", false, true, false);
    // The swap falls while the splash is opaque. Input is still locked at 1.15 seconds and free at
    // 1.35, when the splash is gone.
    Play(0.95);
    EXPECT_EQ(story, "gone here");
    EXPECT_FALSE(manor);
    EXPECT_EQ(splash.Alpha, 1);
    EXPECT_LT(Distance(TheHero().Object().Position(), Location().HallPoint->Position()), 0.01f);
    Play(0.2);
    EXPECT_TRUE(IsInputLocked());
    Play(0.2);
    EXPECT_FALSE(IsInputLocked());
    EXPECT_FALSE(splash.Object().IsActiveSelf());
    EXPECT_EQ(LocationLoader::CurrentLocation(), "Location2");

    StartGame();
    EXPECT_EQ(LocationLoader::CurrentLocation(), "Location1");
}

TEST_F(Journeys, ARefusedOrUnknownLocationChangesNothing) {
    StartGame();
    const Ref<LocationLogic> manor = Location();
    // Location2 exists but was not bought, so it is refused silently; an unknown id is a mistake
    // and leaves one error.
    for (const auto& [id, errors] : {std::pair("Location2", 0u), {"Nowhere", 1u}}) {
        LocationLoader::Load(id, false, true, false);
        Frames(3);
        EXPECT_EQ(TakeErrors().size(), errors) << id;
        EXPECT_TRUE(manor);
        EXPECT_FALSE(IsInputLocked());
        EXPECT_EQ(LocationLoader::CurrentLocation(), "Location1");
    }
}

TEST_F(Journeys, FiftyOfThemAtAwkwardMomentsLeaveNothingBehind) {
    Open("Location1", "Nursery", {"teddy", "Actor1", "Capacity1"});
    const auto countAfterRound = [&](int journeys) {
        for (int journey = 0; journey < journeys; ++journey) {
            // The journey before this one destroyed the room, so the hub has to be fetched anew.
            Hub = Room(0);
            Mishaps().TimerBeforeStartActivity = {0, 1};
            // The remainder makes the rounds go through the kinds of mishap in turn.
            Mishaps().SetActivityCount(journey % RoomActivityController::ActivityTypeCount);
            Fill();
            // Each departure comes 0.7 seconds later than the last, from 0.2 up to 17 seconds, so
            // journeys cut into different stages of a visit and its mishap.
            Play(0.2 + 0.7 * journey);
            TravelTo("Location1");
            EXPECT_FALSE(IsInputLocked()) << journey;
        }
        // Lets whatever is still ending finish before the components are counted.
        Play(7);
        return Scenes::MainRoot().GetAllInChildren<Component>().size();
    };
    // The first 25 journeys may still create things that are kept for reuse, so only growth after
    // them counts as a leak.
    const std::size_t settled = countAfterRound(25);
    EXPECT_LE(countAfterRound(25), settled);
}

TEST_F(Journeys, TheStartMoneyWaitsUntilItIsPickedUpAndThenNeverReturns) {
    StartGame({"Location2"});
    TravelTo("Location2");
    // Leaves the first visit without touching the money, which must still be there on the second.
    TravelTo("Location2");
    for (int visit = 0; visit < 2; ++visit) {
        PutHeroAt(Location().MoneyCaseSpawnPoint->Position());
        Play(3);
        EXPECT_GT(Money().Value(), 0);
        // The first pass collects the money. The second stands on the same spot and must find
        // nothing, so the balance stays at one payment.
        EXPECT_EQ(Money().Value(), Location().LocationModel().Def().NumStartMoney);
        TravelTo("Location2");
    }
}

TEST_F(Journeys, StartMoneyThatIsStillInFlightPaysOnce) {
    StartGame({"Location2"});
    for (int visit = 0; visit < 2; ++visit) {
        TravelTo("Location2");
        PutHeroAt(Location().MoneyCaseSpawnPoint->Position());
        // Enough for the pickup to begin but not to end; leaving now must still pay the full
        // amount, and the next visit must add nothing.
        Frames(6);
        const int startMoney = Location().LocationModel().Def().NumStartMoney;
        TravelTo("Location1");
        EXPECT_EQ(Money().Value(), startMoney);
    }
}

TEST_F(Journeys, TheyEndEveryShowingAndItsHoldOnTheInput) {
    Open("Location1", "Nursery");
    CameraShowTarget& shows = *CameraShowTarget::Instance();
    // A showing of 60 seconds is still far from its end when the journey starts, so only the
    // journey can stop it within the 10 seconds below.
    shows.AddTargetForShow(Bring().Object(), 60);
    BuyPart("Capacity1");
    Play(1);
    ASSERT_TRUE(IsInputLocked());
    TravelTo("Location1");
    EXPECT_FALSE(IsInputLocked());
    EXPECT_TRUE(PlayUntil([&] { return !shows.IsShowing(); }, 10));
}

TEST_F(Journeys, TheCameraSwingsAsideWhileTheHeroIsInARoomThatAsksForIt) {
    Open("Location1", "Ballroom");
    ASSERT_TRUE(PlayUntil([] { return !CameraShowTarget::Instance()->IsShowing(); }));
    // Returns the sideways part of the camera's view direction, which is 0 when it looks straight
    // ahead.
    const auto turnAt = [this](const Vec3& point) {
        PutHeroAt(point);
        Play(3);
        return (Camera::Main()->Object().Rotation() * Axes::Forward).x;
    };
    EXPECT_GT(turnAt(Hub->Object().ToWorld({0, 0, 3})), 0.05f);
    EXPECT_NEAR(turnAt(Location().HallPoint->Position()), 0, 0.001f);
}

TEST_F(Journeys, TheElevatorOpensWhenItsLocationIsBought) {
    StartGame();
    // Finds the elevator on every call, because the journey below replaces it.
    const auto isShut = [] { return Scenes::Find<Elevator>()->Door.DoorCollider->IsEnabled(); };
    EXPECT_TRUE(isShut());
    Buy("Location2");
    // No frame is played after the purchase, so the door has to open within the purchase itself.
    EXPECT_FALSE(isShut());
    TravelTo("Location1");
    EXPECT_FALSE(isShut());
}

TEST_F(Journeys, TheCameraShowsOneThingAfterAnotherAndSkipsWhatIsGone) {
    StartGame({"Location1/Nursery"});
    CameraShowTarget& shows = *CameraShowTarget::Instance();
    ASSERT_TRUE(PlayUntil([&] { return !shows.IsShowing(); }));
    // The viewport runs from 0 to 1, so its centre is 0.5 on both axes.
    const auto isCentred = [](const SceneObject& object) {
        return Distance(Vec2(Camera::Main()->WorldToViewport(object.Position())), Vec2(0.5f)) < 0.15f;
    };
    SceneObject& doomed = SceneObject::Create("Doomed").SetPosition({-20, 0, 20});
    SceneObject& far = SceneObject::Create("Far").SetPosition({30, 0, 30});
    std::string story;
    shows.AddTargetForShow(doomed, 60, {this, [&] { story += "first "; }});
    shows.AddTargetForShow(far, 3, {this, [&] { story += "second"; }});
    Play(2.5);
    EXPECT_TRUE(isCentred(doomed));
    doomed.Destroy();
    Play(2.5);
    // The first target asked for 60 seconds but was destroyed. Its callback still runs, so whoever
    // waits for the showing is not left hanging, and the next target takes its turn.
    EXPECT_EQ(story, "first ");
    EXPECT_TRUE(isCentred(far));
    Play(3);
    EXPECT_EQ(story, "first second");
    EXPECT_TRUE(isCentred(TheHero().Object()));
}

}  // namespace
}  // namespace Testing
