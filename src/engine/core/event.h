#pragma once

#include <array>
#include <cstring>

#include "engine/core/action.h"
#include "engine/core/function_ref.h"

namespace Engine {

class HandlerList;

/// Removes one handler when asked. Dropping it leaves the handler in place; it may outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<HandlerList> list, std::uint64_t id) : _list(std::move(list)), _id(id) {}

    void Dispose();

private:
    std::weak_ptr<HandlerList> _list;
    std::uint64_t _id = 0;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes the earliest handler added with this owner and method, if there is one.
    template <class OwnerPointer, class Method>
    void Remove(const OwnerPointer& owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Remove a lambda through its Subscription");
        RemoveHandler(owner->Life(), KeyOf(method));
    }
    void RemoveAllOf(const Tracked& owner);
    void Clear();
    bool HasHandlers() const;

    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

protected:
    template <class F>
    static MethodKey KeyOf([[maybe_unused]] const F& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<F>) std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    Subscription AddHandler(Lifetime owner, const MethodKey& key, std::shared_ptr<void> call);
    void ForEachHandler(FunctionRef<void(void*)> invoke) const;

private:
    void RemoveHandler(Lifetime owner, const MethodKey& key);

    std::shared_ptr<HandlerList> _handlers;
};

/// A multicast notification. Handlers run in the order of adding and end with their owner. A handler may add
/// handlers (they hear the next raise), remove handlers (they hear nothing more) or destroy the sender.
template <class... Args>
class Event : public EventBase {
public:
    /// `owner` points to a `Tracked`; `handler` is one of its methods or a lambda, taking all arguments or none.
    template <class OwnerPointer, class F>
    Subscription Add(const OwnerPointer& owner, F handler) {
        const MethodKey key = KeyOf(handler);
        return AddHandler(owner->Life(), key, Detail::Bind<Args...>(&*owner, std::move(handler)));
    }

    void Raise(Args... args) const {
        ForEachHandler([&](void* call) { (*static_cast<Detail::Call<Args...>*>(call))(args...); });
    }
    void operator()(Args... args) const { Raise(args...); }
};

}  // namespace Engine
