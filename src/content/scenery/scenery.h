#pragma once

#include <array>

#include "content/locations/floor_plan.h"
#include "engine/rendering/mesh.h"

// Looks only: what is solid comes from the floor plan.
namespace Content {

/// The night beyond the edge of the grounds, for the cameras' background.
inline constexpr Color NightSky = Color::Hex(0x130c2b);

/// All of a location that never changes, in the plan's coordinates: the grounds, the hall, the queue's ropes, the
/// gates, the elevator's cabin and the bare walls of the rooms.
SharedModel LocationScenery(const FloorPlan& plan);

/// What a room shows inside its bare walls. The origin is the middle of its door.
struct RoomScenery {
    /// Before it is bought: boards across the door, and dust sheets.
    SharedModel BoardedUp;
    /// Floor, wallpaper, furniture and lights.
    SharedModel Body;
    /// Shown on top of the body after the first upgrade, and in place of that after the second.
    std::array<SharedModel, 2> Dressings;
    /// Hinged at its origin, and reaching `DoorLeafWidth` along +x. Turned half round, it makes the other leaf.
    SharedModel DoorLeaf;
};

inline constexpr float DoorLeafWidth = RoomLayout::DoorWidth / 2 - 0.15f;

RoomScenery SceneryOf(RoomTheme theme);

/// The origin of both is the middle of the elevator's door. The doors' blend shape shuts them.
SharedModel ElevatorDoors(LocationTheme theme);
SharedModel ElevatorBarrier();

}  // namespace Content
