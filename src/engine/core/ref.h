#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/lifetime.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const char* signature);

/// A stored reference to a `Tracked` that reads as none once its target is destroyed. `->` and `*` on an empty one
/// throw, in release builds too; the frame loop logs that as an error. `T` may be incomplete where it is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _life(target.Life()) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _target;
    }

private:
    T* _target = nullptr;
    Lifetime _life;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;

}  // namespace Engine
