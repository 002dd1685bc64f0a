/*
 * Keeps typed values in memory and marks those that differ from what was held before. Flush passes
 * them to the subclass through Commit, and clears the marks only on success. Open transactions put
 * a flush off until the last one ends.
 */
#include "engine/device/key_value_store.h"

#include <cmath>

#include "engine/device/device.h"

namespace Engine {

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : std::get_if<T>(&found->second.Held);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, const std::string& fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void KeyValueStore::Set(std::string_view key, Value value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        // A new entry holds int 0, so it skips the comparison; otherwise a first write of 0 would
        // never be saved.
        found = _entries.emplace(key, Entry()).first;
    } else if (found->second.Held == value) {
        return;
    }
    found->second = {std::move(value), true};
    _hasChanges = true;
}

KeyValueStore::Transaction::~Transaction() {
    // The count drops first, or Flush would wait for this very transaction. An inner one leaves 1,
    // so the flush waits again.
    --_store._openTransactions;
    if (_store._isFlushWaiting) _store.Flush();
}

void KeyValueStore::Flush() {
    _isFlushWaiting = _openTransactions > 0;
    if (_isFlushWaiting || !_hasChanges || !Commit()) return;
    for (auto& [key, entry] : _entries) entry.IsChanged = false;
    _hasChanges = false;
}

KeyValueStore& Prefs() {
    return Device::Current().Store();
}

}  // namespace Engine
