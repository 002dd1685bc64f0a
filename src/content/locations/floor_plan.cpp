/*
 * Reads the plan of a location from JSON and derives its geometry: walls, floors, obstacles and
 * gates. Points, areas and themes are checked while they are read, and rules that span several
 * fields once the plan is complete. Nothing derived is stored, so each query works from the plan's
 * current points. Areas are flat: their x is the world's x and their y the world's z, which grows
 * northwards. The hall walls come from the indoor test and the gates, and the obstacles build on
 * those walls.
 */
#include "content/locations/floor_plan.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/json.h"

namespace Content {
namespace {

constexpr float GridStep = 0.5f;
constexpr float FarthestCoordinate = 100;
constexpr float HalfWall = WallPlan::Thickness / 2;

// A name's index is cast straight to the enum, so both lists must keep the order of LocationTheme
// and RoomTheme: "tomb" at index 4 becomes RoomTheme::Tomb. A theme added or moved in one place
// has to be changed in the other.
constexpr std::array LocationThemeNames{"manor", "crypt", "carnival"};
constexpr std::array RoomThemeNames{"nursery", "library",    "kitchen", "ballroom", "tomb",     "catacomb",
                                    "mirrors", "laboratory", "bigtop",  "gallery",  "sideshow", "funfair"};

Vec2 Flat(const Vec3& point) {
    return {point.x, point.z};
}

template <class Theme>
Theme ReadTheme(const Json& json, const auto& names) {
    const auto found = std::ranges::find(names, json.Text());
    if (found == names.end()) json.Fail("is not a known theme");
    return static_cast<Theme>(found - names.begin());
}

// The second number of the pair becomes z, and the height is 0. A coordinate of exactly 100 still
// passes.
Vec3 ReadPoint(const Json& json) {
    const Vec2 point = json.Vector2();
    if (std::max(std::abs(point.x), std::abs(point.y)) > FarthestCoordinate) json.Fail("is too far from the origin");
    return {point.x, 0, point.y};
}

Area ReadArea(const Json& json) {
    const Area area = Area::Between(Flat(ReadPoint(json["From"])), Flat(ReadPoint(json["To"])));
    if (area.Size().x < 1 || area.Size().y < 1) json.Fail("must be at least 1 wide and 1 deep");
    return area;
}

RoomPlan ReadRoom(const Json& json) {
    return {ReadTheme<RoomTheme>(json["Theme"], RoomThemeNames), ReadPoint(json["Door"])};
}

/// The floor behind a door in the middle of its south wall.
Area Behind(const Vec3& door, float width, float depth) {
    // The door gives the middle of the south edge: a door at x 0, z 10 with width 10 and depth 9
    // yields x from -5 to 5 and z from 10 to 19.
    return {{door.x - width / 2, door.z}, {door.x + width / 2, door.z + depth}};
}

Area Across(const Vec3& gate) {
    return Area::Around(Flat(gate), {FloorPlan::GateWidth, WallPlan::Thickness});
}

/// The walls round such a floor, with a back wall that is `backDepth` thick towards the inside.
void AddEnclosure(std::vector<Area>& obstacles, const Area& floor, float doorWidth, float backDepth) {
    const auto [west, south] = std::pair(floor.Min.x, floor.Min.y);
    const auto [east, north] = std::pair(floor.Max.x, floor.Max.y);
    // The width left on each side of the door: (10 - 3) / 2 = 3.5 for a room. The front pieces
    // below stop half a wall short of it, because growing them adds that half back; otherwise the
    // doorway would be narrower than `doorWidth`.
    const float jamb = (floor.Size().x - doorWidth) / 2;
    for (const Area& line :
         {Area{{west, south}, {west, north}}, Area{{east, south}, {east, north}},
          Area{{west, north - backDepth + HalfWall}, {east, north}},
          Area{{west, south}, {west + jamb - HalfWall, south}}, Area{{east - jamb + HalfWall, south}, {east, south}}}) {
        obstacles.push_back(line.Grown(HalfWall));
    }
}

/// Walks along one edge of a hall and walls off every stretch that has the open air on its `outward` side.
void AddWallsAlong(std::vector<WallPlan>& walls, const FloorPlan& plan, const WallPlan& edge, const Vec2& outward) {
    const Vec2 step = Normalized(edge.Line.Size()) * GridStep;
    // Starts false for every edge, so a piece is never joined to one from an earlier edge, and
    // walls.back() below is always a piece of this edge.
    bool continues = false;
    // Rounding absorbs floating-point error: an edge of 10 gives 20 steps. An edge off the
    // half-unit grid would end up to a quarter unit short or long.
    for (int i = 0; i < RoundToInt(Length(edge.Line.Size()) / GridStep); ++i) {
        const Vec2 from = edge.Line.Min + step * static_cast<float>(i);
        const Vec2 middle = from + step / 2.f;
        // Tests the middle of the step, a quarter unit outwards, so that corners on the grid never
        // fall on the tested point. A neighbouring hall, room or elevator there means no wall;
        // rooms and the elevator bring their own front walls in Obstacles. Gates are tested on the
        // line itself: one at x 5 leaves out the six steps from 3.5 to 6.5.
        const bool isWalled = !plan.IsIndoors(middle + outward * GridStep / 2.f) &&
                              std::ranges::none_of(plan.Gates(), [&](Area gate) { return gate.Contains(middle); });
        // A new piece starts with no length, and the next line stretches it by one step at a time
        // for as long as the wall goes on.
        if (isWalled && !continues) walls.push_back({edge.Type, {from, from}});
        if (isWalled) walls.back().Line.Max = from + step;
        continues = isWalled;
    }
}

}  // namespace

Area RoomPlan::Floor() const {
    return Behind(Door, RoomLayout::Width, RoomLayout::Depth);
}

FloorPlan FloorPlan::Load(std::string_view locationId) {
    const Json json = Json::Load(fmt::format("floor_plans/{}", locationId));
    // Designated initialisers must follow the order in which the fields are declared, and they are
    // evaluated in that order, so a new field needs the same place in both.
    FloorPlan plan{
        .Theme = ReadTheme<LocationTheme>(json["Theme"], LocationThemeNames),
        .Halls = json["Halls"].List(ReadArea),
        .Rooms = json["Rooms"].List(ReadRoom),
        .Elevator = ReadPoint(json["Elevator"]),
        .Entrance = ReadPoint(json["Entrance"]),
        .Exit = ReadPoint(json["Exit"]),
        .QueueFront = ReadPoint(json["QueueFront"]),
        .HeroStart = ReadPoint(json["HeroStart"]),
        .StartMoney = ReadPoint(json["StartMoney"]),
        .TravelSpot = ReadPoint(json["TravelSpot"]),
        .EmployeeBreak = ReadPoint(json["EmployeeBreak"]),
        .EmployeeSpots = json["EmployeeSpots"].List(ReadPoint),
        .ImprovementSpots = json["ImprovementSpots"].List(ReadPoint),
        .RewardSpots = json["RewardSpots"].List(ReadPoint),
        .Carpets = json["Carpets"].List(ReadArea),
        .Ornaments = json["Ornaments"].List(ReadPoint),
        .Centrepieces = json["Centrepieces"].List(ReadPoint),
    };
    if (plan.Halls.empty()) json["Halls"].Fail("needs at least one hall");
    // Ropes() draws a straight line from the entrance to 1.5 short of the queue's front. Equal x
    // values keep that line without width, and the distance of 4 leaves ropes at least 2.5 long
    // before they are grown.
    if (plan.QueueFront.x != plan.Entrance.x || plan.QueueFront.z < plan.Entrance.z + 4) {
        json["QueueFront"].Fail("must be at least 4 straight north of the entrance");
    }
    return plan;
}

Vec3 FloorPlan::EndOfPath(const Vec3& gate) {
    // One unit inside the far edge, so the point still lies on the path: for a gate at z 0 the
    // path covers -12 to 0 and this gives -11.
    return gate - Axes::Forward * (PathLength - 1);
}

Area FloorPlan::PathFrom(const Vec3& gate) {
    return Behind(gate - Axes::Forward * PathLength, GateWidth, PathLength);
}

Area FloorPlan::ElevatorFloor() const {
    return Behind(Elevator, ElevatorWidth, ElevatorDepth);
}

bool FloorPlan::IsIndoors(const Vec2& point) const {
    // The paths do not count as indoors, so a hall edge beside one is walled like any other and
    // only the gates open it.
    return ElevatorFloor().Contains(point) ||
           std::ranges::any_of(Halls, [&](const Area& hall) { return hall.Contains(point); }) ||
           std::ranges::any_of(Rooms, [&](const RoomPlan& room) { return room.Floor().Contains(point); });
}

std::vector<WallPlan> FloorPlan::HallWalls() const {
    using enum WallPlan::Kind;
    std::vector<WallPlan> walls;
    for (const Area& hall : Halls) {
        const Vec2 southEast(hall.Max.x, hall.Min.y);
        const Vec2 northWest(hall.Min.x, hall.Max.y);
        // Where halls touch or overlap, the point tested beyond the shared edge lies in the other
        // hall, so no wall is left between them.
        AddWallsAlong(walls, *this, {Front, {hall.Min, southEast}}, {0, -1});
        AddWallsAlong(walls, *this, {Back, {northWest, hall.Max}}, {0, 1});
        AddWallsAlong(walls, *this, {Side, {hall.Min, northWest}}, {-1, 0});
        AddWallsAlong(walls, *this, {Side, {southEast, hall.Max}}, {1, 0});
    }
    return walls;
}

std::array<Area, 2> FloorPlan::Ropes() const {
    // The first in the queue stands clear of the ropes, where the hero can reach them from any side.
    const Area line = Area{Flat(Entrance), Flat(QueueFront) - Vec2(0, 1.5f)}.Grown(0.1f);
    return {line.Moved({-GateWidth / 2, 0}), line.Moved({GateWidth / 2, 0})};
}

std::vector<Area> FloorPlan::Floors() const {
    std::vector<Area> floors = Halls;
    for (const RoomPlan& room : Rooms) floors.push_back(room.Floor());
    floors.insert(floors.end(), {ElevatorFloor(), PathFrom(Entrance), PathFrom(Exit)});
    return floors;
}

std::vector<Area> FloorPlan::Obstacles() const {
    std::vector<Area> obstacles;
    for (const WallPlan& wall : HallWalls()) obstacles.push_back(wall.Line.Grown(HalfWall));
    for (const RoomPlan& room : Rooms) {
        AddEnclosure(obstacles, room.Floor(), RoomLayout::DoorWidth, RoomLayout::FurnitureDepth);
    }
    // Half a wall as the back depth gives the elevator an ordinary back wall, with no strip taken
    // from its floor.
    AddEnclosure(obstacles, ElevatorFloor(), ElevatorDoorWidth, HalfWall);
    for (const Area& rope : Ropes()) obstacles.push_back(rope);
    for (const Vec3& ornament : Ornaments) obstacles.push_back(Area::Around(Flat(ornament), Vec2(0.9f)));
    for (const Vec3& centrepiece : Centrepieces) obstacles.push_back(Area::Around(Flat(centrepiece), Vec2(2.8f)));
    // The table is 0.6 deep and centred 1.3 south of the break point, which leaves one unit free
    // between them.
    obstacles.push_back(Area::Around(Flat(EmployeeBreak) - Vec2(0, TeaTableAhead), {1.4f, 0.6f}));
    return obstacles;
}

std::array<Area, 2> FloorPlan::Gates() const {
    // HallWalls cuts its gaps from these same areas, so a change to their width moves the openings
    // and the hero's barriers together.
    return {Across(Entrance), Across(Exit)};
}

}  // namespace Content
