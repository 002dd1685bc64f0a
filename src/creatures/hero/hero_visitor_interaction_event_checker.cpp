/*
 * Groups the hero's visitor events into runs for analytics. Each event raises a count and restarts
 * the timer of its kind, so a steady stream keeps putting the report off. A report hands over the
 * count and resets it to zero.
 */
#include "creatures/hero/hero_visitor_interaction_event_checker.h"

#include "creatures/hero/hero.h"
#include "foundation/data/definitions.h"
#include "foundation/helpers/helper.h"
#include "locations/location_loader.h"
#include "services/analytics/my_analytics_manager.h"

namespace Analytics {

void HeroVisitorInteractionEventChecker::Created() {
    Hero->OnTakeVisitorEvent.Add(this, &HeroVisitorInteractionEventChecker::CountTaken);
    Hero->OnPlaceVisitorEvent.Add(this, &HeroVisitorInteractionEventChecker::CountPlaced);
}

void HeroVisitorInteractionEventChecker::CountTaken() {
    ++_takenVisitors;
    RestartRoutine(_takeProcess, Helper::WaitCoroutine(TakeTimer, {this, [this] { ReportTaken(); }}));
}

void HeroVisitorInteractionEventChecker::CountPlaced(const RoomDef& room) {
    // A change of room closes the run early, before the count and the room are overwritten. Two
    // visitors placed in one room and then one in another report 2 for the first room at once, and
    // the second starts at 1.
    if (_placedVisitors > 0 && &room != _lastRoomDef) ReportPlaced();
    ++_placedVisitors;
    // Held as a pointer until the report, so the definition has to outlive the timer.
    _lastRoomDef = &room;
    RestartRoutine(_placeProcess, Helper::WaitCoroutine(PlaceTimer, {this, [this] { ReportPlaced(); }}));
}

void HeroVisitorInteractionEventChecker::ReportTaken() {
    MyAnalyticsManager::VisitorTaken(std::exchange(_takenVisitors, 0), LocationLoader::CurrentLocation());
}

void HeroVisitorInteractionEventChecker::ReportPlaced() {
    MyAnalyticsManager::VisitorPlaced(std::exchange(_placedVisitors, 0), LocationLoader::CurrentLocation(),
                                      _lastRoomDef->ID);
}

}  // namespace Analytics
