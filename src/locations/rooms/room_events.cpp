/*
 * Forwards a room's events to the analytics, through two independent components. One reports the
 * purchase of the room, of its exhibits and of its upgrades; the other reports a completed
 * location when the room opens. Both subscribe on creation, so the hub must have its parts linked
 * by then.
 */
#include "locations/rooms/room_events.h"

#include "locations/location_loader.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/room_upgrades.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {

void RoomEvents::Created() {
    ComponentHolder->ExhibitsHolder->OnBuyExhibitEvent.Add(this, [this] { ReportUpgrade("lvl_up"); });
    ComponentHolder->RoomUpgrades->OnOpenUpgradeEvent.Add(this, [this] { ReportUpgrade("capacity"); });
    ComponentHolder->RoomModel->OnBuyRoomEvent.Add(this, [this] {
        // Location and room are read when the purchase happens, not when the listener is added.
        MyAnalyticsManager::RoomBought(LocationLoader::CurrentLocation(), ComponentHolder->RoomModel->RoomId);
    });
}

void RoomEvents::ReportUpgrade(const char* type) const {
    MyAnalyticsManager::RoomUpgraded(LocationLoader::CurrentLocation(), ComponentHolder->RoomModel->RoomId, type);
}

}  // namespace Gameplay

namespace Analytics {

void EventLocationCompleteChecker::Created() {
    RoomModel& room = *ComponentHolder->RoomModel;
    // A room that is already bought gets no listener, so loading its location does not report the
    // completion again.
    if (!room.IsBought())
        room.OnOpenRoom.Add(this, [] { MyAnalyticsManager::LevelComplete(LocationLoader::CurrentLocation()); });
}

}  // namespace Analytics
