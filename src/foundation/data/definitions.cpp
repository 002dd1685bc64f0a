/*
 * Finds definitions by id with linear searches that give null when nothing matches. The tree is
 * loaded on the first call of DefsFacade::I, and lookups hand out pointers into its vectors.
 * Resolve walks an Id from location to room to exhibit and returns the definition at the depth
 * where the Id ends.
 */
#include "foundation/data/definitions.h"

#include <algorithm>
#include <optional>

#include "engine/core/run_static.h"

namespace Gameplay {
namespace {

template <class Def>
const Def* FindById(const std::vector<Def>& defs, std::string_view id) {
    const auto found = std::ranges::find(defs, id, &BaseDef::ID);
    return found == defs.end() ? nullptr : &*found;
}

}  // namespace

const ExhibitDef* RoomDef::GetExhibitDef(std::string_view id) const {
    return FindById(ExhibitDefs, id);
}

const ActorDef* RoomDef::GetActorDef(std::string_view id) const {
    return FindById(ActorDefs, id);
}

const UpgradeRoomDef* RoomDef::GetUpgradeRoomDef(std::string_view id) const {
    return FindById(UpgradeRoomDefs, id);
}

const RoomDef* LocationDef::GetRoomDef(std::string_view id) const {
    return FindById(RoomDefs, id);
}

const EmployeeDef* LocationDef::GetEmployeeDef(std::string_view id) const {
    return FindById(EmployeeDefs, id);
}

const DefsFacade& DefsFacade::I() {
    static RunStatic<std::optional<DefsFacade>> instance;
    // If loading throws, the slot stays empty and the next call tries again.
    if (!*instance) *instance = LoadDefs();
    return **instance;
}

const LocationDef* DefsFacade::GetLocationDef(std::string_view id) const {
    return FindById(LocationDefs, id);
}

const RoomDef* DefsFacade::GetRoomDef(std::string_view id) const {
    for (const LocationDef& location : LocationDefs) {
        if (const RoomDef* room = location.GetRoomDef(id)) return room;
    }
    return nullptr;
}

const BaseDef* DefsFacade::Resolve(const Id& id) const {
    const LocationDef* location = GetLocationDef(id.Location);
    if (!location || (id.Room.empty() && id.Exhibit.empty())) return location;
    const RoomDef* room = location->GetRoomDef(id.Room);
    // The second step names an employee only when no room has that id.
    if (id.Exhibit.empty() && !room) return location->GetEmployeeDef(id.Room);
    // With an exhibit step but no such room, this returns null, because employees have nothing
    // below them.
    if (id.Exhibit.empty() || !room) return room;
    if (const BaseDef* exhibit = room->GetExhibitDef(id.Exhibit)) return exhibit;
    if (const BaseDef* actor = room->GetActorDef(id.Exhibit)) return actor;
    return room->GetUpgradeRoomDef(id.Exhibit);
}

}  // namespace Gameplay
