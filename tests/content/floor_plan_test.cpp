/*
 * Loads three floor plans and checks that their places can be reached on foot, that spots keep
 * clear of one another and of obstacles, and that the scenery stays within its triangle limits.
 * `SpotsOf` gathers the spots for the first two checks. The last test spoils the text of one plan
 * and expects the error to name the place of the fault.
 */
#include "content/locations/floor_plan.h"

#include <gmock/gmock.h>

#include "content/scenery/scenery.h"
#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/rendering/model.h"
#include "support/run_test.h"

namespace Content {
namespace {

const Vec2 SpotSize{2.4, 2};

std::vector<Vec3> SpotsOf(const FloorPlan& plan) {
    using namespace RoomLayout;
    std::vector<Vec3> spots{plan.TravelSpot, plan.StartMoney, plan.HeroStart};
    for (const auto& more : {plan.EmployeeSpots, plan.ImprovementSpots, plan.RewardSpots}) {
        spots.insert(spots.end(), more.begin(), more.end());
    }
    for (const RoomPlan& room : plan.Rooms) {
        for (const Vec3& spot : {BuySpot, MoneyPile, ExhibitsSpot, UpgradeSpot, ActorSpots[0], ActorSpots[1]}) {
            // Room spots are offsets from the door, so the same set serves each room.
            spots.push_back(room.Door + spot);
        }
    }
    return spots;
}

class ShippedPlanTest : public Testing::RunTest, public testing::WithParamInterface<const char*> {
protected:
    const FloorPlan Plan = FloorPlan::Load(GetParam());
};

TEST_P(ShippedPlanTest, EveryPlaceCanBeWalkedToFromTheStreet) {
    // The mesh gets its floors and obstacles while its object is switched off, so both are in
    // place when it goes on.
    SceneObject& floor = Inactive();
    NavMesh& mesh = floor.Add<NavMesh>();
    mesh.Floors = Plan.Floors();
    mesh.Obstacles = Plan.Obstacles();
    floor.SetActive(true);

    std::vector<Vec3> places = SpotsOf(Plan);
    places.insert(places.end(), {Plan.QueueFront, Plan.EmployeeBreak, FloorPlan::EndOfPath(Plan.Exit),
                                 Plan.Elevator + Axes::Forward * 1.5f});
    for (const RoomPlan& room : Plan.Rooms) {
        for (const Vec3& point : RoomLayout::WaitPoints) places.push_back(room.Door + point);
    }
    for (const Vec3& place : places) {
        const std::vector<Vec3> path = mesh.FindPath(FloorPlan::EndOfPath(Plan.Entrance), place);
        ASSERT_FALSE(path.empty());
        // A path that is not empty proves little by itself, so its last point must also lie less
        // than 0.3 from the place.
        EXPECT_LT(Distance(path.back(), place), 0.3f) << place.x << ", " << place.z;
    }
}

TEST_P(ShippedPlanTest, SpotsOverlapNeitherEachOtherNorAnythingSolid) {
    // Starts with the obstacles and gains each spot once it is checked, so a pair of spots is
    // compared once.
    std::vector<Area> taken = Plan.Obstacles();
    for (const Vec3& spot : SpotsOf(Plan)) {
        const Vec2 middle(spot.x, spot.z);
        for (const Area& area : taken) {
            // Growing the other area by a whole spot turns the overlap of two boxes into a test of
            // one point. Two spots 2.4 wide with middles 2.3 apart in x and level in z overlap, as
            // 2.3 is less than (2.4 + 2.4) / 2 = 2.4.
            EXPECT_FALSE(Area::Around(area.Center(), area.Size() + SpotSize).Contains(middle))
                << spot.x << ", " << spot.z;
        }
        taken.push_back(Area::Around(middle, SpotSize));
    }
}

TEST_P(ShippedPlanTest, SceneryStaysWithinItsShareOfTriangles) {
    const auto triangles = [](const SharedModel& model) { return model->Built().Indices.size() / 3; };
    EXPECT_LT(triangles(LocationScenery(Plan)), 50'000u);
    for (const RoomPlan& room : Plan.Rooms) {
        const RoomScenery scenery = SceneryOf(room.Theme);
        EXPECT_LT(triangles(scenery.Body) + triangles(scenery.Dressings.back()), 7'500u);
        EXPECT_LT(triangles(scenery.BoardedUp), 2'500u);
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedPlanTest, testing::Values("Location1", "Location2", "Location3"));

using FloorPlanTest = Testing::RunTest;

TEST_F(FloorPlanTest, AFaultIsNamedByItsPlaceInTheFile) {
    constexpr const char* File = "floor_plans/Location1.json";
    const std::string sound = *Assets::ReadText(File);
    // Each row holds the text to find, its replacement and the place to be named. Moving the old
    // numbers under a new key, `Was`, keeps the JSON well formed.
    const std::array<std::string, 3> faults[] = {
        {R"("nursery")", R"("attic")", "Rooms[0].Theme"},
        {R"("From": [)", R"("From": [1e9, 0], "Was": [)", "Halls[0].From"},
        {R"("QueueFront": [)", R"("QueueFront": [50, 0], "Was": [)", "QueueFront"},
    };
    for (const auto& [from, to, place] : faults) {
        // Changes the first match in a fresh copy, so the faults do not add up. If the text is not
        // found, `replace` throws `std::out_of_range`, so a row cannot pass by testing nothing.
        Assets::Override(File, std::string(sound).replace(sound.find(from), from.size(), to));
        EXPECT_THAT([] { FloorPlan::Load("Location1"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(place)));
    }
}

}  // namespace
}  // namespace Content
