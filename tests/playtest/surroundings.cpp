#include "playtest/surroundings.h"

#include "creatures/actors/actor.h"
#include "creatures/employees/employee.h"
#include "creatures/visitors/visitor.h"
#include "economy/improvements/improvements_place.h"
#include "economy/income/passive_income_place.h"
#include "economy/money/money_props.h"
#include "economy/money_takers/pay_spot.h"
#include "economy/quests/quest_menu.h"
#include "economy/rewards/reward_props.h"
#include "economy/upgrades/actor_upgrade_room.h"
#include "engine/scene/scenes.h"
#include "locations/location_loader.h"
#include "locations/location_logic.h"
#include "locations/rooms/hero_trigger.h"

namespace Playtest {
namespace {

constexpr int FramesBetweenLooks = 30;

}  // namespace

void Surroundings::Look() {
    LocationLogic* current = LocationLoader::CurrentLocationLogic();
    if (current != _arriving) {
        _arriving = current;
        _framesThere = 0;
        Location = nullptr;
    }
    _isFresh = current && ++_framesThere % FramesBetweenLooks == 0;
    if (!_isFresh) return;

    if (!Location) ListLocation(*current);
    Pickups = Scenes::FindAll<MoneyProps>();
    Visitors = Scenes::FindAll<Visitor>();
    ChoreZones = Scenes::FindAll<HeroTrigger>();
}

void Surroundings::ListLocation(LocationLogic& location) {
    const SceneObject& root = location.Object();
    Location = location;
    LocationId = LocationLoader::CurrentLocation();
    Windows = Scenes::FindAll<BaseWindow>(Include::Inactive);
    Quests = Scenes::Find<QuestMenu>(Include::Inactive);
    Spots = root.GetAllInChildren<PaySpot>(Include::Inactive);
    ActorCorners = root.GetAllInChildren<ActorUpgradeRoom>(Include::Inactive);
    ImprovementPlaces = root.GetAllInChildren<ImprovementsPlace>(Include::Inactive);
    OfferSpots = root.GetAllInChildren<BaseRewardProp>(Include::Inactive);
    TravelSpot = root.GetInChildren<PassiveIncomePlace>(Include::Inactive);
    Actors = root.GetAllInChildren<Actor>(Include::Inactive);
    Employees = root.GetAllInChildren<Employee>(Include::Inactive);
}

}  // namespace Playtest
