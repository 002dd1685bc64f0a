/*
 * Keeps one entry for each lock call and counts as locked until the list is empty. Listeners hear
 * the resulting state after the list has changed.
 */
#include "foundation/locker.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Utils {

void Locker::Lock(Lifetime owner, const std::type_info& type) {
    Log::Info("[Locker] Lock By " + TypeName(type));
    _retained.push_back(owner);
    OnLockChange(IsLocked());
}

void Locker::UnLock(Lifetime owner, const std::type_info& type) {
    Log::Info("[Locker] UnLock By " + TypeName(type));
    // An owner without an entry removes nothing, so a stray unlock cannot free another owner's
    // lock.
    const auto held = std::ranges::find(_retained, owner.Serial(), &Lifetime::Serial);
    if (held != _retained.end()) _retained.erase(held);
    OnLockChange(IsLocked());
}

void Locker::UnLock() {
    Log::Info("[Locker] UnLock All");
    _retained.clear();
    OnLockChange(false);
}

void Locker::UnLockDestroyed() {
    // Unlike the other calls, this one stays silent when it removes nothing.
    if (std::erase_if(_retained, [](Lifetime owner) { return !owner.IsAlive(); }) > 0) OnLockChange(IsLocked());
}

}  // namespace Utils
