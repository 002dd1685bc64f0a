/*
 * Keeps an int balance in one savable value and announces what happens to it through events.
 * Adding and subtracting raise their own event first and then the one that carries the new
 * balance. Saving is a separate step for the caller.
 */
#include "economy/money/money_handler.h"

#include <stdexcept>

#include "engine/core/math.h"
#include "foundation/data/data_value_savable.h"

namespace Gameplay {
namespace {

IntDataValueSavable& MoneyData() {
    struct Wallet {
        IntDataValueSavable Balance{"MoneyDataKey"};
    };
    static RunStatic<Wallet> wallet;
    return wallet->Balance;
}

}  // namespace

int MoneyHandler::Balance() {
    return MoneyData().Value();
}

void MoneyHandler::AddMoney(int addedValue) {
    if (addedValue < 0) throw std::out_of_range("ArgumentOutOfRange_BadAddedValue");
    // Summed as double, because two large ints could overflow in int arithmetic.
    MoneyData().SetValue(RoundToInt(static_cast<double>(Balance()) + addedValue));
    OnValueAdded->Raise(addedValue);
    OnValueChanged->Raise(Balance());
}

void MoneyHandler::SubtractMoney(int subtractValue) {
    if (subtractValue < 0) throw std::out_of_range("ArgumentOutOfRange_BadSubtractedValue");
    if (subtractValue <= Balance()) {
        MoneyData().SetValue(Balance() - subtractValue);
        OnValueSubtracted->Raise(subtractValue);
    }
    // Raised even when the amount was too large and nothing was taken, so it does not prove a
    // change.
    OnValueChanged->Raise(Balance());
}

void MoneyHandler::SaveMoneyData() {
    MoneyData().Save();
}

}  // namespace Gameplay
