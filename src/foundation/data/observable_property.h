#pragma once

#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace Utils {

/// A value that tells when it really changes.
template <class T>
class ObservableProperty {
public:
    virtual ~ObservableProperty() = default;

    /// The new value and the old one.
    Event<T, T> OnChanged;

    virtual const T& Value() const { return _value; }
    virtual void SetValue(T value) {
        if (value == _value) return;
        T old = std::exchange(_value, value);
        OnChanged(std::move(value), std::move(old));
    }

    template <class OwnerPointer, class Handler>
    Subscription Subscribe(const OwnerPointer& owner, Handler handler) {
        return OnChanged.Add(owner, std::move(handler));
    }
    /// Also calls the handler at once, with the current value as both new and old.
    template <class OwnerPointer, class Handler>
    Subscription SubscribeAndInvoke(const OwnerPointer& owner, Handler handler) {
        Subscription subscription = Subscribe(owner, handler);
        Action<T, T>(owner, std::move(handler))(Value(), Value());
        return subscription;
    }

protected:
    T _value{};
};

using IntProperty = ObservableProperty<int>;
using FloatProperty = ObservableProperty<float>;
using BoolProperty = ObservableProperty<bool>;

struct PlayerData {
    FloatProperty Hp;
    FloatProperty Rage;
};

}  // namespace Utils
