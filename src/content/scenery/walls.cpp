/*
 * Draws the walls, posts and elevator of a floor plan as meshes. BuildWalls passes the hall, the
 * rooms and the elevator shaft to one Mason, which draws a wall at once and notes its two ends in
 * a map shared by all of them. The posts come from that map, so they have to wait until the last
 * wall is in. LampPosts works out separately where lamps belong, and a post turns into a lamp post
 * when its place is in that list. The elevator's front and cabin fittings need no posts and are
 * drawn on their own.
 */
#include "content/scenery/walls.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/scenery/props.h"

namespace Content::Scenery {
namespace {

constexpr float PostWidth = 0.62f;
/// How far a post rises above its wall.
constexpr float PostRise = 0.3f;
constexpr float LampPostHeight = 1.25f;
/// A long wall has a post about this often.
constexpr float PostSpacing = 6;

// Picks by the enumerator's number, so the three heights must stay in the order in which
// WallPlan::Kind declares front, side and back.
float HeightOf(WallPlan::Kind kind) {
    return std::array{FrontWallHeight, SideWallHeight, BackWallHeight}[static_cast<std::size_t>(kind)];
}

/// Puts up walls, and remembers where they end so that each joint gets one post, as tall as its tallest wall.
class Mason {
public:
    Mason(Pen pen, const LocationDesign& design) : _pen(pen), _design(design) {}

    // Works in the wall's own frame, with x along the wall and the origin at its middle on the
    // floor. A side wall runs along z in the plan, hence the quarter turn; the other kinds must
    // run along x.
    void AddWall(const WallPlan& wall) {
        const float length = Length(wall.Line.Size());
        const float height = HeightOf(wall.Type);
        const MeshBuilder pen = PenAt(wall.Line.Center()).At({}, {0, wall.Type == WallPlan::Kind::Side ? 90 : 0, 0});
        // Rounding up keeps a coping stone at 2.5 or shorter: a wall of 6 gives 2.4, so 3 stones
        // of 2 each.
        const int parts = static_cast<int>(std::ceil(length / 2.5f));
        pen.Row(parts, {length / parts, 0, 0})
            .Box({0, height + CopingHeight / 2, 0}, {length / parts, CopingHeight, WallPlan::Thickness + 0.1},
                 _design.Coping);
        // Paves both faces, half a turn apart and each pushed out by half the thickness. The
        // pattern counts from the middle of this wall.
        Pave(pen.Around(2).At({0, 0, -WallPlan::Thickness / 2}), {{-length / 2, 0}, {length / 2, height}},
             _design.Masonry);
        MarkPost(wall.Line.Min, height);
        MarkPost(wall.Line.Max, height);
    }

    /// The same wall in bays between posts.
    void AddLongWall(const WallPlan& wall) {
        // A wall of 20 gives 3.33, so 3 bays of about 6.67. One of 2 would round to no bays and
        // divide by zero, hence the minimum of one.
        const int bays = std::max(1, RoundToInt(Length(wall.Line.Size()) / PostSpacing));
        const Vec2 bay = wall.Line.Size() / static_cast<float>(bays);
        // Neighbouring bays share an end, which MarkPost folds into a single post.
        for (int i = 0; i < bays; ++i)
            AddWall({wall.Type, Area{{}, bay}.Moved(wall.Line.Min + bay * static_cast<float>(i))});
    }

    // Leaves the front, at Min.y, open: AddRoom closes it around a door, and the elevator has its
    // own front.
    void AddBackAndSides(const Area& floor) {
        AddWall({WallPlan::Kind::Back, {{floor.Min.x, floor.Max.y}, floor.Max}});
        for (const float x : {floor.Min.x, floor.Max.x}) {
            AddWall({WallPlan::Kind::Side, {{x, floor.Min.y}, {x, floor.Max.y}}});
        }
    }

    void AddRoom(const RoomPlan& room) {
        const Area floor = room.Floor();
        AddBackAndSides(floor);
        // The two front pieces stop half a door width either side of the door's middle. LampPosts
        // uses the same sum, so their inner ends become the lamp posts.
        AddWall({WallPlan::Kind::Front, {floor.Min, {room.Door.x - RoomLayout::DoorWidth / 2, floor.Min.y}}});
        AddWall({WallPlan::Kind::Front,
                 {{room.Door.x + RoomLayout::DoorWidth / 2, floor.Min.y}, {floor.Max.x, floor.Min.y}}});
    }

    // Goes through the marked wall ends, so a lamp place where no wall ends gets nothing. The keys
    // are rounded to hundredths and compared with the lamp places as they come, so those need to
    // lie on the same grid.
    void AddPosts(const std::vector<Vec2>& lampPosts) const {
        for (const auto& [key, wallHeight] : _posts) {
            const Vec2 place(key.first, key.second);
            const bool hasLamp = std::ranges::find(lampPosts, place) != lampPosts.end();
            // A lamp post has one height whatever its wall; other posts follow theirs, so a wall
            // of 1 gives 1.3. The cap is 0.2 tall around the post's top, which is why the ornament
            // starts 0.1 higher.
            const float height = hasLamp ? LampPostHeight : wallHeight + PostRise;
            const MeshBuilder pen = PenAt(place);
            // No thicker than a side wall, or it would show through the wallpaper.
            pen.Box({0, height / 2, 0}, {WallPlan::Thickness + 0.02, height, PostWidth}, _design.Post)
                .Block({0, height, 0}, {PostWidth, 0.2, PostWidth + 0.1}, _design.Coping.Shaded(1.2f));
            (hasLamp ? _design.Lamp : _design.Finial)(pen.At({0, height + 0.1, 0}));
        }
    }

private:
    MeshBuilder PenAt(const Vec2& place) const { return _pen.At({place.x, 0, place.y}); }

    // Rounding to hundredths makes ends that differ by float error share a key: 2.998 and 3.004
    // both become 3. A new entry starts at 0, so the first wall sets it and only a taller one
    // raises it.
    void MarkPost(const Vec2& place, float wallHeight) {
        constexpr float Grid = 100;
        float& tallest = _posts[{std::round(place.x * Grid) / Grid, std::round(place.y * Grid) / Grid}];
        tallest = std::max(tallest, wallHeight);
    }

    MeshBuilder _pen;
    // Held by reference, so the design must outlive the mason.
    const LocationDesign& _design;
    std::map<std::pair<float, float>, float> _posts;
};

// Both() mirrors the jambs. A jamb is 0.7 wide and centred 0.35 beyond the opening, so it ends
// flush with it, while the gold trim reaches 0.03 into the opening.
void ElevatorFront(Pen pen, const LocationDesign& design) {
    constexpr float Jamb = FloorPlan::ElevatorDoorWidth / 2;
    pen.Both()
        .Box({Jamb + 0.35, 1.3, 0}, {0.7, 2.6, WallPlan::Thickness}, design.Post)
        .Block({Jamb + 0.08, 1.3, -0.1}, {0.22, 2.6, 0.4}, Gold);
    pen.Block({0, 2.72, -0.03}, {FloorPlan::ElevatorWidth - 0.1, 0.34, 0.6}, design.Coping);
    // What follows is placed in the dial's tilted frame. The face, marks and needle sit at -0.105,
    // -0.11 and -0.115, a little in front of one another, so that no two share a plane and
    // flicker.
    const MeshBuilder dial = pen.At({0, 2.88, -0.1}, {15, 0, 0});
    dial.Slab({}, ArchOutline(1.7f, 0.9f), 0.2f, Gold)
        .Decal({0, 0.08, -0.105}, ArchOutline(1.4f, 0.71f), Glowing(Bone, 0.7f));
    for (const float angle : {-60.f, 0.f, 60.f}) {
        dial.At({0, 0.12, -0.11}, {0, 0, angle}).Decal({0, 0.5, 0}, Circle(0.08f, 6), design.Carpet);
    }
    dial.At({0, 0.14, -0.115}, {0, 0, 30}).Decal({}, {{-0.07, 0}, {0.07, 0}, {0, 0.5}}, Ink);
    dial.Glow({0, 0.4, 0}, 1.3f, design.Lamplight.WithAlpha(0.25f));
}

// The frame for the back wall starts 0.06 in front of its inner face, and negative z leads from
// there towards the door.
void ElevatorCabin(Pen pen, const LocationDesign& design) {
    const MeshBuilder back = pen.At({0, 0, FloorPlan::ElevatorDepth - WallPlan::Thickness / 2 - 0.06f});
    Portrait(back.At({0, 2.1, 0}), design.Carpet);
    back.Rod({-1.7, 1.15, -0.08}, {1.7, 1.15, -0.08}, 0.06f, Gold);
    WaxCandle(back.Both().At({1.15, 1.8, -0.12}));
    back.Both().Cylinder({1.15, 1.72, -0.12}, 0.2f, 0.08f, Gold);
    pen.LightPool({0, 0, 0.6}, 2.2f, design.Lamplight.WithAlpha(0.3f));
}

}  // namespace

void BuildWalls(Pen pen, const FloorPlan& plan, const LocationDesign& design) {
    Mason mason(pen, design);
    for (const WallPlan& wall : plan.HallWalls()) mason.AddLongWall(wall);
    for (const RoomPlan& room : plan.Rooms) mason.AddRoom(room);
    mason.AddBackAndSides(plan.ElevatorFloor());
    mason.AddPosts(LampPosts(plan));
    ElevatorFront(pen.At(plan.Elevator), design);
    ElevatorCabin(pen.At(plan.Elevator), design);
}

std::vector<Vec2> LampPosts(const FloorPlan& plan) {
    std::vector<Vec2> posts;
    const auto flank = [&](const Vec3& middle, float width) {
        posts.insert(posts.end(), {{middle.x - width / 2, middle.z}, {middle.x + width / 2, middle.z}});
    };
    for (const RoomPlan& room : plan.Rooms) flank(room.Door, RoomLayout::DoorWidth);
    for (const Vec3& gate : {plan.Entrance, plan.Exit}) flank(gate, FloorPlan::GateWidth);
    return posts;
}

}  // namespace Content::Scenery
