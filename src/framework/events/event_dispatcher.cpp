/*
 * Routes an event to the callbacks stored under its id, at once or from a queue that a later call
 * empties. Both queues feed back through sendEvent, so events dispatched during a pause move to
 * the held ones.
 */
#include "framework/events/event_dispatcher.h"

namespace fw {

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::sendEvent(const Event& event) {
    if (_paused) {
        _held.push_back(event);
        return;
    }
    delivering.notify(event);
    const auto found = _listeners.find(event.id);
    if (found != _listeners.end()) found->second.call(event.data.get(), event.id->shortName());
}

void EventDispatcher::postEvent(const Event& event) {
    _posted.push_back(event);
}

void EventDispatcher::dispatchEvents() {
    for (const Event& event : std::exchange(_posted, {})) sendEvent(event);
}

Subscription EventDispatcher::registerListener(const EventId& id, CallbackList::Callback callback) {
    // Keyed by the address of `id`: an equal id at another address would not match.
    return _listeners[&id].add(std::move(callback));
}

void EventDispatcher::removeAllListeners() {
    _listeners.clear();
}

void EventDispatcher::resumeSendEvent() {
    _paused = false;
    // The flag drops first; otherwise sendEvent would hold each event again.
    for (const Event& event : std::exchange(_held, {})) sendEvent(event);
}

}  // namespace fw
