#pragma once

#include <deque>
#include <map>

#include "foundation/data/definitions.h"
#include "foundation/data/persistent_property.h"

namespace Gameplay {

/// What is saved about one definition. Its keys are the ids from the location down, run together, and a suffix.
class BaseData {
public:
    BaseData(const Gameplay::BaseDef& def, const std::string& parentKey)
        : BaseDef(def),
          IsBought(false, parentKey + def.ID + "isBuyed"),
          MoneyTaken(parentKey + def.ID + "moneyTaked") {}

    const Gameplay::BaseDef& BaseDef;
    BoolPersistentProperty IsBought;
    /// Paid into its spot so far.
    MoneyProperty MoneyTaken;

    const std::string& Id() const { return BaseDef.ID; }
    /// What is free is bought from the start, whatever its flag says.
    bool CountsAsBought() const { return IsBought.Value() || BaseDef.BuyOnStart(); }
};

template <class Definition>
class DataOf : public BaseData {
public:
    DataOf(const Definition& def, const std::string& parentKey) : BaseData(def, parentKey), Def(def) {}

    const Definition& Def;
};

/// The records of a list of definitions, in the same order.
template <class Data>
class DataList : public std::deque<Data> {
public:
    template <class Definition>
    DataList(const std::vector<Definition>& defs, const std::string& parentKey) {
        for (const Definition& def : defs) this->emplace_back(def, parentKey);
    }

    Data* Find(std::string_view id) {
        for (Data& data : *this) {
            if (data.Id() == id) return &data;
        }
        return nullptr;
    }

    int CountFlaggedBought() const {
        int count = 0;
        for (const Data& data : *this) count += data.IsBought.Value() ? 1 : 0;
        return count;
    }
};

using ExhibitData = DataOf<ExhibitDef>;
using ActorData = DataOf<ActorDef>;
using UpgradeRoomData = DataOf<UpgradeRoomDef>;
using EmployeeData = DataOf<EmployeeDef>;

class RoomData : public DataOf<RoomDef> {
public:
    RoomData(const RoomDef& def, const std::string& parentKey);

    DataList<UpgradeRoomData> UpgradeRoomDatas;
    DataList<ActorData> ActorDatas;
    DataList<ExhibitData> ExhibitDatas;

    ExhibitData* GetExhibitData(std::string_view id) { return ExhibitDatas.Find(id); }
    ActorData* GetActorData(std::string_view id) { return ActorDatas.Find(id); }
    UpgradeRoomData* GetUpgradeRoomData(std::string_view id) { return UpgradeRoomDatas.Find(id); }
};

class LocationData : public DataOf<LocationDef> {
public:
    LocationData(const LocationDef& def, const std::string& parentKey);

    BoolPersistentProperty IsStartMoneyTaked;
    DataList<RoomData> RoomDatas;
    DataList<EmployeeData> EmployeeDatas;

    bool Locked() const { return Def.Locked; }
    RoomData* GetRoomData(std::string_view id) { return RoomDatas.Find(id); }
    EmployeeData* GetEmployeeData(std::string_view id) { return EmployeeDatas.Find(id); }
};

/// A record for every definition. The tree never changes shape, so pointers into it hold for the run.
class PlacementsData {
public:
    explicit PlacementsData(const DefsFacade& defs);

    DataList<LocationData> LocationDatas;

    LocationData* GetLocationData(std::string_view id) { return LocationDatas.Find(id); }
    BaseData& DataOf(const BaseDef& def) { return *_byDefinition.at(&def); }
    /// In all locations together.
    int CountBoughtRooms() const;

private:
    template <class Data>
    void Index(DataList<Data>& list);

    std::map<const BaseDef*, BaseData*> _byDefinition;
};

}  // namespace Gameplay
