/*
 * Stores an event's handlers and calls them in the order of adding. Removal only empties a
 * handler's call, and later additions sweep out the dead entries. A subscription refers to the
 * list weakly and removes by id, while the event can also remove by owner and method.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A removed handler stays as a gap until no raise is under way, so indices hold during a raise.
class HandlerList {
public:
    struct Handler {
        std::uint64_t Id;
        Lifetime Owner;
        EventBase::MethodKey Key;
        std::shared_ptr<void> Call;

        bool IsLive() const { return Call && Owner.IsAlive(); }
    };

    std::uint64_t Add(Lifetime owner, const EventBase::MethodKey& key, std::shared_ptr<void> call) {
        // Erasing during a raise would shift the entries under its loop.
        if (Handlers.size() >= _sweepAt && _raises == 0) Sweep();
        Handlers.push_back({++_lastId, owner, key, std::move(call)});
        return _lastId;
    }

    void Remove(std::uint64_t id) {
        // Ids only grow and sweeping keeps the order, so a binary search works.
        const auto found = std::ranges::lower_bound(Handlers, id, {}, &Handler::Id);
        if (found != Handlers.end() && found->Id == id) found->Call.reset();
    }

    void Raise(FunctionRef<void(void*)> invoke) {
        const Raising raising(_raises);
        // The end is fixed beforehand, so a handler added during the raise waits for the next one.
        for (std::size_t i = 0, end = Handlers.size(); i < end; ++i) {
            if (!Handlers[i].IsLive()) continue;
            // The copy keeps the call alive if the handler removes itself or an addition moves the
            // entries.
            const std::shared_ptr<void> running = Handlers[i].Call;
            invoke(running.get());
        }
    }

    std::vector<Handler> Handlers;

private:
    struct Raising {
        // A count rather than a flag, since a handler may raise the same event again; the
        // destructor lowers it even after an exception.
        explicit Raising(int& raises) : raises(++raises) {}
        ~Raising() { --raises; }
        int& raises;
    };

    /// Sweeping only when the list has doubled keeps adding cheap for an event with thousands of handlers.
    void Sweep() {
        std::erase_if(Handlers, [](const Handler& handler) { return !handler.IsLive(); });
        // With 10 survivors the next sweep waits for 24 entries.
        _sweepAt = 2 * Handlers.size() + 4;
    }

    std::uint64_t _lastId = 0;
    std::size_t _sweepAt = 4;
    int _raises = 0;
};

void Subscription::Dispose() {
    // Emptying the link first makes a second call harmless, and the lock fails once the list is
    // gone.
    if (const auto list = std::exchange(_list, {}).lock()) list->Remove(_id);
}

Subscription EventBase::AddHandler(Lifetime owner, const MethodKey& key, std::shared_ptr<void> call) {
    if (!_handlers) _handlers = std::make_shared<HandlerList>();
    return {_handlers, _handlers->Add(owner, key, std::move(call))};
}

void EventBase::ForEachHandler(FunctionRef<void(void*)> invoke) const {
    // The copy keeps the list alive if a handler destroys the event.
    if (const auto handlers = _handlers) handlers->Raise(invoke);
}

void EventBase::RemoveHandler(Lifetime owner, const MethodKey& key) {
    if (!_handlers) return;
    const auto found = std::ranges::find_if(_handlers->Handlers, [&](const HandlerList::Handler& handler) {
        return handler.Call && handler.Owner.Serial() == owner.Serial() && handler.Key == key;
    });
    // Only the first match goes; a method added twice keeps its second entry.
    if (found != _handlers->Handlers.end()) found->Call.reset();
}

void EventBase::RemoveAllOf(const Tracked& owner) {
    if (!_handlers) return;
    for (auto& handler : _handlers->Handlers) {
        if (handler.Owner.Serial() == owner.Life().Serial()) handler.Call.reset();
    }
}

void EventBase::Clear() {
    if (!_handlers) return;
    for (auto& handler : _handlers->Handlers) handler.Call.reset();
}

bool EventBase::HasHandlers() const {
    // Entries whose owner has died do not count, even before they are swept.
    return _handlers && std::ranges::any_of(_handlers->Handlers, &HandlerList::Handler::IsLive);
}

}  // namespace Engine
