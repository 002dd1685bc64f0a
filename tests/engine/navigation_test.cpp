/*
 * Sends agents across baked floors and checks their way, speed and arrival. Send places an agent
 * and gives it a goal, and AllArrive plays until no agent has a path or the time is up. Losing its
 * path does not prove that an agent got there, so tests also measure the distance left, mostly
 * through Miss.
 */
#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "support/run_test.h"

namespace Engine {
namespace {

const Vec3 South{-6, 0, -6};
const Vec3 North{-6, 0, 6};

/// Two rooms with one narrow door between them, at x = 5.
class NavigationTest : public Testing::RunTest {
protected:
    NavigationTest() { BakeRooms(); }

    static SceneObject& BakeRooms() {
        SceneObject& floor = Inactive("Floor");
        auto& mesh = floor.Add<NavMesh>();
        mesh.Floors = {{{-10, -10}, {10, 10}}};
        // The two walls leave a gap from 4.1 to 5.9, which is 1.8 wide with its middle at 5.
        mesh.Obstacles = {{{-10, -0.25}, {4.1, 0.25}}, {{5.9, -0.25}, {10, 0.25}}};
        floor.SetActive(true);
        return floor;
    }

    NavAgent& Send(const Vec3& from, const Vec3& to) {
        auto& agent = SceneObject::Create("Agent").SetPosition(from).Add<NavAgent>();
        agent.SetDestination(to);
        return *Agents.emplace_back(&agent);
    }

    bool AllArrive(double limitSeconds) {
        return PlayUntil([this] { return std::ranges::none_of(Agents, &NavAgent::HasPath); }, limitSeconds);
    }

    static float Miss(const NavAgent& agent) { return Distance(agent.Object().Position(), agent.Destination()); }

    std::vector<NavAgent*> Agents;
};

TEST_F(NavigationTest, AnAgentWalksThroughTheDoorAtItsSpeed) {
    NavAgent& agent = Send(South, North);
    // Stops at the first moment past the wall's middle line, when the agent must still be within
    // the doorway.
    ASSERT_TRUE(PlayUntil([&] { return agent.Object().Position().z > 0; }));
    EXPECT_NEAR(agent.Object().Position().x, 5, 0.5);
    Play(1);
    EXPECT_NEAR(Length(agent.Velocity()), agent.Speed, 0.1);
    EXPECT_GT(glm::dot(agent.Object().Forward(), Normalized(agent.Velocity())), 0.95f);
    ASSERT_TRUE(AllArrive(4));
    EXPECT_LT(Miss(agent), 0.2f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, AWayLeadsRoundTheThinnestObstacle) {
    SceneObject& floor = Inactive("Roped floor");
    auto& mesh = floor.Add<NavMesh>();
    mesh.Floors = {{{-10, -10}, {10, 10}}};
    mesh.Obstacles = {{{-10, -0.05}, {5, 0.05}}};
    floor.SetActive(true);
    // The rope is 0.1 thick and ends at x = 5, so the first turn must lie beyond that. A path of a
    // single point makes at() throw.
    EXPECT_GT(mesh.FindPath({0, 0, -3}, {0, 0, 3}).at(1).x, 5);
}

TEST_F(NavigationTest, APointOffTheMeshStandsForTheNearestOnIt) {
    const NavAgent& agent = Send({0, 3, -40}, {-50, 0, -5});
    ASSERT_TRUE(AllArrive(6));
    // The goal lies far off the west edge at -10. The nearest place to stand is expected 0.6
    // inside it, at -9.4.
    EXPECT_LT(Distance(agent.Object().Position(), Vec3(-9.4, 0, -5)), 0.5f);
}

TEST_F(NavigationTest, CrowdsDoNotJamInTheDoorOrOnASharedPoint) {
    for (int i = 0; i < 15; ++i) {
        const Vec3 spread(static_cast<float>(i), 0, 0);
        // Fifteen agents share one goal while fifteen others come the opposite way through the
        // same door. They cannot all stand on one point, hence the wide limit of 2.5 below.
        Send(South + spread, North);
        Send(North + spread, South + spread);
    }
    ASSERT_TRUE(AllArrive(25));
    for (const NavAgent* agent : Agents) EXPECT_LT(Miss(*agent), 2.5f);
}

TEST_F(NavigationTest, AnAgentGoesOnFromWhereItIsPutAndOnANewMesh) {
    NavAgent& agent = Send(South, North);
    Play(0.5);
    // Already in the goal's room, 4 short of it. The goal must outlast both this move and the loss
    // of the mesh, as it is not set again.
    agent.Object().SetPosition({-2, 0, 6});
    Play(0.2);
    NavMesh::Current()->Object().DestroyImmediate();
    Play(0.2);
    BakeRooms();
    ASSERT_TRUE(AllArrive(2));
    EXPECT_LT(Miss(agent), 0.2f);
}

TEST_F(NavigationTest, AnAgentThatIsSwitchedOffLetsGoAndFreesItsPlace) {
    NavAgent& agent = Send(South, North);
    // If switching off kept a place taken, 300 of them would pile up here.
    for (int time = 0; time < 300; ++time) {
        agent.SetEnabled(true);
        Frames();
        agent.SetEnabled(false);
    }
    // At a height of 2 a disabled agent must stay put and not be drawn back to the floor.
    agent.Object().SetPosition({0, 2, 0});
    Frames();
    EXPECT_EQ(agent.Object().Position(), Vec3(0, 2, 0));
    EXPECT_FALSE(agent.HasPath());

    agent.SetEnabled(true);
    agent.SetDestination(North);
    ASSERT_TRUE(AllArrive(10));
    EXPECT_LT(Miss(agent), 0.2f);
}

}  // namespace
}  // namespace Engine
