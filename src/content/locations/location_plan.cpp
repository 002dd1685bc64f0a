/*
 * Reads a location's plan from JSON and checks it against the location's definition. Load checks
 * the counts for the whole location first, then passes each room to ReadRoom, which parses it and
 * has CheckRoom compare it with its definition. A mismatch is reported through Fail on the JSON
 * value concerned. The builders index rooms, spots, stands and costumes without checks of their
 * own, so they depend on the limits kept here.
 */
#include "content/locations/location_plan.h"

#include <algorithm>

#include "content/exhibits/toy_box.h"
#include "content/figures/outfits.h"
#include "engine/assets/json.h"

namespace Content {
namespace {

// The position of the name becomes the enum's value, so the names must be listed in the order of
// the enumerators. For example, "mirror" is at index 2, which is RoomKind::Mirror.
template <class Enum>
Enum Choice(const Json& json, const std::vector<std::string>& names) {
    const auto found = std::ranges::find(names, json.Or(names.front()));
    if (found == names.end()) json.Fail("is not one of the known names, such as " + names.front());
    return static_cast<Enum>(found - names.begin());
}

std::string ReadCostume(const Json& json) {
    if (std::ranges::count(Costumes(), json.Text(), &Costume::Id) == 0) json.Fail("names no costume");
    return json.Text();
}

std::vector<std::string> ReadCostumeChoices(const Json& json) {
    if (json.Items().empty()) json.Fail("needs at least one costume");
    return json.List(ReadCostume);
}

/// Rejects a room whose definition does not fit its kind, or names what there is no model for.
void CheckRoom(const Json& json, const RoomSetup& room, const RoomDef& def) {
    const bool isSuper = room.Kind == RoomKind::Super;
    // These limits match CornerOf in the room builder, which has two places for a super room and
    // one for other kinds.
    const std::size_t mostActors = isSuper ? 2 : room.Kind == RoomKind::Shooting ? 0 : 1;
    if (room.Costumes.size() != def.ActorDefs.size())
        json["Costumes"].Fail("needs one list for each actor of " + def.ID);
    if (def.ActorDefs.size() > mostActors) json.Fail(def.ID + " has more actors than this kind of room holds");
    // Outside super rooms the last stand is kept free, because CornerOf uses it as the actor's
    // resting place. With six stands, a super room could hold six exhibits and another room five.
    if (def.ExhibitDefs.empty() || def.ExhibitDefs.size() > RoomLayout::Stands.size() - (isSuper ? 0 : 1)) {
        json.Fail(def.ID + " has no exhibit, or more than there are stands");
    }
    // A room has one place before its first upgrade, so the upgrades must be fewer than the wait
    // points: four points allow three upgrades.
    if (def.UpgradeRoomDefs.size() >= RoomLayout::WaitPoints.size())
        json.Fail(def.ID + " has more places than wait points");
    for (const ExhibitDef& exhibit : def.ExhibitDefs) {
        if (std::ranges::count(AllToys(), exhibit.ID, &ToyRecipe::Id) == 0)
            json.Fail("there is no model for the exhibit " + exhibit.ID);
    }
    // AddExhibits just compares IDs, so a misspelt name would go unnoticed there and no exhibit
    // would get a point to run to.
    if (!room.RunAwayFrom.empty() && std::ranges::count(def.ExhibitDefs, room.RunAwayFrom, &ExhibitDef::ID) == 0)
        json["RunAwayFrom"].Fail("names no exhibit of " + def.ID);
}

RoomSetup ReadRoom(const Json& json, const RoomDef& def) {
    RoomSetup room{Choice<RoomKind>(json["Kind"], {"scaring", "super", "mirror", "shooting"}),
                   json["Costumes"].List(ReadCostumeChoices),
                   Choice<CameraLocation>(json["Camera"], {"default", "left", "right"}), json["RunAwayFrom"].Or(""),
                   json["GivesGyroscooter"].Or(false)};
    CheckRoom(json, room, def);
    return room;
}

}  // namespace

LocationPlan LocationPlan::Load(const LocationDef& def) {
    const Json json = Json::Load("floor_plans/" + def.ID);
    // The rooms start empty and are filled further down, once the counts are known to match.
    LocationPlan plan{def,
                      FloorPlan::Load(def.ID),
                      {},
                      json["MishapPause"].Vector2(),
                      json["HasTutorial"].Or(false),
                      json["OffersVehiclesInTurn"].Or(false)};
    const std::vector<Json> rooms = json["Rooms"].Items();
    if (rooms.size() != def.RoomDefs.size() || rooms.size() < 2)
        json["Rooms"].Fail("must match the location's rooms, at least two");
    if (plan.Floor.EmployeeSpots.size() != def.EmployeeDefs.size())
        json["EmployeeSpots"].Fail("must match the location's employees");
    if (plan.Floor.ImprovementSpots.size() != 2) json["ImprovementSpots"].Fail("must hold two places");
    // The builder uses them by position: 0 for money, 1 for the bicycle and 2 for the gyroscooter.
    if (plan.Floor.RewardSpots.size() != 3) json["RewardSpots"].Fail("must hold three places");
    for (std::size_t i = 0; i < rooms.size(); ++i) plan.Rooms.push_back(ReadRoom(rooms[i], def.RoomDefs[i]));
    const auto isForSale = [](const ExhibitDef& exhibit) { return !exhibit.BuyOnStart(); };
    if (plan.HasTutorial && std::ranges::count_if(def.RoomDefs.front().ExhibitDefs, isForSale) < 2)
        json["HasTutorial"].Fail("needs two exhibits for sale in the first room");
    return plan;
}

}  // namespace Content
