/*
 * Keeps lists of what the rest of the playtest reads from the scene, refreshed only now and then
 * because searching is slow. A change of location drops the old one and starts a frame count. On
 * every thirtieth look there, the lasting things are listed if that is still to be done, and the
 * pickups and visitors are listed anew. Between those looks the short-lived lists can be up to 29
 * frames old.
 */
#include "playtest/surroundings.h"

#include "creatures/actors/actor.h"
#include "creatures/employees/employee.h"
#include "creatures/visitors/visitor.h"
#include "creatures/visitors/visitor_faint.h"
#include "economy/improvements/improvements_place.h"
#include "economy/income/passive_income_place.h"
#include "economy/money/money_props.h"
#include "economy/money_takers/pay_spot.h"
#include "economy/quests/quest_menu.h"
#include "economy/rewards/reward_props.h"
#include "economy/upgrades/actor_upgrade_room.h"
#include "engine/scene/scenes.h"
#include "foundation/pool/pool.h"
#include "locations/location_loader.h"
#include "locations/location_logic.h"
#include "locations/rooms/hero_trigger.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/room_component_holders.h"
#include "playtest/walker.h"
#include "services/ads/full_screen_ad.h"
#include "ui/buttons/settings_buttons.h"

namespace Playtest {
namespace {

constexpr int FramesBetweenLooks = 30;

}  // namespace

void Surroundings::Look() {
    LocationLogic* current = LocationLoader::CurrentLocationLogic();
    if (current != _arriving) {
        _arriving = current;
        _framesThere = 0;
        // Makes `IsReady` false until the thirtieth look at the new location; the other lists keep
        // their old contents meanwhile.
        Location = nullptr;
    }
    // The count goes up first, so looks 30, 60 and 90 are fresh and the first is not. Without a
    // location the count is not touched.
    _isFresh = current && ++_framesThere % FramesBetweenLooks == 0;
    if (!_isFresh) return;

    // Must come before the next call, which goes through the rooms of `Location`.
    if (!Location) ListLocation(*current);
    ListComersAndGoers();
}

// Zones of the location take precedence over fainted visitors, and within each list the first
// armed trigger wins.
HeroTrigger* Surroundings::WaitingChore() const {
    for (HeroTrigger* zone : _choreZones) {
        if (zone->IsArmed()) return zone;
    }
    for (const Visitor* visitor : Visitors) {
        if (visitor->Fainter->Trigger->IsArmed()) return visitor->Fainter->Trigger;
    }
    return nullptr;
}

void Surroundings::ListLocation(LocationLogic& location) {
    const SceneObject& root = location.Object();
    Location = location;
    LocationId = LocationLoader::CurrentLocation();
    // Inactive objects are included throughout, since this list is made once and things may become
    // active later.
    Windows = Scenes::FindAll<BaseWindow>(Include::Inactive);
    Advertisements = Scenes::FindAll<FullScreenAd>(Include::Inactive);
    Settings = Scenes::Find<SettingsExpandButton>(Include::Inactive);
    Quests = Scenes::Find<QuestMenu>(Include::Inactive);
    Spots = root.GetAllInChildren<PaySpot>(Include::Inactive);
    ActorCorners = root.GetAllInChildren<ActorUpgradeRoom>(Include::Inactive);
    ImprovementPlaces = root.GetAllInChildren<ImprovementsPlace>(Include::Inactive);
    OfferSpots = root.GetAllInChildren<BaseRewardProp>(Include::Inactive);
    TravelSpot = root.GetInChildren<PassiveIncomePlace>(Include::Inactive);
    Actors = root.GetAllInChildren<Actor>(Include::Inactive);
    Employees = root.GetAllInChildren<Employee>(Include::Inactive);
    _choreZones = root.GetAllInChildren<HeroTrigger>(Include::Inactive);
}

void Surroundings::ListComersAndGoers() {
    Pickups.clear();
    Visitors.clear();
    const auto listChildrenOf = [this](const SceneObject& parent) {
        for (const SceneObject* child : parent.Children()) {
            // Only direct children that are switched on count; deeper ones are not searched.
            if (!child->IsActiveSelf()) continue;
            if (auto* pickup = child->Get<MoneyProps>()) Pickups.emplace_back(pickup);
            if (auto* visitor = child->Get<Visitor>()) Visitors.emplace_back(visitor);
        }
    };
    listChildrenOf(Pool::Instance().Object());
    for (const BaseRoomComponentHolder* room : Location->Rooms()) {
        // With the default infinite sight no finite distance is larger, so no room is skipped.
        // Children of the pool are listed whatever the sight.
        if (DistanceFromHero(room->MoneyStuck->PointsContainer->Position()) > Sight) continue;
        for (const SceneObject* point : room->MoneyStuck->Points()) listChildrenOf(*point);
    }
}

}  // namespace Playtest
