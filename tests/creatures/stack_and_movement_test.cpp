/*
 * Tests two building blocks on bare scenes, without the shipped game: the stack that carries items
 * and the movement that walks an agent over a navigation mesh. The stack tests hand items over and
 * follow their flight, their lag and their slide into freed slots. The movement tests count how
 * often the arrival callbacks fire when moves are replaced, stopped, chained or aimed at a moving
 * target. A last test lays out the points of the visitors' queue.
 */
#include "creatures/movement/base_movement.h"
#include "creatures/stacking/stack_inventory.h"
#include "creatures/visitors/visitor_queue.h"
#include "engine/navigation/nav_agent.h"
#include "support/run_test.h"

namespace Gameplay {
namespace {

class StackTest : public Testing::RunTest {
protected:
    StackTest() {
        Stack.PermittedIds = {StackItemId::Visitor, StackItemId::Present};
        Stack.MaxStackItems = 3;
        Stack.StackItemSize = Vec3(1);
        Stack.Container = Stack.Object();
    }

    static StackItem& NewItem(StackItemId id) {
        // Four units from the carrier, so that a taken item has a real way to fly.
        auto& item = SceneObject::Create("Item").SetPosition({4, 0, 0}).Add<StackItem>();
        item.ID = id;
        return item;
    }

    StackInventory& Stack = SceneObject::Create("Carrier").Add<StackInventory>();
};

TEST_F(StackTest, RefusesOtherKindsAndMoreThanItsCapacity) {
    EXPECT_FALSE(Stack.TryTakeStackItem(NewItem(StackItemId::Money)));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Stack.TryTakeStackItem(NewItem(StackItemId::Visitor)));
    EXPECT_FALSE(Stack.TryTakeStackItem(NewItem(StackItemId::Visitor)));
    // Presents are permitted but none is held, so asking for one gives null and leaves the three
    // visitors in place.
    EXPECT_EQ(Stack.TryGetStackItem(StackItemId::Present), nullptr);
    EXPECT_EQ(Stack.Count(), 3);
}

TEST_F(StackTest, ItemsFlyInOnAnArcAndTheHigherOnesLag) {
    StackItem& bottom = NewItem(StackItemId::Visitor);
    StackItem& top = NewItem(StackItemId::Visitor);
    bottom.DurationFlying = -1;
    Stack.TryTakeStackItem(bottom);
    Stack.TryTakeStackItem(top);
    Frames(3);
    EXPECT_EQ(bottom.CurrentState(), PropState::FlyToTarget) << "no flight is shorter than a tenth of a second";
    Frames(12);
    EXPECT_EQ(bottom.CurrentState(), PropState::InTarget);
    // The slot of the second item is at height 1, so a height above 2.5 can come from the arc
    // alone.
    EXPECT_GT(top.Object().Position().y, 2.5f);

    Play(0.5);
    Stack.Object().SetPosition({1, 0, 0});
    Frames();
    EXPECT_FLOAT_EQ(bottom.Object().Position().x, 1);
    // In the frame in which the carrier jumps by 1, the bottom item makes the whole step and the
    // one above it covers about 0.647. The lag is worked out per item, from the bottom up.
    EXPECT_NEAR(top.Object().Position().x, 0.647f, 0.001f);
}

TEST_F(StackTest, ItemsAboveARemovedOneGlideDownASlot) {
    StackItem& present = NewItem(StackItemId::Present);
    StackItem& top = NewItem(StackItemId::Visitor);
    for (StackItem* item : {&NewItem(StackItemId::Visitor), &present, &top}) Stack.TryTakeStackItem(*item);
    Play(1);
    // This takes the present out as well as returning it, leaving a gap at height 1 under the top
    // item.
    EXPECT_EQ(Stack.TryGetStackItem(StackItemId::Present), &present);
    EXPECT_EQ(top.CurrentState(), PropState::InTarget);
    Play(0.5);
    // The top item began in slot 2 and slides to height 1. It already counts as InTarget during
    // the glide.
    EXPECT_NEAR(top.Object().Position().y, 1, 0.001f);

    top.LeaveStack();
    EXPECT_EQ(Stack.Count(), 1);
    // The slots belong to the capacity of 3, not to the content, so they stay when items leave.
    EXPECT_EQ(Stack.Points().size(), 3u);
}

class MovementTest : public Testing::RunTest {
protected:
    MovementTest() {
        // Kept inactive until its floors are set, so that the mesh starts up complete. The agent
        // is added after that, when there is a mesh to stand on.
        SceneObject& floor = Inactive("Floor");
        floor.Add<NavMesh>().Floors = {{{-10, -10}, {10, 10}}};
        floor.SetActive(true);
        Walker.Agent = Walker.Object().Add<NavAgent>();
    }

    Action<> Count(int& arrivals) {
        // The action keeps a reference to the counter, so the counter has to outlive the walk.
        return {this, [&arrivals] { ++arrivals; }};
    }

    BaseMovement& Walker = SceneObject::Create("Walker").Add<BaseMovement>();
};

TEST_F(MovementTest, OnlyAMoveThatIsFinishedReportsAndOnlyOnce) {
    int replaced = 0, stopped = 0, finished = 0;
    Walker.MoveTo({3, 0, 0}, 1, Count(replaced));
    Walker.MoveTo({3, 0, 0}, 1, Count(stopped));
    Walker.StopMove();
    Play(2);
    // The mesh ends at x = 10, so the walk to 40 finishes there and still reports. The half turn
    // then points the walker's forward axis to z = -1.
    Walker.MoveTo({40, 0, 0}, Euler(0, 180, 0), BaseMovement::DefaultDistance, Count(finished));
    Play(6);
    EXPECT_EQ(replaced + stopped, 0);
    EXPECT_EQ(finished, 1) << "a point off the mesh is reached at the mesh's edge";
    EXPECT_NEAR(Walker.Object().Forward().z, -1, 0.01f);
}

TEST_F(MovementTest, AnArrivalMayStartTheNextMove) {
    int arrivals = 0;
    // The second move is set from within the first one's report, so whatever clears the finished
    // move must not wipe out its successor.
    Walker.MoveTo({3, 0, 0}, 1, {this, [&] { Walker.MoveTo({-3, 0, 0}, 1, Count(arrivals)); }});
    Play(5);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MovementTest, FollowsAMovingTargetUntilStopped) {
    int arrivals = 0;
    SceneObject& leader = SceneObject::Create("Leader").SetPosition({8, 0, 0});
    Walker.FollowAt(leader, 1, Count(arrivals));
    Play(0.5);
    leader.SetPosition({0, 0, 6});
    ASSERT_TRUE(PlayUntil([&] { return arrivals == 1; }));
    Walker.StopMove();
    leader.SetPosition({0, 0, -6});
    Play(2);
    // He arrives within 1 of the leader at z = 6, so near 5. Had he kept following, two seconds
    // would have taken him towards -6.
    EXPECT_GT(Walker.Object().Position().z, 4.5f);
}

TEST_F(MovementTest, SpeedModifiersDoNotCompound) {
    const float speed = Walker.Agent->Speed;
    const float acceleration = Walker.Agent->Acceleration;
    Walker.SetSpeedModifier(4);
    Walker.SetSpeedModifier(2);
    // Each modifier applies to the original values: 4 followed by 2 gives twice the speed, not
    // eight times.
    EXPECT_FLOAT_EQ(Walker.Agent->Speed, 2 * speed);
    EXPECT_FLOAT_EQ(Walker.Agent->Acceleration, 2 * acceleration);
}

TEST_F(MovementTest, QueuePointsTakeWholeStepsAlongTheMarkers) {
    SceneObject& path = SceneObject::Create("Path");
    const VisitorsQueuePointsBuilder builder{.PointsContainer = path};
    path.AddChild("Front", {0, 0, 0});
    EXPECT_EQ(builder.BuildQueuePoints().size(), 1u);
    path.AddChild("Corner", {5, 0, 0});
    path.AddChild("End", {4, 0, 4});
    // Steps of 2 from the front give x = 0, 2 and 4, and the last unit before the corner is too
    // short for another. The next leg is measured from the point at 4, not from the corner, and so
    // runs straight along z. No point is placed on the end marker itself.
    EXPECT_EQ(builder.BuildQueuePoints(), (std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 2}}));
}

}  // namespace
}  // namespace Gameplay
