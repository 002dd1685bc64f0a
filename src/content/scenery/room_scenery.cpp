/*
 * Draws the inside of a room for a theme, from the design that `SceneryOf` looks up. The design
 * supplies colours, an emblem and functions for its floor, rug, furniture and trinket, while the
 * code here decides where they go and how they are lit. `BackWall`, `SideWalls` and `FrontWalls`
 * return pens set against the walls, so the drawing functions can work in wall coordinates. Flat
 * pieces on the floor are kept apart by layer numbers, which the body and the dressings share: the
 * floor is on 0, the rug on 3, the border on 7 and the emblems on 8.
 */
#include <algorithm>
#include <cmath>

#include "content/scenery/designs.h"
#include "content/scenery/props.h"
#include "content/scenery/scenery.h"
#include "engine/rendering/model.h"

namespace Content::Scenery {
namespace {

/// From the room's middle to the faces of its walls.
constexpr float HalfWidth = (RoomLayout::Width - WallPlan::Thickness) / 2 - 0.02f;
// The extra 0.02 keeps paper and furniture just inside the bare walls, which are a separate model,
// so that the surfaces don't share a plane.
constexpr float HalfDepth = (RoomLayout::Depth - WallPlan::Thickness) / 2 - 0.02f;
constexpr float FrontWallLength = 2.8f;
constexpr float WainscotHeight = 0.7f;
// Shared by `Body` and `FirstDressing`, so that the ring of emblems stays centred on the rug.
const Vec2 RugPlace{0, 3.3};

/// In the order of `RoomTheme`.
constexpr std::array RoomDesigns{Nursery, Library,    Kitchen, Ballroom, Tomb,     Catacomb,
                                 Mirrors, Laboratory, BigTop,  Gallery,  Sideshow, Funfair};

// A room is lit like a stage: the set stays in half light, so that exhibits and visitors stand out against it.

Color RoomLight(const Vec3& point) {
    const Vec3 fromMiddle = glm::abs(point - RoomLayout::Middle);
    const float toWall = std::min(HalfWidth - fromMiddle.x, RoomLayout::Depth - 0.6f - point.z);
    const float light = 0.6f * Clamp01(toWall / 1.4f) + 0.4f * Clamp01(1.25f - Length(fromMiddle) / 5);
    return Lerp(Color{0.36, 0.32, 0.52}, Color{0.86, 0.84, 0.9}, light);
}

Color RugLight(const Vec3&) {
    return {0.72, 0.7, 0.8};
}

Color WallLight(const Vec3& point) {
    // The side walls are divided by the back wall's height too, so that equal heights are equally
    // bright all round the room.
    return Lerp(Color{0.42, 0.38, 0.6}, Color{0.8, 0.76, 0.92}, point.y / BackWallHeight);
}

MeshBuilder BackWall(Pen pen) {
    return pen.At(RoomLayout::Middle + Vec3(0, 0, HalfDepth));
}

MeshBuilder SideWalls(Pen pen) {
    // The turn makes the wall's front face into the room and its x axis run along the room's
    // depth. `Both` comes before the move, so the copy lands on the opposite wall.
    return pen.Both().At(RoomLayout::Middle + Vec3(HalfWidth, 0, 0), {0, 90, 0});
}

/// The top of their outer faces. Nothing stands on them, for it would hide the pay spots behind.
MeshBuilder FrontWalls(Pen pen) {
    // The middle of the wall between the doorway's edge at DoorWidth / 2 and the corner at Width /
    // 2 is a quarter of their sum.
    return pen.Both().At({(RoomLayout::Width + RoomLayout::DoorWidth) / 4, FrontWallHeight + CopingHeight, -0.34});
}

void PaperWall(Pen wall, float halfLength, float height, const RoomDesign& design) {
    Pave(wall, {{-halfLength, WainscotHeight}, {halfLength, height}}, design.Wallpaper);
    Pave(wall, {{-halfLength, 0}, {halfLength, WainscotHeight}}, {.Size{0.8, 1}, .Shades{design.Wainscot}});
    // Four rails, each half of `halfLength` long, meet end to end. For a `halfLength` of 4 they
    // are centred on -3, -1, 1 and 3.
    wall.Row(4, {halfLength / 2, 0, 0})
        .Box({0, WainscotHeight, 0}, {halfLength / 2, 0.09, 0.12}, Lerp(design.Wainscot, Bone, 0.35f));
}

void Body(Pen pen, const RoomDesign& design) {
    design.Rug(OnFloor(pen.Lit(RugLight), RugPlace, 3));
    design.Floor(OnFloor(pen.Lit(RoomLight), {0, RoomLayout::Middle.z}, 0));
    const MeshBuilder walls = pen.Lit(WallLight);
    PaperWall(BackWall(walls), HalfWidth, BackWallHeight, design);
    PaperWall(SideWalls(walls), HalfDepth, SideWallHeight, design);
    // Two layers in front of the wall, so that flat furniture isn't lost in the wallpaper.
    design.Furniture(Over(BackWall(walls), 2));
    design.Trinket(pen.Lit(RugLight).Both().At({4.25, 0, 5.4}, {0, 25, 0}, 0.9));
    pen.Box({0, 0, 0}, {RoomLayout::DoorWidth, 0.06, WallPlan::Thickness}, design.Wainscot.Shaded(0.7f));
}

void FirstDressing(Pen pen, const RoomDesign& design) {
    const MeshBuilder wallTop = BackWall(pen).At({0, BackWallHeight, 0});
    wallTop.Both().Rod({HalfWidth - 0.4, 0, 0}, {HalfWidth - 0.4, 0.8, 0}, 0.05f, Gold);
    // The width matches the distance between the two poles, so the cord ends at them. Change the
    // inset of 0.4 in both places.
    Bunting(wallTop.At({0, 0.75, 0}), 2 * (HalfWidth - 0.4f), design.Festive);
    Bunting(FrontWalls(pen), FrontWallLength, design.Festive);
    Round(pen.Lit(RugLight).At({RugPlace.x, 0, RugPlace.y}), 12, [&](Pen spoke, int i) {
        // Only x and z are scaled. Scaling y by 0.55 as well would squash layer 8 down to the
        // height of layer 4.4, below the border that the second dressing adds.
        OnFloor(spoke.At({0, 0, 2.6}, {}, {0.55, 1, 0.55}), {}, 8).Decal({}, design.Emblem, Cycle(design.Festive, i));
    });
}

void SecondDressing(Pen pen, const RoomDesign& design) {
    // This dressing replaces the first one when shown, so it has to contain it.
    FirstDressing(pen, design);
    Border(OnFloor(pen, {0, RoomLayout::Middle.z}, 7), RoomFloor.Grown(-0.4f), 0.1f, Gold.Shaded(0.8f));
    FairyLights(SideWalls(pen).At({0, SideWallHeight + 0.1, -0.2}), 2 * HalfDepth, design.Festive);
    FairyLights(FrontWalls(pen).At({0, 0.2, -0.05}), FrontWallLength, design.Festive);
    // The pairs stand at 2.6 ± 0.75 on either side, which makes four trinkets.
    design.Trinket(BackWall(pen).Both().Row(2, {1.5, 0, 0}).At({2.6, BackWallHeight + CopingHeight, 0.25}, {}, 1.1));
    const MeshBuilder crest = BackWall(pen).At({0, BackWallHeight + 0.6, -0.3}, {20, 0, 0});
    crest.Slab({}, StarOutline(0.85f, 12, 0.8f), 0.16f, Glowing(Gold, 0.4f))
        .Decal({0, 0, -0.09}, Circle(0.58f), design.Wainscot)
        .Decal({0, 0, -0.1}, design.Emblem, Glowing(Bone))
        .Glow({}, 1.5f, Gold.WithAlpha(0.3f), 0.2f);
}

void DoorLeaf(Pen pen, const RoomDesign& design) {
    constexpr float Width = DoorLeafWidth;
    // The gold tube below repeats the four points of the leaf's upper edge, so the two must change
    // together.
    const Outline leaf{{0.1, 0.15}, {Width, 0.15}, {Width, 1.2}, {0.7 * Width, 1.16}, {0.4 * Width, 1}, {0.1, 0.9}};
    pen.Slab({}, leaf, 0.12f, design.Wainscot)
        .Tube({{0.1, 0.9, 0}, {0.4 * Width, 1, 0}, {0.7 * Width, 1.16, 0}, {Width, 1.2, 0}}, 0.08f, 0.08f, Gold);
    // At 0.15 the emblem is thicker than the leaf's 0.12 and stands out on both faces, as the
    // other leaf is this one turned half round. The z scale stays 1 to keep that thickness.
    pen.At({0.58 * Width, 0.62, 0}, {}, {0.6, 0.6, 1}).Slab({}, design.Emblem, 0.15f, Bone);
}

/// Furniture that has stood under a sheet for a hundred years.
void DustSheet(Pen pen, float height) {
    constexpr Color Linen = Rgb(0x9a92c4);
    pen.Lathe({}, {{0.85, 0}, {0.68, 0.2 * height}, {0.6, 0.7 * height}, {0.4, 0.93 * height}, {0, height}}, Linen, 10)
        .Shadow(1.3f);
    pen.Around(5).Tube({{0.8, 0, 0.1}, {0.6, 0.3 * height, 0.05}, {0.48, 0.75 * height, 0}}, 0.17f, 0.06f, Linen);
}

void Boards(Pen pen) {
    // The first pair gives the list its type. Higher boards sit further forward, at about -0.45
    // and -0.466 for the two that cross, so that their fronts don't share a plane.
    for (const auto& [height, tilt] : {std::pair(0.3f, -3.f), {0.72f, 13.f}, {0.85f, -14.f}}) {
        const MeshBuilder board = pen.At({0, height, -0.36 - height / 8}, {12, 0, tilt});
        board.Block({}, {3.5, 0.34, 0.1}, Pine.Shaded(0.7f + height / 3));
        board.Both().Decal({1.5, 0, -0.055}, Circle(0.05f, 6), Ink);
    }
}

void BoardedUp(Pen pen, const RoomDesign& design) {
    const Color dust = Lerp(Rgb(0x45397a), design.Wainscot, 0.12f);
    Pave(OnFloor(pen.Lit(RoomLight), {0, RoomLayout::Middle.z}, -3), RoomFloor,
         {.Size{2.5, 0.6}, .Shades{dust}, .Stagger = 0.37f, .Wear = 0.12f});
    Boards(pen);
    DustSheet(pen.At({-2.7, 0, 6.4}), 2.3f);
    DustSheet(pen.At({1.8, 0, 6.8}, {0, 10, 0}, {1.9, 1, 0.9}), 1.3f);
    DustSheet(pen.At({3.2, 0, 3}), 1.5f);
    Crate(pen.At({-3.4, 0, 2.4}, {0, 15, 0}, 1.2));
    Crate(pen.At({-2.2, 0, 2}, {0, -20, 0}, 0.85));
    Barrel(pen.At({-3.9, 0, 3.7}));
    const MeshBuilder wall = BackWall(pen);
    Cobweb(wall.Both().At({-HalfWidth, BackWallHeight, -0.05}), 2.2f);
    ArchedWindow(wall.At({0, 1.3, 0}), 1.4f, 1.8f, Iron);
    // Moved back by 0.1, because `Boards` stands clear of its origin to fit a doorway.
    Boards(wall.At({0, 1.6, 0.1}, {}, 0.65));
    pen.LightPool({0, 0, 5}, 2.8f, Blue.WithAlpha(0.2f));
    // `Both` follows the move here, so the ovals are mirrored about the first dust sheet and not
    // about the room. At this height the sheet's front is near z = 5.85, and the ovals at 5.8 lie
    // just before it.
    pen.At({-2.7, 1.75, 5.8}).Both().Decal({0.17, 0, 0}, Oval(0.16f, 0.26f, 8), Glowing(Lemon));
}

}  // namespace
}  // namespace Content::Scenery

namespace Content {

RoomScenery SceneryOf(RoomTheme theme) {
    using namespace Scenery;
    // The theme's value is used as the index, so a new theme needs its design at the same position
    // in `RoomDesigns`.
    const auto design = RoomDesigns[static_cast<std::size_t>(theme)];
    const auto still = [design](void (*draw)(Pen, const RoomDesign&)) {
        return Model::SeenFrom(Scenery::ViewDirection, [=](Pen pen) { draw(pen, design()); });
    };
    // The still models are built for one view direction. The leaf swings and is also used turned
    // round, so it is built without one.
    return {.BoardedUp = still(BoardedUp),
            .Body = still(Body),
            .Dressings = {still(FirstDressing), still(SecondDressing)},
            .DoorLeaf = Model::Of([design](Pen pen) { DoorLeaf(pen, design()); })};
}

}  // namespace Content
