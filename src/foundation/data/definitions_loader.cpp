/*
 * Builds the tree of definitions from one JSON asset, depth first: ReadList makes each entry,
 * ReadBase fills what all kinds share, and an overload of ReadOwn adds the rest and reads the
 * lists below. ReadBase also gathers save keys and buy blockers in the reader's fields. Keys are
 * compared as they are met, but blockers wait until the tree is complete, since one may name a
 * later definition.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/json.h"
#include "foundation/data/definitions.h"

namespace Gameplay {
namespace {

/// Reads the definitions, and rejects whatever would make the saves or the buy spots go wrong.
class DefsReader {
public:
    DefsFacade Read(const Json& root) {
        DefsFacade defs;
        HeroDef& hero = defs.HeroDef;
        hero.BicycleSpeedModifierPercentByLevel =
            root["HeroDef"]["BicycleSpeedModifierPercentByLevel"].Or(hero.BicycleSpeedModifierPercentByLevel);
        hero.GyroscooterSpeedModifier = root["HeroDef"]["GyroscooterSpeedModifier"].Or(hero.GyroscooterSpeedModifier);
        defs.HeroImprovements = ImprovementsDef::Read(root["HeroImprovements"],
                                                      {ImprovementId::HeroCapacity, ImprovementId::HeroMoveSpeed});
        defs.EmployeeImprovements = ImprovementsDef::Read(
            root["EmployeeImprovements"], {ImprovementId::EmployeeCapacity, ImprovementId::EmployeeSpeed});
        defs.LocationDefs = ReadList<LocationDef>(root["LocationDefs"], {});
        if (defs.LocationDefs.empty()) root["LocationDefs"].Fail("must hold at least one location");
        for (const Blocker& blocker : _blockers) Check(blocker, defs);
        return defs;
    }

private:
    /// Where a definition sits in the tree.
    struct Place {
        std::string Path;
        // The ids from the location down, joined without a separator.
        std::string SaveKey;
    };

    struct Blocker {
        // Kept so that a failure found after reading still points at the blocker's own place in
        // the asset.
        Json Source;
        std::string OwnerPath;
    };

    template <class Def>
    std::vector<Def> ReadList(const Json& list, const Place& parent) {
        return list.List([&](const Json& json) {
            Def def;
            // ReadBase is an argument, so it runs before ReadOwn's body, and a parent's key is
            // registered ahead of its children's.
            ReadOwn(json, def, ReadBase(json, def, parent));
            return def;
        });
    }

    Place ReadBase(const Json& json, BaseDef& def, const Place& parent) {
        def.ID = json["ID"].Text();
        // Id::FromPath splits at slashes, so an id that held one could not be found again.
        if (def.ID.empty() || def.ID.find('/') != std::string::npos)
            json["ID"].Fail("must not be empty or hold a slash");
        // Crib in Nursery in Location1 gets the path Location1/Nursery/Crib and the key
        // Location1NurseryCrib.
        Place place{parent.Path.empty() ? def.ID : parent.Path + "/" + def.ID, parent.SaveKey + def.ID};
        // Different places can share a key: A/BC and AB/C both give ABC. emplace keeps the first
        // holder, whose path tells such a clash from a repeated id. Exhibits, actors and upgrades
        // of one room count as siblings here, and so do rooms and employees.
        if (const auto [holder, isNew] = _pathsByKey.emplace(place.SaveKey, place.Path); !isNew) {
            json["ID"].Fail(holder->second == place.Path ? "repeats the id of a sibling"
                                                         : "gives the same save keys as " + holder->second);
        }
        def.Name = json["Name"].Or("");
        def.AnalyticsStep = json["AnalyticsStep"].Or(0);
        def.AnalyticsEvent = json["AnalyticsEvent"].Or("");
        def.IsOpenForBuyShowCamera = json["IsOpenForBuyShowCamera"].Or(false);
        def.IsOpenForBuyShow = json["IsOpenForBuyShow"].Or(false);
        def.IsOpenForBuyShowCameraOnStart = json["IsOpenForBuyShowCameraOnStart"].Or(false);
        // A missing price reads as 0, which makes BuyOnStart true.
        def.Price = json["Price"].Or(0);
        for (const Json& blocker : json["BuyBlockers"].Items()) {
            def.BuyBlockers.push_back(Id::FromPath(blocker.Text()));
            _blockers.push_back({blocker, place.Path});
        }
        return place;
    }

    // Chosen for actors and employees, which have no fields of their own; the other kinds match a
    // closer overload.
    static void ReadOwn(const Json&, BaseDef&, const Place&) {}
    static void ReadOwn(const Json& json, ExhibitDef& def, const Place&) {
        def.ExhibitIcon = json["ExhibitIcon"].Or("");
    }
    static void ReadOwn(const Json& json, UpgradeRoomDef& def, const Place&) { def.Value = json["Value"].Or(0); }

    void ReadOwn(const Json& json, RoomDef& def, const Place& place) {
        def.ProgressBar = {json["ProgressBar"]["Bg"].Or(""), json["ProgressBar"]["Bar"].Or("")};
        def.Icon = json["Icon"].Or("");
        def.ExhibitDefs = ReadList<ExhibitDef>(json["ExhibitDefs"], place);
        def.ActorDefs = ReadList<ActorDef>(json["ActorDefs"], place);
        def.UpgradeRoomDefs = ReadList<UpgradeRoomDef>(json["UpgradeRoomDefs"], place);
        // Exhibits owned from the start use up no price: five exhibits of which two are free need
        // three prices.
        const auto forSale = std::ssize(def.ExhibitDefs) - std::ranges::count_if(def.ExhibitDefs, &BaseDef::BuyOnStart);
        ReadPrices(json["ExhibitsPrices"], def.ExhibitsPrices, forSale);
        // One price for the actor and one for each of its two upgrades.
        ReadPrices(json["ActorPrices"], def.ActorPrices, def.ActorDefs.empty() ? 0 : 3);
    }

    void ReadOwn(const Json& json, LocationDef& def, const Place& place) {
        def.MaxIncome = json["MaxIncome"].Or(0);
        def.Prefab = json["Prefab"].Or("");
        def.StartMoneyPrefab = json["StartMoneyPrefab"].Or("");
        def.Locked = json["Locked"].Or(false);
        def.IsSpawnStartMoney = json["IsSpawnStartMoney"].Or(false);
        def.NumStartMoney = json["NumStartMoney"].Or(0);
        def.RoomDefs = ReadList<RoomDef>(json["RoomDefs"], place);
        def.EmployeeDefs = ReadList<EmployeeDef>(json["EmployeeDefs"], place);
    }

    static void ReadPrices(const Json& json, std::vector<int>& prices, std::ptrdiff_t needed) {
        // Without a list the defaults stay, and they are measured too: four exhibits for sale fail
        // against the three default prices.
        if (json.Exists()) prices = json.List(&Json::Int);
        if (std::ssize(prices) < needed) json.Fail("must hold " + std::to_string(needed) + " prices");
    }

    static void Check(const Blocker& blocker, const DefsFacade& defs) {
        const BaseDef* named = defs.Resolve(Id::FromPath(blocker.Source.Text()));
        if (!named) blocker.Source.Fail("names nothing: " + blocker.Source.Text());
        std::set<const BaseDef*> awaited;
        // The set includes the named definition itself, so a blocker that names its own owner is
        // caught as well as a longer loop.
        CollectAwaited(*named, defs, awaited);
        if (awaited.contains(defs.Resolve(Id::FromPath(blocker.OwnerPath)))) {
            blocker.Source.Fail("makes " + blocker.OwnerPath + " wait on itself");
        }
    }

    static void CollectAwaited(const BaseDef& def, const DefsFacade& defs, std::set<const BaseDef*>& awaited) {
        // Stopping at a definition already seen ends the recursion on loops, including those that
        // do not pass through the owner.
        if (!awaited.insert(&def).second) return;
        for (const Id& blocker : def.BuyBlockers) {
            // A blocker that resolves to nothing is skipped here and left to its own Check.
            if (const BaseDef* next = defs.Resolve(blocker)) CollectAwaited(*next, defs, awaited);
        }
    }

    std::map<std::string, std::string> _pathsByKey;
    std::vector<Blocker> _blockers;
};

}  // namespace

DefsFacade DefsFacade::LoadDefs() {
    // Each load needs a fresh reader, because keys left from an earlier read would count as
    // repeats.
    return DefsReader().Read(Json::Load("DefsFacade"));
}

}  // namespace Gameplay
