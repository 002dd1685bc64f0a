/*
 * Works out from the save and the scene what the player owns, what has been newly bought and what
 * is still missing. Survey reads two fresh holdings, one for the current location and one for
 * everything that belongs to no single place, and Update compares each with the one kept under its
 * key before replacing it. Purchases are recognised by name alone, so a name must stay the same
 * from one survey to the next. Other locations keep their last holding, and the totals rest on
 * that.
 */
#include "playtest/estate.h"

#include <algorithm>

#include <fmt/core.h>

#include "economy/money_takers/money_taker_logic.h"
#include "economy/money_takers/pay_spot.h"
#include "economy/money_takers/upgrade_money_taker.h"
#include "economy/upgrades/actor_upgrade_room.h"
#include "engine/device/key_value_store.h"
#include "foundation/data/player_saves.h"
#include "foundation/guid.h"
#include "locations/rooms/room_model.h"

namespace Playtest {
namespace {

// Shares the map of holdings with the location ids, so no location may have this id.
const std::string Everywhere = "*";

}  // namespace

bool IsHeros(ImprovementId id) {
    return id == ImprovementId::HeroCapacity || id == ImprovementId::HeroMoveSpeed;
}

ImprovementsModel& ModelOf(ImprovementId id) {
    return IsHeros(id) ? GameSession::ImprovementsModelHero() : GameSession::ImprovementsModelEmployee();
}

std::vector<Possession> Estate::Survey(const Surroundings& around) {
    std::vector<Possession> bought;
    Update(Everywhere, ReadEverywhere(), bought);
    Update(around.LocationId, ReadLocation(around), bought);
    return bought;
}

std::int64_t Estate::Invested() const {
    // What was there at first sight is taken off: a location first seen at 500 and now worth 800
    // counts as 300.
    std::int64_t sum = -_inherited;
    for (const auto& [key, holding] : _holdings) sum += holding.Worth();
    return sum;
}

bool Estate::IsFinished(const std::string& locationId) const {
    // A location that has not been surveyed is not finished, even if nothing is missing there.
    return _holdings.contains(locationId) && _holdings.at(locationId).Missing == 0;
}

bool Estate::IsComplete() const {
    // Locked locations count as done, or they would keep the estate from ever being complete.
    const auto isDone = [this](const LocationDef& location) { return location.Locked || IsFinished(location.ID); };
    return IsFinished(Everywhere) && std::ranges::all_of(DefsFacade::I().LocationDefs, isDone);
}

void Estate::Holding::Note(std::string name, int price, bool isOwned) {
    // Things without a price are neither owned nor missing, so they affect no total.
    if (price <= 0) return;
    // The map keeps the first price under a name. Two things with the same name would be counted
    // once in Worth.
    if (isOwned) Owned.emplace(std::move(name), price);
    Missing += isOwned ? 0 : 1;
}

std::int64_t Estate::Holding::Worth() const {
    std::int64_t sum = PartPayments;
    for (const auto& [name, price] : Owned) sum += price;
    return sum;
}

Estate::Holding Estate::ReadLocation(const Surroundings& around) {
    Holding holding;
    const LocationData& location = *PlayerSaves::I().PlacementsData.GetLocationData(around.LocationId);
    const auto nameOf = [&](const BaseDef& def) { return location.Id() + " " + def.ID; };
    for (const RoomData& room : location.RoomDatas) ReadRoom(room, nameOf(room.Def), holding);
    for (const EmployeeData& hand : location.EmployeeDatas) {
        holding.Note(nameOf(hand.Def), hand.Def.Price, hand.IsBought.Value());
    }

    // Actors are numbered within their room in the order of ActorCorners, so that order must not
    // change between surveys.
    std::map<std::string, int> actorsInRoom;
    for (const ActorUpgradeRoom* corner : around.ActorCorners) {
        const RoomDef& room = corner->Room->RoomDef();
        const int reached = Prefs().GetInt(corner->Identifier->Guid);
        const int number = ++actorsInRoom[room.ID];
        // Each level is a purchase of its own. With 2 reached, levels 1 and 2 are owned and the
        // higher ones missing; ActorPrices needs a price for each level, as at throws otherwise.
        for (int level = 1; level <= ActorUpgradeRoom::MaxLevel; ++level) {
            const std::string name = fmt::format("{} actor {} level {}", nameOf(room), number, level);
            holding.Note(name, room.ActorPrices.at(level - 1), level <= reached);
        }
    }

    for (const PaySpot* spot : around.Spots) {
        const auto* single = dynamic_cast<const MoneyTakerLogic*>(spot);
        // Once a single purchase is complete its payments are left out, so that they are not added
        // on top of the prices in Owned. Other spots always count what they have taken.
        if (!single || !single->IsBuyed()) holding.PartPayments += spot->TakedMoney();
    }
    return holding;
}

void Estate::ReadRoom(const RoomData& room, const std::string& name, Holding& holding) {
    holding.Note(name, room.Def.Price, room.IsBought.Value());
    for (const UpgradeRoomData& upgrade : room.UpgradeRoomDatas) {
        holding.Note(name + " " + upgrade.Id(), upgrade.Def.Price, upgrade.IsBought.Value());
    }
    int number = 0;
    for (const ExhibitData& exhibit : room.ExhibitDatas) {
        // Skipped before the number advances, because ExhibitsPrices is indexed by the remaining
        // exhibits only.
        if (exhibit.Def.BuyOnStart()) continue;
        // The first exhibit for sale reads price 0 and is then named number 1. Ownership goes by
        // count: with two flagged as bought, numbers 1 and 2 are owned, whichever ones carry the
        // flag.
        const int price = room.Def.ExhibitsPrices.at(number++);
        holding.Note(fmt::format("{} exhibit {}", name, number), price,
                     number <= room.ExhibitDatas.CountFlaggedBought());
    }
}

Estate::Holding Estate::ReadEverywhere() {
    Holding holding;
    for (const LocationData& location : PlayerSaves::I().PlacementsData.LocationDatas) {
        if (!location.Locked()) holding.Note(location.Id(), location.Def.Price, location.IsBought.Value());
    }
    for (const ImprovementId id : AllImprovements) {
        const ImprovementsDef& table =
            IsHeros(id) ? DefsFacade::I().HeroImprovements : DefsFacade::I().EmployeeImprovements;
        const auto& levels = table.GetStat(id).Levels;
        // Level 0 is the starting point and not a purchase. A table of four levels gives three
        // purchases, and a current level of 2 leaves one missing.
        for (int level = 1; level < std::ssize(levels); ++level) {
            holding.Note(fmt::format("{} {}", NameOf(id), level), levels[level].Price,
                         level <= ModelOf(id).GetCurrentLevel(id));
        }
    }
    return holding;
}

void Estate::Update(const std::string& key, Holding now, std::vector<Possession>& bought) {
    // For a new key this stores a copy of the holding at once, so the comparison below finds
    // nothing new and a first sight reports no purchases. Its worth becomes inherited instead.
    const auto [known, isNew] = _holdings.try_emplace(key, now);
    if (isNew) _inherited += now.Worth();
    for (const auto& [name, price] : now.Owned) {
        if (!known->second.Owned.contains(name)) bought.push_back({name, price});
    }
    // Must come last: the loop above still needs both the old holding and the new one.
    known->second = std::move(now);
}

}  // namespace Playtest
