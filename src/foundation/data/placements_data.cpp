/*
 * Builds the tree of saved records from the definitions, then indexes every record by the address
 * of its definition. Each level hands its children a longer key prefix.
 */
#include "foundation/data/placements_data.h"

namespace Gameplay {

// For location A, room B and actor C the flag's key is ABCisBuyed, so a changed id loses what was
// saved under the old one.
RoomData::RoomData(const RoomDef& def, const std::string& parentKey)
    : DataOf(def, parentKey),
      UpgradeRoomDatas(def.UpgradeRoomDefs, parentKey + def.ID),
      ActorDatas(def.ActorDefs, parentKey + def.ID),
      ExhibitDatas(def.ExhibitDefs, parentKey + def.ID) {}

LocationData::LocationData(const LocationDef& def, const std::string& parentKey)
    : DataOf(def, parentKey),
      IsStartMoneyTaked(false, def.ID + "isStartMoneyTaked"),
      RoomDatas(def.RoomDefs, def.ID),
      EmployeeDatas(def.EmployeeDefs, def.ID) {}

template <class Data>
void PlacementsData::Index(DataList<Data>& list) {
    // The key is the definition's address, so a copy of a definition is not found.
    for (Data& data : list) _byDefinition[&data.BaseDef] = &data;
}

PlacementsData::PlacementsData(const DefsFacade& defs) : LocationDatas(defs.LocationDefs, "") {
    Index(LocationDatas);
    for (LocationData& location : LocationDatas) {
        Index(location.RoomDatas);
        Index(location.EmployeeDatas);
        for (RoomData& room : location.RoomDatas) {
            Index(room.UpgradeRoomDatas);
            Index(room.ActorDatas);
            Index(room.ExhibitDatas);
        }
    }
}

int PlacementsData::CountBoughtRooms() const {
    int count = 0;
    // Counts the flags alone: a free room whose flag was never set is left out.
    for (const LocationData& location : LocationDatas) count += location.RoomDatas.CountFlaggedBought();
    return count;
}

}  // namespace Gameplay
