#pragma once

#include <string>

#include "engine/device/date_time.h"
#include "engine/scene/component.h"
#include "foundation/data/observable_property.h"

namespace Utils {

/// Flushes the store when a persistent value has changed or anything else has written it, but not more often than
/// `SaveDelay` allows.
class PersistentPropertyManager : public Component {
public:
    /// Tells the locator's manager, if there is one.
    static void NoteChange();

    float SaveDelay = 5;

    void SomeonePropertyChanged() { _isSomeoneChanged = true; }

private:
    void Frame() override;

    bool _isSomeoneChanged = false;
    double _timeLastSave = 0;
};

/// An observable value that is read from the store once, when it is made, and written there whenever it changes.
template <class T>
class PersistentProperty : public ObservableProperty<T> {
public:
    const T& Value() const override { return _stored; }
    void SetValue(T value) override {
        if (value == _stored) return;
        Write(value);
        PersistentPropertyManager::NoteChange();
        _stored = value;
        T old = std::exchange(this->_value, value);
        this->OnChanged(std::move(value), std::move(old));
    }

    /// For tools: an edit made here takes effect with `Validate`.
    T& Inspected() { return this->_value; }
    void Validate() { SetValue(this->_value); }

protected:
    explicit PersistentProperty(T stored) : _stored(std::move(stored)) { this->_value = _stored; }

    virtual void Write(const T& value) = 0;

private:
    T _stored;
};

/// A persistent value under one key. Bools are the ints 1 and 0, and dates are texts such as 2024:3:9:7:5:0; whatever
/// else is stored reads as the default.
template <class T>
class PrefsPersistentProperty : public PersistentProperty<T> {
public:
    PrefsPersistentProperty(const T& defaultValue, std::string key)
        : PersistentProperty<T>(Read(key, defaultValue)), Key(std::move(key)) {}

    const std::string Key;

protected:
    struct Stored {
        T Value;
    };
    PrefsPersistentProperty(Stored stored, std::string key)
        : PersistentProperty<T>(stored.Value), Key(std::move(key)) {}

    static T Read(const std::string& key, const T& defaultValue);

private:
    void Write(const T& value) override;
};

using BoolPersistentProperty = PrefsPersistentProperty<bool>;
using IntPersistentProperty = PrefsPersistentProperty<int>;
using FloatPersistentProperty = PrefsPersistentProperty<float>;
using StringPersistentProperty = PrefsPersistentProperty<std::string>;
using DatePersistentProperty = PrefsPersistentProperty<DateTime>;

extern template class PrefsPersistentProperty<bool>;
extern template class PrefsPersistentProperty<int>;
extern template class PrefsPersistentProperty<float>;
extern template class PrefsPersistentProperty<std::string>;
extern template class PrefsPersistentProperty<DateTime>;

/// Money: it starts at 0, a stored negative amount reads as 0, and adding stops at the largest int.
class MoneyProperty : public IntPersistentProperty {
public:
    explicit MoneyProperty(const std::string& key);

    void Add(int amount);
};

}  // namespace Utils
