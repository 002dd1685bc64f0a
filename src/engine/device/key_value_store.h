#pragma once

#include <map>
#include <string>
#include <variant>

namespace Engine {

/// Ints, reals and texts under text keys. Writes go to memory; a flush hands all changed keys to `Commit` at once.
/// A key that holds another type reads as absent. As it stands, the store keeps nothing beyond its own life.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    struct Entry {
        Value Held;
        bool IsChanged = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// While one exists, flushes wait for its end: the writes of one purchase reach the disk together, whatever its
    /// listeners do in between.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store) : _store(store) { ++_store._openTransactions; }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

    private:
        KeyValueStore& _store;
    };

    virtual ~KeyValueStore() = default;

    bool HasKey(std::string_view key) const { return _entries.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    /// A stored value that is not a finite number reads as absent.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, const std::string& fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, Value value);

    /// When the commit fails, the changes stay pending for the next flush.
    void Flush();
    bool HasUnflushedChanges() const { return _hasChanges; }
    const Entries& All() const { return _entries; }

protected:
    /// Makes the changed entries durable, all or none, and says whether it did.
    virtual bool Commit() { return true; }
    void Restore(std::string key, Value value) { _entries[std::move(key)].Held = std::move(value); }

private:
    template <class T>
    const T* Find(std::string_view key) const;

    Entries _entries;
    bool _hasChanges = false;
    bool _isFlushWaiting = false;
    int _openTransactions = 0;
};

/// The store of the current run's device.
KeyValueStore& Prefs();

}  // namespace Engine
