/*
 * Follows visitors from their arrival in the line through being carried, paying, fainting and
 * shooting to their return to the pool. Since the pool hands the same objects out again, many
 * tests ask whether something begun in one visit still acts later: a callback, a lock on the
 * input, a timer or a belonging. The others check the line itself, with its spacing, its order and
 * its rate of arrivals. Timings are checked from both sides, by looking shortly before and shortly
 * after the moment that matters.
 */
#include <set>

#include "creatures/creatures_test.h"
#include "creatures/visitors/eye_switcher.h"
#include "economy/money/money_props.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/shooting/gun.h"
#include "ui/bars/progress_bars.h"

namespace Gameplay {
namespace {

class VisitorTest : public CreaturesTest {
protected:
    VisitorTest() { StartGame({"Location1/Nursery"}); }

    /// Takes visitors from the pool until it hands this one out again.
    static void Reuse(const Visitor& visitor) {
        while (visitor.PoolItem->IsIdle()) NewVisitor();
    }

    void FillQueue() {
        Queue().DefaultSpawnDelay = 0;
        Queue().MinSpawnDelay = 0.5f;
        // At half a second for each arrival this leaves time for about thirty, enough for the
        // longest line used here, which is 20. Spawning then stops, so that the line stays as it
        // is.
        Play(15);
        Queue().IsSpawnEnable = false;
    }
};

TEST_F(VisitorTest, TheLineSlowsDownOnceItCoversEveryFreePlace) {
    std::vector<double> arrivals;
    // Starts from the present length, as some may already be waiting. At least two arrivals must
    // be recorded for the gap below.
    for (int length = Queue().QueueLenght() + 1; length <= 5; ++length) {
        ASSERT_TRUE(PlayUntil([&] { return Queue().QueueLenght() == length; }));
        arrivals.push_back(Time::Now());
    }
    // The gap between the fourth and the fifth is 20 seconds. Twice that time afterwards brings no
    // sixth.
    EXPECT_NEAR(arrivals.back() - arrivals[arrivals.size() - 2], 4 * 5, 0.1);
    Play(40);
    EXPECT_EQ(Queue().QueueLenght(), 5);
}

TEST_F(VisitorTest, TheLineStepsForwardOneAtATime) {
    FillQueue();
    // A copy, taken before the front visitor leaves, since the visitor who moves up has to end
    // near this place.
    const Vec3 front = Queue().Waiting()[0]->Object().Position();
    Queue().DebugRemoveVisitor();
    const auto& line = Queue().Waiting();
    EXPECT_EQ(line[0]->IndexInQueue(), 0);
    // Directly after the removal the new first one has index 0, while the next still has his old
    // 2. The step forward passes down the line with a delay, and three seconds later the fourth
    // has caught up.
    EXPECT_EQ(line[1]->IndexInQueue(), 2);
    Play(3);
    EXPECT_EQ(line[3]->IndexInQueue(), 3);
    EXPECT_LT(Distance(line[0]->Object().Position(), front), 0.4f);
}

TEST_F(VisitorTest, ALineLongerThanItsPointsSharesTheLast) {
    Queue().MaxQueue = 20;
    FillQueue();
    const std::vector<Vec3> places = Queue().PointsBuilder.BuildQueuePoints();
    const auto& line = Queue().Waiting();
    ASSERT_EQ(line.size(), 20u);
    ASSERT_LT(places.size(), line.size());
    for (std::size_t index = 0; index < line.size(); ++index) {
        SCOPED_TRACE(index);
        const Visitor& visitor = *line[index];
        EXPECT_EQ(visitor.IndexInQueue(), static_cast<int>(index));
        // Visitors beyond the last point all get that point: with ten places, index 12 is sent to
        // place 9.
        const Vec3& place = places[std::min(index, places.size() - 1)];
        EXPECT_LT(Distance(visitor.Movement->Agent->Destination(), place), 0.01f);
    }
    for (std::size_t index = places.size(); index < line.size(); ++index) {
        const Vec3 standing = line[index]->Object().Position();
        // So many cannot stand on one spot, so for these it is enough to be nearer to the end of
        // the line than to its front.
        EXPECT_LT(Distance(standing, places.back()), Distance(standing, places.front())) << index;
    }
    EXPECT_LT(Distance(line[0]->Object().Position(), places.front()), 0.4f);
}

TEST_F(VisitorTest, TheTakeBarDrainsWhenTheCarrierStepsAwayAndThenResumes) {
    FillQueue();
    Visitor& visitor = *Queue().Waiting()[0];
    StandAtQueue();
    ASSERT_TRUE(PlayUntil([&] { return visitor.ProgressBar->CurrentProgress() > 0.5f; }));
    PutHeroAt(OpenFloor);
    Play(0.3);
    EXPECT_GT(visitor.ProgressBar->CurrentProgress(), 0);
    // After 0.3 seconds away the bar has dropped below half but is not empty. Coming back has to
    // go on from what is left.
    EXPECT_LT(visitor.ProgressBar->CurrentProgress(), 0.5f);
    StandAtQueue();
    ASSERT_TRUE(PlayUntil([&] { return visitor.IsOnArms(); }, 1));
    EXPECT_EQ(visitor.IndexInQueue(), Visitor::NotQueued);
    // A visitor who is already carried refuses to be taken a second time.
    EXPECT_FALSE(visitor.TryGoOnHero());
}

TEST_F(VisitorTest, EveryBanknoteReachesThePileEvenIfTheVisitorLeavesFirst) {
    Visitor& visitor = NewVisitor();
    MoneyStuck& pile = *Room(0).MoneyStuck;
    visitor.DropMoney(9, 0.7f, pile);
    Play(1);
    // The visitor goes back to the pool a second after he began to drop money. All nine notes must
    // still arrive, so their flight may not depend on him.
    visitor.Release();
    Play(3);
    EXPECT_EQ(pile.PointsContainer->GetAllInChildren<MoneyProps>().size(), 9u);
}

TEST_F(VisitorTest, NothingOfOneVisitActsOnTheNext) {
    // Keeps the line from drawing on the pool, so that the test alone decides who is taken from
    // it.
    Queue().IsSpawnEnable = false;
    Visitor& visitor = NewVisitor();
    const float walkingSpeed = visitor.Movement->Agent->Speed;
    int staleCalls = 0;
    const auto count = [&] { ++staleCalls; };
    auto& present = SceneObject::Create("Present").Add<StackItem>();
    present.ID = StackItemId::Present;
    // Refs turn false when their objects are destroyed, which is how the test sees that the
    // present and the mask did not outlive the visit.
    const Ref<SceneObject> belongings[]{present.Object(), visitor.MaskPoint->AddChild("Mask")};
    visitor.Inv->TryTakeStackItem(present);
    visitor.OnStandUpEvent.Add(this, count);
    visitor.PissYourself({this, count});
    visitor.SetAnimationPreset(VisitorPreset::SpineGoBack);
    visitor.SetSpeedModifier(4);
    // From here the visitor is following, frightened, sped up and fainted all at once, with
    // callbacks waiting, when he is released.
    visitor.FollowAt(TheHero().Object(), 1, {this, count});
    visitor.Faint();
    visitor.Release();

    Reuse(visitor);
    Play(2);
    EXPECT_LT(Distance(visitor.Object().Position(), OpenFloor), 1);
    // Had the faint survived, the hero standing here would start a revival and lock the input.
    PutHeroAt(visitor.Object().Position());
    Play(0.5);
    // Raises the stand-up event by hand, so that a subscriber left from the earlier visit would be
    // counted.
    visitor.AnimationEventsHolder->OnStandUp();
    EXPECT_EQ(staleCalls, 0);
    EXPECT_FALSE(IsInputLocked());
    EXPECT_FALSE(belongings[0] || belongings[1]);
    EXPECT_EQ(visitor.Movement->Agent->Speed, walkingSpeed);
    EXPECT_EQ(visitor.AnimationHandler->Animator->StateName(), "idle");
    EXPECT_FALSE(visitor.AnimationHandler->Animator->GetBool("spine-go-back"));
    EXPECT_TRUE(visitor.EyeSwitcher->DefaultEyes->IsActiveSelf());
}

TEST_F(VisitorTest, AJourneyNeitherLosesAVisitorNorHandsOneOutTwice) {
    FillQueue();
    LoadOnto(*TheHero().Inv);
    // Visitors are now in three places: in the line, in the hero's hands and in the arms of
    // another visitor. Each of them has to be collected on the journey.
    LoadOnto(*NewVisitor().Inv);
    Queue().MaxQueue = 100;
    Queue().MinSpawnDelay = Queue().DefaultSpawnDelay = 0;
    Queue().IsSpawnEnable = true;
    TravelTo("Location2");

    EXPECT_TRUE(TheHero().Inv->IsEmpty());
    // Every visitor found after the journey stands in the new line, so none was left over from the
    // old location.
    EXPECT_EQ(std::ssize(Scenes::FindAll<Visitor>()), Queue().QueueLenght());
    std::set<Visitor*> handedOut(Queue().Waiting().begin(), Queue().Waiting().end());
    // insert reports false for a pointer already in the set, so a visitor who is waiting or was
    // just handed out would be noticed if the pool gave him out again.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(handedOut.insert(&NewVisitor()).second);
}

TEST_F(VisitorTest, StandsUpOnceAfterAPanickyRunHoweverShort) {
    // With 0 frames the preset is set and taken back before the animator has run at all, and even
    // then he must stand up exactly once.
    for (const int frames : {0, 60}) {
        Visitor& visitor = NewVisitor();
        int standUps = 0;
        visitor.OnStandUpEvent.Add(this, [&] { ++standUps; });
        visitor.SetAnimationPreset(VisitorPreset::ScaryRun);
        Frames(frames);
        visitor.SetAnimationPreset(VisitorPreset::Default);
        Play(4);
        EXPECT_EQ(standUps, 1) << frames;
        visitor.Release();
    }
}

TEST_F(VisitorTest, ShootingAgainRestartsTheIntervalAndStoppingEndsIt) {
    StartGame({"Location3/Gallery"});
    TravelTo("Location3");
    Gun& gun = *Scenes::Find<Gun>();
    // Turns the rotation into a direction, so that a recoil can be measured as the distance
    // between two points.
    const Vec3 atRest = gun.Model->LocalRotation() * Axes::Right;
    const auto recoils = [&] { return Distance(gun.Model->LocalRotation() * Axes::Right, atRest) > 0.02f; };
    Visitor& visitor = NewVisitor(Location().HallPoint->Position());
    visitor.StartShooting(gun);
    Play(1.5);
    visitor.StartShooting(gun);
    // The second call must start the interval anew, with a shot between 1.7 and 2.4 seconds after
    // it. Had the first interval gone on, that shot would have come 0.2 to 0.9 seconds after the
    // second call and failed here.
    EXPECT_FALSE(PlayUntil(recoils, 1.7));
    EXPECT_TRUE(PlayUntil(recoils, 0.7));
    visitor.StopShooting();
    // Lets a recoil still in progress come to rest before watching for new ones.
    Play(0.5);
    EXPECT_FALSE(PlayUntil(recoils, 5));
}

TEST_F(VisitorTest, ARevivalHoldsTheInputForItsBarAndEndsWithStandingUp) {
    Visitor& visitor = NewVisitor();
    bool hasStoodUp = false;
    visitor.OnStandUpEvent.Add(this, [&] { hasStoodUp = true; });
    visitor.Faint();
    Play(5);
    EXPECT_FALSE(hasStoodUp);
    PutHeroAt(OpenFloor - Axes::Right);
    // The lock is still on after 1.4 seconds and gone by 1.65, while standing up may take up to
    // two seconds more.
    Play(1.4);
    EXPECT_TRUE(IsInputLocked());
    Play(0.25);
    EXPECT_FALSE(IsInputLocked());
    EXPECT_TRUE(PlayUntil([&] { return hasStoodUp; }, 2));
}

TEST_F(VisitorTest, ARevivalThatIsCutShortLetsTheHeroGo) {
    Visitor& visitor = NewVisitor();
    visitor.Faint();
    PutHeroAt(OpenFloor);
    ASSERT_TRUE(PlayUntil([] { return IsInputLocked(); }, 1));
    // Returns the visitor to the pool in the middle of the revival. The lock has to go with him,
    // as nobody is left to stand up and end it.
    visitor.Release();
    Frames(2);
    EXPECT_FALSE(IsInputLocked());
}

}  // namespace
}  // namespace Gameplay
