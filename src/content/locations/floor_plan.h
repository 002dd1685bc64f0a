#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/area.h"
#include "foundation/namespaces.h"

namespace Content {

enum class LocationTheme { Manor, Crypt, Carnival };

enum class RoomTheme {
    Nursery,
    Library,
    Kitchen,
    Ballroom,
    Tomb,
    Catacomb,
    Mirrors,
    Laboratory,
    BigTop,
    Gallery,
    Sideshow,
    Funfair,
};

/// Where things stand in every room, counted from the middle of its door. The scenery keeps clear of all of them.
namespace RoomLayout {

inline constexpr float Width = 10;
inline constexpr float Depth = 9;
inline constexpr float DoorWidth = 3;
/// The strip along the back wall that the furniture takes up.
inline constexpr float FurnitureDepth = 1.3f;

/// Exhibits take these from the first on, and cages from the last back.
inline const std::array<Vec3, 5> Stands{{{0, 0, 6.7}, {-3, 0, 6.7}, {3, 0, 6.7}, {-3.6, 0, 3.8}, {3.6, 0, 3.8}}};
/// In front of the last stand and of the one before it.
inline const std::array<Vec3, 2> ActorSpots{{{3, 0, 1.95}, {-3, 0, 1.95}}};
inline const std::array<Vec3, 3> WaitPoints{{{0, 0, 3.2}, {-1.3, 0, 2.7}, {1.3, 0, 2.7}}};
inline const Vec3 Middle{0, 0, Depth / 2};

/// In the hall, in front of the room.
inline const Vec3 BuySpot{0, 0, -1.8};
inline const Vec3 MoneyPile{-3.3, 0, -1.8};
inline const Vec3 ExhibitsSpot{3.3, 0, -1.8};
inline const Vec3 UpgradeSpot{3.3, 0, -4.2};

}  // namespace RoomLayout

struct RoomPlan {
    RoomTheme Theme;
    /// The middle of the door, which is in the south wall.
    Vec3 Door;

    Area Floor() const;
};

/// A straight piece of wall, along x or along z.
struct WallPlan {
    static constexpr float Thickness = 0.4f;

    /// The camera looks over front walls and at back walls.
    enum class Kind { Front, Side, Back };

    Kind Type;
    /// Has no width: from its west or south end to the other.
    Area Line;
};

/// The shape of one location and the places in it. Doors and the corners of halls lie on a grid of half units.
struct FloorPlan {
    static constexpr float GateWidth = 3;
    /// How far the paths lead away from the entrance and the exit.
    static constexpr float PathLength = 12;
    static constexpr float ElevatorWidth = 4;
    static constexpr float ElevatorDepth = 3;
    static constexpr float ElevatorDoorWidth = 2.4f;
    /// How far south of their break point the employees' tea table stands.
    static constexpr float TeaTableAhead = 1.3f;

    /// Reads the asset floor_plans/`locationId`.json; throws `AssetError`.
    static FloorPlan Load(std::string_view locationId);

    LocationTheme Theme;
    /// Together they make up the one hall.
    std::vector<Area> Halls;
    /// In the order in which they are bought.
    std::vector<RoomPlan> Rooms;
    /// The middle of its door, in the hall's north edge.
    Vec3 Elevator;
    /// Gaps in the hall's south wall.
    Vec3 Entrance;
    Vec3 Exit;
    /// The queue runs from the entrance straight north to here.
    Vec3 QueueFront;

    Vec3 HeroStart;
    Vec3 StartMoney;
    Vec3 TravelSpot;
    Vec3 EmployeeBreak;
    std::vector<Vec3> EmployeeSpots;
    std::vector<Vec3> ImprovementSpots;
    std::vector<Vec3> RewardSpots;

    std::vector<Area> Carpets;
    /// Props of about one unit across, and of about three.
    std::vector<Vec3> Ornaments;
    std::vector<Vec3> Centrepieces;

    /// Visitors appear at the end of the entrance's path and vanish at the end of the exit's.
    static Vec3 EndOfPath(const Vec3& gate);
    static Area PathFrom(const Vec3& gate);

    Area ElevatorFloor() const;
    bool IsIndoors(const Vec2& point) const;
    /// Round the hall, wherever no room, elevator or gate closes it.
    std::vector<WallPlan> HallWalls() const;
    std::array<Area, 2> Ropes() const;

    /// All that can be walked on, the two paths included.
    std::vector<Area> Floors() const;
    /// Walls, ropes and props: solid for everyone. Doorways are left open.
    std::vector<Area> Obstacles() const;
    /// Across the entrance and the exit: solid for the hero alone.
    std::array<Area, 2> Gates() const;
};

}  // namespace Content
