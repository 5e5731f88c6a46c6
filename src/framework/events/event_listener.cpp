#include "framework/events/event_listener.h"

#include "framework/error.h"
#include "framework/events/event_dispatcher.h"

namespace fw {

struct EventListener::Handling {
    const EventId* key;
    Subscription subscription;
};

EventListener::EventListener() = default;
EventListener::~EventListener() = default;

void EventListener::listen(const EventId& key, CallbackList::Callback callback) {
    if (hasEnded()) return;
    // A handler added before the listener has a dispatcher would never run: a fault to report, not to keep.
    if (!_eventDispatcher) throw Error("fw.EventListener:addEventHandler: no dispatcher yet for " + key.name());
    removeEventHandler(key);
    _handlers.push_back({&key, _eventDispatcher->registerListener(key, std::move(callback))});
}

void EventListener::removeEventHandler(const EventId& key) {
    std::erase_if(_handlers, [&](const Handling& handling) { return handling.key == &key; });
}

void EventListener::stopListening() {
    _handlers.clear();
    _eventDispatcher = nullptr;
    endScope();
}

}  // namespace fw
