/*
 * Delivers a payload to the handlers that were added for exactly its type. Each payload type has
 * its own channel, and adding a handler also enters that channel in a common list. Calling or
 * removing leaves the list as it is.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "foundation/namespaces.h"

namespace Utils {

// Gives the channels of all payload types one base, so that one list can point to them.
class GlobalEventsBase {};

/// Knows every channel that has ever had a handler.
class GlobalEventsMaitenance {
public:
    static inline RunStatic<std::vector<const GlobalEventsBase*>> Channels;

    static void RegisterNewEventSystem(const GlobalEventsBase& channel) {
        // Add comes here for every handler, so a channel that is already listed is skipped.
        if (std::ranges::count(*Channels, &channel) == 0) Channels->push_back(&channel);
    }
};

/// One event channel for each type of payload.
template <class T>
class GlobalEvents : public GlobalEventsBase {
public:
    template <class OwnerPointer, class Handler>
    static Subscription Add(const OwnerPointer& owner, Handler handler) {
        GlobalEventsMaitenance::RegisterNewEventSystem(*_channel);
        return _channel->_happened.Add(owner, std::move(handler));
    }
    template <class OwnerPointer, class Method>
    static void Remove(const OwnerPointer& owner, Method method) {
        _channel->_happened.Remove(owner, method);
    }
    static void Call(const T& eventData) { _channel->_happened(eventData); }

private:
    static inline RunStatic<GlobalEvents> _channel;

    Event<const T&> _happened;
};

}  // namespace Utils
