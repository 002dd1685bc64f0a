#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace Engine {
namespace Detail {

template <class... Args>
struct Call {
    virtual ~Call() = default;
    virtual void operator()(Args... args) = 0;
};

/// A method of `owner` or a lambda; either may take all of the arguments or none.
template <class Owner, class F, class... Args>
struct BoundCall final : Call<Args...> {
    BoundCall(Owner* owner, F function) : owner(owner), function(std::move(function)) {}

    void operator()([[maybe_unused]] Args... args) override {
        if constexpr (!std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(args...);
            } else {
                function();
            }
        } else if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
            (owner->*function)(args...);
        } else {
            (owner->*function)();
        }
    }

    Owner* owner;
    F function;
};

template <class... Args, class Owner, class F>
std::shared_ptr<Call<Args...>> Bind(Owner* owner, F function) {
    return std::shared_ptr<Call<Args...>>(
        static_cast<Call<Args...>*>(new BoundCall<Owner, F, Args...>(owner, std::move(function))));
}

}  // namespace Detail

/// A stored callback that ends with its owner: `{this, &Door::Close}` or `{this, [this] { ... }}`. The owner is a
/// pointer or `Ref` to a `Tracked`. Calling an empty or orphaned action does nothing, and an action may be replaced
/// while it runs.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <class OwnerPointer, class F>
    Action(const OwnerPointer& owner, F function)
        : _owner(owner->Life()), _call(Detail::Bind<Args...>(&*owner, std::move(function))) {}

    explicit operator bool() const { return _call && _owner.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _call;
        (*running)(args...);
    }

private:
    Lifetime _owner;
    std::shared_ptr<Detail::Call<Args...>> _call;
};

}  // namespace Engine
