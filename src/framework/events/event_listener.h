// A scope that also handles the events of one dispatcher: the base of commands and views.
#pragma once

#include <vector>

#include "framework/events/event.h"
#include "framework/scope.h"

namespace fw {

class EventDispatcher;

class EventListener : public Scope {
public:
    EventListener();
    ~EventListener() override;

    /// Handles an event with `handler(payload...)`, replacing this listener's earlier handler of that event.
    /// The dispatcher must be set first: a view's and a command's are, by the time `initialize` runs.
    template <class... Payload, class Handler>
    void addEventHandler(const Key<Payload...>& key, Handler handler) {
        listen(key, detail::unpacking<std::tuple<Payload...>>(callable(std::move(handler))));
    }

    void removeEventHandler(const EventId& key);

    /// Adopts the listener. Any object may listen to the state this way: `setEventDispatcher(&fw::currentState())`.
    void setEventDispatcher(EventDispatcher* dispatcher) { _eventDispatcher = dispatcher; }

    /// Ends the event handlers and the scope, and forgets the dispatcher.
    void stopListening();

private:
    struct Handling;

    void listen(const EventId& key, CallbackList::Callback callback);

    EventDispatcher* _eventDispatcher = nullptr;
    std::vector<Handling> _handlers;
};

}  // namespace fw
