/*
 * Carries typed values between memory and the key-value store. A property picks the Load overload
 * for its type when it is made, and later changes go back through Write, which updates the store
 * without flushing it. NoteChange then marks the manager, and a later Frame flushes what has
 * gathered.
 */
#include "foundation/data/persistent_property.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/device/key_value_store.h"
#include "foundation/data/date_text.h"
#include "foundation/helpers/helper.h"
#include "foundation/locator.h"

namespace Utils {
namespace {

// A missing key reads as -1, so it can be told from a stored 0. Only 1 and 0 decide the result; a
// 7 gives the fallback, just as -1 does.
bool Load(const std::string& key, bool fallback) {
    const int stored = Prefs().GetInt(key, -1);
    return stored == 1 || (stored != 0 && fallback);
}

int Load(const std::string& key, int fallback) {
    return Prefs().GetInt(key, fallback);
}

float Load(const std::string& key, float fallback) {
    return Prefs().GetFloat(key, fallback);
}

std::string Load(const std::string& key, const std::string& fallback) {
    return Prefs().GetString(key, fallback);
}

DateTime Load(const std::string& key, DateTime fallback) {
    return DateText::FromColons(Prefs().GetString(key)).value_or(DateTime::From(fallback.Fields()).value_or(fallback));
}

}  // namespace

void PersistentPropertyManager::NoteChange() {
    if (const auto manager = Locator::PersistentPropertyManager()) manager->SomeonePropertyChanged();
}

void PersistentPropertyManager::Frame() {
    // Also takes the writes that mark nobody, such as the login time. They wait for someone else's flush, and with
    // nothing else to save none would come.
    const bool isWaiting = _isSomeoneChanged || Prefs().HasUnflushedChanges();
    // With a delay of 5 and a flush at 12 s, a change at 13 s waits until 17 s.
    if (!isWaiting || Time::Now() < _timeLastSave + SaveDelay) return;
    Prefs().Flush();
    // If the store still has unflushed changes, the flag stays set and the next try comes after
    // another full delay.
    _isSomeoneChanged = Prefs().HasUnflushedChanges();
    _timeLastSave = Time::Now();
}

template <class T>
T PrefsPersistentProperty<T>::Read(const std::string& key, const T& defaultValue) {
    return Load(key, defaultValue);
}

template <class T>
void PrefsPersistentProperty<T>::Write(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        Prefs().SetString(Key, DateText::WithColons(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        // Stored as an int because Load reads bools with GetInt.
        Prefs().SetInt(Key, value);
    } else {
        Prefs().Set(Key, value);
    }
}

template class PrefsPersistentProperty<bool>;
template class PrefsPersistentProperty<int>;
template class PrefsPersistentProperty<float>;
template class PrefsPersistentProperty<std::string>;
template class PrefsPersistentProperty<DateTime>;

// Goes through the Stored constructor so that the clamped amount is used as it is. A stored -50
// becomes 0 in memory only, since construction writes nothing.
MoneyProperty::MoneyProperty(const std::string& key) : IntPersistentProperty(Stored{std::max(Read(key, 0), 0)}, key) {}

void MoneyProperty::Add(int amount) {
    // Spending more than there is stops at 0: 30 and -50 give 0.
    SetValue(std::max(SaturatingSum(Value(), amount), 0));
}

}  // namespace Utils
