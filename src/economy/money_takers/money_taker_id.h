#pragma once

#include "engine/core/event.h"
#include "foundation/data/placements_data.h"
#include "foundation/disposables.h"

namespace Gameplay {

/// Names what a spot sells, and watches the purchases that must come first.
class MoneyTakerId : public Id, public Tracked {
public:
    MoneyTakerId() = default;
    MoneyTakerId(const Id& id) : Id(id) {}

    /// Raised once, when the last blocker has been bought.
    Event<> OnUnblockBuying;

    MoneyProperty& TakenMoney() const { return Data()->MoneyTaken; }
    BoolPersistentProperty& IsBought() const { return Data()->IsBought; }
    bool BuyOnStart() const;
    bool IsBuyingBlocked() const;

    Subscription SubscribeOnUnblockBuying(Action<> call);
    void Dispose() { _trash.Dispose(); }

private:
    void WatchBlockers();
    void OnBlockerChanged();

    CompositeDisposable _trash;
    bool _isWatching = false;
};

}  // namespace Gameplay
