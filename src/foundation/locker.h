#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace Utils {

/// A lock that holds as long as any owner does. An owner that locks twice must unlock twice.
class Locker {
public:
    /// After every lock and unlock, whether or not anything changed.
    Event<bool> OnLockChange;

    bool IsLocked() const { return !_retained.empty(); }

    template <class Owner>
    void Lock(const Owner& owner) {
        Lock(owner.Life(), typeid(owner));
    }
    template <class Owner>
    void UnLock(const Owner& owner) {
        UnLock(owner.Life(), typeid(owner));
    }
    /// Frees every owner at once.
    void UnLock();
    /// Frees the owners that were destroyed before they could unlock.
    void UnLockDestroyed();

private:
    void Lock(Lifetime owner, const std::type_info& type);
    void UnLock(Lifetime owner, const std::type_info& type);

    std::vector<Lifetime> _retained;
};

}  // namespace Utils
