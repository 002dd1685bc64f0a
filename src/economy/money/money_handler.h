#pragma once

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// The level loop's own wallet, apart from the player's money in `PlayerSaves`.
class MoneyHandler {
public:
    static inline RunStatic<Event<int>> OnValueAdded;
    static inline RunStatic<Event<int>> OnValueSubtracted;
    /// Carries the balance.
    static inline RunStatic<Event<int>> OnValueChanged;

    static int Balance();
    /// Both throw `std::out_of_range` for a negative amount. More than the balance is not subtracted.
    static void AddMoney(int addedValue);
    static void SubtractMoney(int subtractValue);
    /// Nothing else writes the balance to the store.
    static void SaveMoneyData();
};

}  // namespace Gameplay
