#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/device/key_value_store.h"
#include "foundation/namespaces.h"

namespace Utils {

/// A value that is read from the store when it is first needed, and written there only when its owner says so.
template <class T>
class DataValueSavable {
public:
    explicit DataValueSavable(std::string saveKey) : SaveKey(std::move(saveKey)) {}

    std::string SaveKey;
    /// On every write, also of the same value.
    Event<T> OnChangeValue;

    const T& Value() {
        if (!_isLoaded) Load();
        return _value;
    }

    void SetValue(T value) {
        _isLoaded = true;
        _value = value;
        OnChangeValue(std::move(value));
    }

    void Load() {
        _isLoaded = true;
        if constexpr (std::is_same_v<T, bool>) _value = Prefs().GetInt(Key()) == 1;
        if constexpr (std::is_same_v<T, int>) _value = Prefs().GetInt(Key());
        if constexpr (std::is_same_v<T, float>) _value = Prefs().GetFloat(Key());
        if constexpr (std::is_same_v<T, std::string>) _value = Prefs().GetString(Key());
    }

    /// A value that was never read or written leaves the store as it is. Nothing is flushed.
    void Save() {
        using Stored = std::conditional_t<std::is_same_v<T, bool>, int, T>;
        if (_isLoaded) Prefs().Set(Key(), Stored(_value));
    }

private:
    std::string Key() const { return "DataValue " + SaveKey; }

    T _value{};
    bool _isLoaded = false;
};

using BoolDataValueSavable = DataValueSavable<bool>;
using IntDataValueSavable = DataValueSavable<int>;
using FloatDataValueSavable = DataValueSavable<float>;
using StringDataValueSavable = DataValueSavable<std::string>;

}  // namespace Utils
