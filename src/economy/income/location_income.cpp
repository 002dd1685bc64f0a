/*
 * Derives passive income from the share of a location's purchases, and keeps the time of the last
 * collection in a stored property. Progress and income are not cached: each call counts the
 * purchase flags again.
 */
#include "economy/income/location_income.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "foundation/data/player_saves.h"

namespace Gameplay {

LocationIncome::LocationIncome(LocationData& location, TimeSpan collectDelay)
    : _location(location), _collectDelay(collectDelay), _lastCollect(DateTime(), "passiveIncome:" + location.Id()) {
    // The default date stands for no stored collection.
    if (_lastCollect.Value() == DateTime()) _lastCollect.SetValue(Device::Current().LocalNow());
}

bool LocationIncome::IsFullyBuilt() const {
    const Tally tally = CountPurchases();
    return tally.Priced > 0 && tally.Bought == tally.Priced;
}

TimeSpan LocationIncome::TimeLeft() {
    const DateTime now = Device::Current().LocalNow();
    if (_lastCollect.Value() > now) _lastCollect.SetValue(now);
    return std::max(_lastCollect.Value() + _collectDelay - now, TimeSpan());
}

// Pays without checking the wait, so the caller has to ask IsTimeOver first.
void LocationIncome::Collect() {
    const KeyValueStore::Transaction whole(Prefs());
    PlayerSaves::I().Money.Add(CurrentIncome());
    _lastCollect.SetValue(Device::Current().LocalNow());
}

LocationIncome::Tally LocationIncome::CountPurchases() const {
    Tally tally;
    const auto count = [&](const BaseData& item) {
        // What is bought on start counts on neither side of the share.
        if (item.BaseDef.BuyOnStart()) return;
        ++tally.Priced;
        if (item.IsBought.Value()) ++tally.Bought;
    };
    for (const RoomData& room : _location.RoomDatas) {
        count(room);
        std::ranges::for_each(room.ExhibitDatas, count);
        std::ranges::for_each(room.ActorDatas, count);
    }
    return tally;
}

int LocationIncome::ShareOf(int whole) const {
    const auto [priced, bought] = CountPurchases();
    // Adding priced - 1 rounds up: 1 of 3 bought gives (100 + 2) / 3 = 34 percent. The 64-bit
    // product keeps a large income from overflowing.
    return priced == 0 ? 0 : static_cast<int>((std::int64_t{whole} * bought + priced - 1) / priced);
}

}  // namespace Gameplay
