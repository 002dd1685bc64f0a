/*
 * Turns a floor plan into the fixed scenery of a location, and adds the moving elevator doors and
 * the barrier as models of their own. `Landscaper` looks up the theme's design and works out
 * floors, obstacles and lamps once; its steps then read these to place props, lay surfaces and
 * tint them. Indoor surfaces take their light from `HallPen`, the garden from `NightPen`, which
 * fades it into the sky. Flat things are kept apart by layer numbers: the ground at -8, floors at
 * 0, litter just above and carpets from 4 to 7. Areas are flat, so their y is the world's z.
 */
#include <algorithm>
#include <cmath>

#include "content/scenery/props.h"
#include "content/scenery/scenery.h"
#include "content/scenery/walls.h"
#include "engine/rendering/model.h"

namespace Content::Scenery {
namespace {

/// How far the grounds reach from the walls before the night swallows them.
constexpr float GroundsReach = 14;

// The theme's number picks the function, so the list must keep the order of `LocationTheme` and
// grow with it; nothing checks the index. The design is built anew on each call.
LocationDesign DesignOf(LocationTheme theme) {
    return std::array{Manor, Crypt, Carnival}[static_cast<std::size_t>(theme)]();
}

// Clamping the point to an area gives the area's nearest point, so the distance is 0 inside. For
// an area from (0, 0) to (10, 10), the point (13, 14) clamps to (10, 10) and is 5 away. The result
// is capped at `GroundsReach`, which is also the answer for an empty list.
float DistanceTo(const std::vector<Area>& areas, const Vec2& point) {
    float nearest = GroundsReach;
    for (const Area& area : areas) nearest = std::min(nearest, Distance(glm::clamp(point, area.Min, area.Max), point));
    return nearest;
}

// Needs at least one area, as it starts from the first.
Area Surrounding(const std::vector<Area>& areas) {
    Area all = areas.front();
    for (const Area& area : areas) all = {glm::min(all.Min, area.Min), glm::max(all.Max, area.Max)};
    return all;
}

// Cells start at the area's minimum, and the last in a row or column is cut to fit: a width of 5
// with size 2 gives 2, 2 and 1. An area without extent gets no visit.
void ForEachCell(const Area& area, float size, FunctionRef<void(const Area&)> visit) {
    for (float z = area.Min.y; z < area.Max.y; z += size) {
        for (float x = area.Min.x; x < area.Max.x; x += size) visit({{x, z}, glm::min(Vec2(x, z) + size, area.Max)});
    }
}

/// Draws all of one location that never changes. What lies on top is drawn first, which spares the pixels below it.
class Landscaper {
public:
    // Keeps a reference to the plan, which must outlive this object.
    Landscaper(Pen pen, const FloorPlan& plan)
        : _pen(pen),
          _plan(plan),
          _design(DesignOf(plan.Theme)),
          _floors(plan.Floors()),
          _obstacles(plan.Obstacles()),
          _lamps(LampPosts(plan)) {}

    // `LayFloors` and `PlantGrounds` draw from the same `_random`, so swapping them, or strewing
    // more litter, rearranges the garden.
    void Draw() {
        BuildWalls(_pen, _plan, _design);
        PlaceAll(_plan.Ornaments, _design.Ornaments);
        PlaceAll(_plan.Centrepieces, _design.Centrepieces);
        RopeOffQueue();
        LayCarpets();
        LayFloors();
        LayPaths();
        PlantGrounds();
        LayGround();
    }

private:
    /// Dusky along the walls and warm round the lamps.
    MeshBuilder HallPen() const {
        return _pen.Lit([this](const Vec3& point) {
            const Vec2 place(point.x, point.z);
            Color light = Lerp(Color{0.62, 0.58, 0.72}, Color::White(), DistanceTo(_obstacles, place) / 2.2f);
            for (const Vec2& lamp : _lamps) {
                // Lamps add up. Each gives 0.42 of its colour at its foot, half of that at 1.8
                // units and nothing from 3.6 on. The alpha of 0 keeps the sum from changing the
                // alpha of the light.
                light = light + _design.Lamplight.WithAlpha(0) * (0.42f * Clamp01(1 - Distance(lamp, place) / 3.6f));
            }
            return light;
        });
    }

    MeshBuilder NightPen() const {
        return _pen.Lit([this](const Vec3& point) {
            const float patches = 1 + 0.1f * std::sin(point.x * 0.9f + std::sin(point.z)) * std::sin(point.z * 0.7f);
            // The light multiplies the colour below it, so dividing by the ground's colour makes
            // the lit ground come out as exactly the night sky. No channel of `Ground` may be 0.
            const Color night{NightSky.R / _design.Ground.R, NightSky.G / _design.Ground.G,
                              NightSky.B / _design.Ground.B};
            const float distance = DistanceTo(_floors, {point.x, point.z});
            // The fade starts 4 units from the floors and is complete at 13, one unit before the
            // ground's reach ends, which hides its ragged edge.
            return Lerp(Color::White().Shaded(patches), night, (distance - 4) / (GroundsReach - 5));
        });
    }

    void PlaceAll(const std::vector<Vec3>& places, const std::vector<Prop>& props) const {
        // Props repeat in order: with four ornaments, the fifth place gets the first one again.
        for (int i = 0; i < std::ssize(places); ++i) Cycle(props, i)(_pen.At(places[i]));
    }

    void RopeOffQueue() const {
        for (const Area& rope : _plan.Ropes()) {
            // A rope area 5.6 long gives 5.6 / 1.8, rounded to 3 spans of (5.6 - 0.2) / 3 = 1.8.
            // The row is shifted by half a span, so that a post stands at the far end of its span
            // and its rope reaches back over it. The area must be long enough for one span.
            const int spans = RoundToInt(rope.Size().y / 1.8f);
            const float span = (rope.Size().y - 0.2f) / spans;
            const MeshBuilder posts =
                _pen.At({rope.Center().x, 0, rope.Center().y + span / 2}).Row(spans, {0, 0, span});
            posts.Lathe({}, {{0.26, 0}, {0.06, 0.14}, {0.05, 0.85}, {0.14, 0.97}, {0.1, 1.09}, {0, 1.13}}, Gold, 8)
                .Tube({{0, 0.85, 0},
                       {0, 0.6, -0.25 * span},
                       {0, 0.52, -0.5 * span},
                       {0, 0.6, -0.75 * span},
                       {0, 0.85, -span}},
                      0.06f, 0.06f, Red)
                .Shadow(0.4f);
        }
        const float length = _plan.QueueFront.z - _plan.Entrance.z;
        const MeshBuilder lane = OnFloor(_pen, {_plan.Entrance.x, _plan.Entrance.z}, 1);
        // For a lane of 10 this paints 5 chevrons around 4.4, from 1.0 to 7.8, and so ends clear
        // of the bullseye, which begins at 10 - 1.1 = 8.9.
        Chevrons(lane.At({0, length / 2 - 0.6, 0}), RoundToInt(length / 2));
        const Color mat = _design.Floor.Shades.front().Shaded(0.62f);
        Bullseye(lane.At({0, length, 0}), 1.1f, {_design.CarpetEdge, mat, mat, mat, mat, mat, mat, mat, mat, mat});
    }

    void Chevrons(Pen pen, int count) const {
        const Color paint = Lerp(_design.Floor.Shades.front(), Bone, 0.25f);
        pen.Row(count, {0, 1.7, 0}).Both().Decal({}, {{0, 0.35}, {0.55, -0.05}, {0.55, -0.35}, {0, 0.05}}, paint);
    }

    /// Edges lie below all the cloth, so carpets that cross are hemmed as one.
    void LayCarpets() const {
        const MeshBuilder floor = OnFloor(HallPen(), {}, 0);
        const auto lay = [&](const Area& area, int layer, Color colour) {
            ForEachCell(area, 1.5f, [&](const Area& cell) {
                Over(floor, layer).Panel({cell.Center(), 0}, cell.Size(), colour);
            });
        };
        for (const Area& carpet : _plan.Carpets) EmbroiderCarpet(Over(floor, 7), carpet);
        for (const Area& carpet : _plan.Carpets) lay(carpet.Grown(-0.3f), 6, _design.Carpet);
        // The three parts overlap by 0.01 to leave no gap: the dark hem covers 0 to 0.17 from the
        // edge, this band 0.16 to 0.31, and the cloth starts at 0.3. Each part is laid for all
        // carpets before the next.
        for (const Area& carpet : _plan.Carpets)
            Border(Over(floor, 5), carpet.Grown(-0.16f), 0.15f, _design.CarpetEdge);
        for (const Area& carpet : _plan.Carpets) Border(Over(floor, 4), carpet, 0.17f, _design.Carpet.Shaded(0.7f));
    }

    // `carpet` must be an element of `_plan.Carpets` itself, not a copy, because its address ends
    // the search through the earlier ones. Where two carpets cross, the earlier one keeps its
    // emblems and the later leaves its own out.
    void EmbroiderCarpet(Pen floor, const Area& carpet) const {
        constexpr float Spacing = 2.4f;
        const bool runsNorth = carpet.Size().y > carpet.Size().x;
        const Vec2 step = runsNorth ? Vec2(0, Spacing) : Vec2(Spacing, 0);
        // Starts 1.2 in from both far edges, which is the middle of a carpet 2.4 wide. Along a
        // length of 10 the emblems land at 8.8, 6.4, 4 and 1.6.
        for (Vec2 place = carpet.Max - Vec2(Spacing / 2); carpet.Grown(-1).Contains(place); place -= step) {
            const bool isOnEarlierCarpet = std::any_of(_plan.Carpets.data(), &carpet, [&](const Area& earlier) {
                return earlier.Grown(0.3f).Contains(place);
            });
            if (!isOnEarlierCarpet) floor.Decal({place, 0}, _design.CarpetEmblem, _design.Carpet.Shaded(0.76f));
        }
    }

    void LayFloors() {
        const MeshBuilder floor = OnFloor(HallPen(), {}, 0);
        for (const Area& hall : _plan.Halls) {
            ForEachCell(hall.Grown(-0.8f), 3.4f, [&](const Area& cell) {
                const MeshBuilder pen = Over(floor).At({SomewhereIn(cell), 0}, {0, 0, _random.Range(0, 360)});
                AnyOf(_design.Litter)(pen);
            });
            Pave(floor, hall, _design.Floor);
        }
        Pave(floor, _plan.ElevatorFloor(), {.Size{0.75, 0.75}, .Shades{_design.Carpet, _design.CarpetEdge}});
    }

    void LayPaths() const {
        const Paving cobbles{
            .Size{1, 0.8}, .Shades{Rgb(0x5d5888)}, .Stagger = 0.5f, .Wear = 0.12f, .Joint = 0.1f, .Chip = 0.25f};
        for (const Vec3& gate : {_plan.Entrance, _plan.Exit}) {
            Pave(OnFloor(_pen, {}, 0), FloorPlan::PathFrom(gate), cobbles);
        }
    }

    void PlantGrounds() {
        ForEachCell(Surrounding(_floors).Grown(GroundsReach), 3, [&](const Area& cell) {
            const Vec2 place = SomewhereIn(cell.Grown(-0.6f));
            const float distance = DistanceTo(_floors, place);
            if (distance < 1.3f || distance > GroundsReach - 4 || _random.Value() < 0.25f) return;
            // The viewer looks towards positive z, so a tall prop hides what lies behind it. The
            // spot 3 units further back must therefore be clear of the floors too.
            const bool mayBeTall = distance > 2 && DistanceTo(_floors, place + Vec2(0, 3)) > 1.5f;
            const Prop prop = AnyOf(mayBeTall && _random.Value() < 0.4f ? _design.TallOutdoors : _design.LowOutdoors);
            prop(NightPen().At({place.x, 0, place.y}, {0, _random.Range(-20, 20), 0}, _random.Range(0.85f, 1.2f)));
        });
    }

    void LayGround() const {
        const MeshBuilder ground = OnFloor(NightPen(), {}, -8);
        ForEachCell(Surrounding(_floors).Grown(GroundsReach), 2, [&](const Area& cell) {
            const std::array corners{cell.Min, cell.Max, Vec2(cell.Min.x, cell.Max.y), Vec2(cell.Max.x, cell.Min.y)};
            // A cell that is wholly indoors is hidden by the floor and left out. One that is
            // partly indoors is drawn whole, as its inner part lies below the floor.
            if (std::ranges::all_of(corners, [&](const Vec2& corner) { return _plan.IsIndoors(corner); })) return;
            // Beyond its cap `DistanceTo` returns exactly `GroundsReach`, so this has to stay a
            // strict comparison.
            if (DistanceTo(_floors, cell.Center()) < GroundsReach)
                ground.Panel({cell.Center(), 0}, cell.Size(), _design.Ground);
        });
    }

    // Braces make x draw its random number before y; parentheses would leave that order to the
    // compiler.
    Vec2 SomewhereIn(const Area& area) { return area.Min + area.Size() * Vec2{_random.Value(), _random.Value()}; }
    Prop AnyOf(const std::vector<Prop>& props) { return props[_random.Range(0, static_cast<int>(props.size()))]; }

    MeshBuilder _pen;
    const FloorPlan& _plan;
    LocationDesign _design;
    std::vector<Area> _floors;
    std::vector<Area> _obstacles;
    std::vector<Vec2> _lamps;
    // The fixed seed gives the same plan the same litter and garden each time.
    RandomSource _random{13};
};

}  // namespace
}  // namespace Content::Scenery

namespace Content {

SharedModel LocationScenery(const FloorPlan& plan) {
    // The plan is captured by value, so the copy is there for `Landscaper` to refer to whenever
    // the drawing runs.
    return Model::SeenFrom(Scenery::ViewDirection, [plan](Pen pen) { Scenery::Landscaper(pen, plan).Draw(); });
}

SharedModel ElevatorDoors(LocationTheme theme) {
    return Model::Blending([theme](Pen pen, float shut) {
        constexpr float Width = FloorPlan::ElevatorDoorWidth / 2;
        const Scenery::LocationDesign design = Scenery::DesignOf(theme);
        // The first step puts the origin at the outer edge of the doorway and squeezes x there;
        // the second hangs the leaf inwards from it. An opening leaf thus folds towards its side,
        // down to a tenth of its width, and a shut one reaches the middle.
        const MeshBuilder leaf =
            pen.Both().At({Width, 0, 0}, {}, {Lerp(0.1f, 1.f, shut), 1, 1}).At({-Width / 2, 1.3, 0});
        leaf.Box({}, {Width - 0.03, 2.6, 0.12}, design.Carpet)
            .Decal({0, 0.45, -0.065}, design.CarpetEmblem, Palette::Gold)
            .Row(4, {0.26, 0, 0})
            .Panel({0, -0.65, -0.065}, {0.07, 0.9}, Palette::Gold);
    });
}

SharedModel ElevatorBarrier() {
    return Model::Of([](Pen pen) {
        const MeshBuilder trestle = pen.At({0, 0, -0.55});
        trestle.Both().Block({0.95, 0.45, 0.06}, {0.14, 0.9, 0.2}, Palette::Iron);
        // Seven stripes, an odd number, so both ends of the bar are yellow.
        Scenery::Along(trestle.At({0, 0.72, -0.06}), 7, {0.33, 0, 0}, [](Pen stripe, int i) {
            stripe.Box({}, {0.33, 0.32, 0.1}, i % 2 == 0 ? Palette::Lemon : Palette::Ink);
        });
    });
}

}  // namespace Content
