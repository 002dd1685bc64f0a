#pragma once

#include <string>

#include "content/locations/floor_plan.h"
#include "foundation/data/definitions.h"
#include "locations/camera/camera_rotator.h"

namespace Content {

enum class RoomKind { Scaring, Super, Mirror, Shooting };

/// How a room plays, beyond its shape and what it sells.
struct RoomSetup {
    RoomKind Kind = RoomKind::Scaring;
    /// For each actor, the costumes to choose from.
    std::vector<std::vector<std::string>> Costumes;
    CameraLocation Camera = CameraLocation::Default;
    /// The exhibit that sends its visitor running, if any.
    std::string RunAwayFrom;
    bool GivesGyroscooter = false;
};

/// Everything that a location is built from. Its rooms are in the order of their definitions.
struct LocationPlan {
    /// Throws `AssetError` when the floor plan is faulty or does not fit the definitions.
    static LocationPlan Load(const LocationDef& def);

    const LocationDef& Def;
    FloorPlan Floor;
    std::vector<RoomSetup> Rooms;
    Vec2i MishapPause;
    bool HasTutorial = false;
    /// One manager for both vehicles, instead of one each.
    bool OffersVehiclesInTurn = false;
};

}  // namespace Content
