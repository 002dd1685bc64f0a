/*
 * Answers whether a sale still waits for other purchases, and tells subscribers when it no longer
 * does. The first subscription starts the watch on the blockers.
 */
#include "economy/money_takers/money_taker_id.h"

#include <algorithm>

namespace Gameplay {

bool MoneyTakerId::BuyOnStart() const {
    return Def() && Def()->BuyOnStart();
}

bool MoneyTakerId::IsBuyingBlocked() const {
    return std::ranges::any_of(Def()->BuyBlockers, [](const Id& blocker) { return !blocker.Data()->CountsAsBought(); });
}

// Check IsBuyingBlocked first: with no blocker left to buy, nothing is watched and the call never
// comes.
Subscription MoneyTakerId::SubscribeOnUnblockBuying(Action<> call) {
    if (!std::exchange(_isWatching, true)) WatchBlockers();
    return OnUnblockBuying.Add(this, std::move(call));
}

void MoneyTakerId::WatchBlockers() {
    for (const Id& blocker : Def()->BuyBlockers) {
        BaseData& data = *blocker.Data();
        if (!data.CountsAsBought()) _trash.Retain(data.IsBought.OnChanged.Add(this, &MoneyTakerId::OnBlockerChanged));
    }
}

void MoneyTakerId::OnBlockerChanged() {
    if (IsBuyingBlocked()) return;
    // Dropping the watches before raising the event keeps it from being raised twice.
    Dispose();
    OnUnblockBuying();
}

}  // namespace Gameplay
