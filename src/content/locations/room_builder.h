#pragma once

#include "content/locations/location_plan.h"

namespace Gameplay {

class BaseRoomComponentHolder;
class LocationLogic;
class MoneyTakerLogic;
class UpgradeMoneyTaker;

}  // namespace Gameplay

namespace Content {

struct BuiltRoom {
    BaseRoomComponentHolder& Holder;
    MoneyTakerLogic& BuySpot;
    UpgradeMoneyTaker& ExhibitsSpot;
    /// Where its exhibits stand, in world coordinates.
    std::vector<Area> Obstacles;
};

/// Builds the room at `index` of the plan, with all that it sells, below the inactive location.
BuiltRoom AddRoom(LocationLogic& location, const LocationPlan& plan, std::size_t index);

}  // namespace Content
