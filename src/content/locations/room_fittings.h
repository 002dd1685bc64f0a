#pragma once

#include "content/scenery/scenery.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/room_props.h"
#include "locations/rooms/room_upgrades.h"
#include "ui/widgets/small_widgets.h"

// The parts that every room has. Places count from the middle of the room's door.
namespace Content {

/// The room's floor and walls, the boards that close it, its swinging doors, and the trigger that covers it.
void AddShell(BaseRoomLogic& logic, SceneObject& body, const RoomScenery& scenery);
/// The cloud in which the dust sheets vanish when the room is bought.
void AddOpeningDust(BaseRoomLogic& logic, RoomModel& model);
/// What each capacity upgrade adds to the room's look.
void AddDressings(RoomUpgrades& upgrades, SceneObject& body, const RoomScenery& scenery);
RoomCapacityWidget& AddCapacitySign(SceneObject& room);
MoneyStuck& AddMoneyPile(SceneObject& room);
RoomBlackout& AddBlackout(SceneObject& room);

}  // namespace Content
