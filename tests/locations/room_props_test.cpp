/*
 * Builds tiny scenes by hand and checks how four room props behave in them. Each test wires a
 * component's public fields, lets simulated time pass with Play where the prop needs it, and reads
 * the result off the scene objects.
 */
#include "locations/rooms/room_props.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/room_upgrades.h"
#include "support/run_test.h"

namespace Testing {
namespace {

using namespace Gameplay;
using RoomProps = RunTest;

TEST_F(RoomProps, AGhostHauntsItsPointsInTurnUntilItIsSwitchedOff) {
    // The root stays inactive until its fields are set, so the spawner first runs with its ghost
    // and points in place.
    SceneObject& root = Inactive();
    auto& spawner = root.Add<GhostSpawner>();
    spawner.Ghost = root.AddChild("Ghost").Add<ParticleSystem>(Emitter{.Burst = 1});
    for (const float x : {1, 2, 3}) spawner.SpawnPoints.emplace_back(root.AddChild("Point", {x, 0, 0}));
    root.SetActive(true);
    Play(0.3);
    // The checks fall at 0.3, 10.3, 20.3 and 30.3 seconds, one for each haunting, and the fourth
    // is back at the first point.
    for (const float x : {1, 2, 3, 1}) {
        EXPECT_EQ(spawner.Ghost->Object().Position().x, x);
        EXPECT_TRUE(spawner.Ghost->IsPlaying());
        Play(10);
    }
    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
    // Lets the burst that is already playing end; a spawner that had resumed would haunt again
    // within the 25 seconds after it.
    Play(2);
    EXPECT_FALSE(PlayUntil([&] { return spawner.Ghost->IsPlaying(); }, 25));
}

TEST_F(RoomProps, TheMeterLightsACubeForEachStepBegunAndItsLampAtTheTop) {
    SceneObject& root = Inactive();
    const auto addOff = [&]() -> SceneObject& {
        SceneObject& object = root.AddChild("Off");
        object.SetActive(false);
        return object;
    };
    auto& meter = root.Add<ScaryMeter>();
    for (int step = 0; step < 5; ++step) {
        meter.ActiveCubes.emplace_back(addOff());
        meter.InactiveCubes.emplace_back(root.AddChild("Unlit"));
    }
    meter.LampEnabled = addOff();
    meter.LampDisabled = root.AddChild("Dark lamp");
    meter.MaxParticle = addOff();
    root.SetActive(true);

    // The values rise and fall on one meter, so cubes must go out as well: 7 lights all five, then
    // 0.3 leaves two. A value beyond either end counts as that end.
    for (const auto& [progress, lit] : {std::pair(0.05f, 0), {0.11f, 1}, {0.61f, 4}, {7, 5}, {0.3f, 2}, {-1, 0}}) {
        meter.SetProgress(progress);
        Play(0.1);
        const auto isOn = [](const SceneObject* cube) { return cube->IsActiveSelf(); };
        EXPECT_EQ(std::ranges::count_if(meter.ActiveCubes, isOn), lit) << progress;
        EXPECT_EQ(std::ranges::count_if(meter.InactiveCubes, isOn), 5 - lit) << progress;
        EXPECT_EQ(meter.LampEnabled->IsActiveSelf(), lit == 5) << progress;
    }
}

TEST_F(RoomProps, DecorationKeepsItsLastLevelWhenThereIsNoHigherOne) {
    SceneObject& root = SceneObject::Create("Room");
    auto& upgrade = root.Add<VisualUpgrade>();
    for (const int level : {1, 2}) upgrade.Upgrades[level] = {root.AddChild("Look")};
    // Level 3 has no entry, so the look of level 2 must stay on instead of leaving the room bare.
    for (const int level : {1, 2, 3}) upgrade.SetVisualLevel(level);
    EXPECT_FALSE(root.Children()[0]->IsActiveSelf());
    EXPECT_TRUE(root.Children()[1]->IsActiveSelf());
}

TEST_F(RoomProps, APileFillsItsGapsFirstAndOverflowsAtItsOrigin) {
    SceneObject& root = SceneObject::Create("Pile").SetPosition({10, 0, 0});
    auto& pile = root.Add<MoneyStuck>();
    pile.PointsContainer = root;
    for (const float y : {1, 2}) root.AddChild("Point", {0, y, 0});
    const auto drop = [&]() -> SceneObject& {
        SceneObject& banknote = SceneObject::Create("Banknote");
        pile.AddBanknote(banknote);
        Play(0.6);
        return banknote;
    };
    SceneObject& first = drop();
    // Points are relative to the pile at x = 10. The first note takes (10, 1, 0), this one (10, 2,
    // 0), and the third finds both taken and lands on the pile itself.
    EXPECT_EQ(drop().Position(), Vec3(10, 2, 0));
    EXPECT_EQ(drop().Position(), Vec3(10, 0, 0));
    // Its point must be free at once, as no frame is played before the next drop.
    first.DestroyImmediate();
    EXPECT_EQ(drop().Position(), Vec3(10, 1, 0));
}

}  // namespace
}  // namespace Testing
