// Delivers events to their listeners, at once or at the next update, and holds them while paused.
#pragma once

#include <map>

#include "framework/binding/property.h"
#include "framework/events/event.h"

namespace fw {

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    void sendEvent(const Event& event);
    void postEvent(const Event& event);

    /// Sends what was posted so far; what the handlers post meanwhile waits for the next call.
    void dispatchEvents();

    /// The callback is given the event's `data`.
    Subscription registerListener(const EventId& id, CallbackList::Callback callback);
    void removeAllListeners();

    /// A flag, not a count: one resume ends any number of pauses.
    void pauseSendEvent() { _paused = true; }
    void resumeSendEvent();
    bool isPaused() const { return _paused; }

    /// Raised for every event just before its listeners get it.
    Signal<Event> delivering;

private:
    std::map<const EventId*, CallbackList> _listeners;
    EventList _posted;
    EventList _held;
    bool _paused = false;
};

}  // namespace fw
