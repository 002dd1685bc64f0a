#pragma once

#include "content/locations/floor_plan.h"
#include "content/scenery/surfaces.h"
#include "content/view.h"

namespace Content::Scenery {

inline constexpr float FrontWallHeight = 0.75f;
inline constexpr float SideWallHeight = 1.5f;
inline constexpr float BackWallHeight = 3.7f;
/// The rail on top of every wall.
inline constexpr float CopingHeight = 0.14f;

/// Scenery is only ever seen from about here.
inline const Vec3 ViewDirection = Euler(CameraPitch, 0, 0) * Axes::Forward;

/// A room's floor, counted from its middle.
inline const Area RoomFloor = Area::Around({}, {RoomLayout::Width, RoomLayout::Depth});

/// What sets one room apart from the others.
struct RoomDesign {
    /// Draws in the xy plane, over `RoomFloor`.
    Prop Floor;
    /// Lies in the open space between the stands.
    Prop Rug;
    Paving Wallpaper;
    /// Along the foot of the walls, and on the door.
    Color Wainscot;
    /// The origin is on the floor, in the middle of the back wall.
    Prop Furniture;
    /// A small thing that stands about in the room, and of which upgrades bring more.
    Prop Trinket;
    /// Painted on the door and, after an upgrade, round the rug. About one unit across.
    Outline Emblem;
    /// For bunting and lights.
    Colours Festive;
};

RoomDesign Nursery();
RoomDesign Library();
RoomDesign Kitchen();
RoomDesign Ballroom();
RoomDesign Tomb();
RoomDesign Catacomb();
RoomDesign Mirrors();
RoomDesign Laboratory();
RoomDesign BigTop();
RoomDesign Gallery();
RoomDesign Sideshow();
RoomDesign Funfair();

/// What sets one location apart from the others.
struct LocationDesign {
    Paving Floor;
    Color Carpet;
    Color CarpetEdge;
    /// Repeated along the carpets.
    Outline CarpetEmblem;
    Paving Masonry;
    Color Coping;
    Color Post;
    /// The colour of `Lamp`, which stands on the posts of doors and gates.
    Color Lamplight;
    Prop Lamp;
    /// Tops every other post.
    Prop Finial;
    /// Taken in turn for the plan's ornaments and centrepieces.
    std::vector<Prop> Ornaments;
    std::vector<Prop> Centrepieces;
    /// Flat bits and pieces strewn over the hall's floor, drawn in the xy plane.
    std::vector<Prop> Litter;

    Color Ground;
    /// The tall ones stand only where they hide nothing.
    std::vector<Prop> LowOutdoors;
    std::vector<Prop> TallOutdoors;
};

LocationDesign Manor();
LocationDesign Crypt();
LocationDesign Carnival();

}  // namespace Content::Scenery
