/*
 * Keeps a parser, a name and a list of handlers for each message id, and sends messages through
 * them. `parseAndDispatch` starts from raw bytes and `dispatchProtocol` from a message already
 * parsed; both look the id up with `findKind` and end in the same list of listeners.
 */
#include "framework/net/protocol_dispatcher.h"

#include <algorithm>

#include "framework/error.h"

namespace fw {

Subscription ProtocolDispatcher::registerListener(const MessageKind& messageKind, CallbackList::Callback handler) {
    const std::string name = messageName(*messageKind.prototype);
    if (name.find(".sc_") == std::string::npos) throw Error(name + " is not a message that the server sends");
    Kind& kind = _kinds[messageId(*messageKind.prototype)];
    // A null parser marks an entry that `operator[]` has just made. Later registrations for the id
    // keep the first one's parser and name.
    if (!kind.parseAndUse) {
        kind.parseAndUse = messageKind.parseAndUse;
        kind.name = name;
    }
    return kind.listeners.add(std::move(handler));
}

void ProtocolDispatcher::removeAllListeners() {
    // Empties the lists but keeps the entries, so `_lastKind` stays valid and `registeredIds`
    // still reports these ids.
    for (auto& entry : _kinds) entry.second.listeners.clear();
}

void ProtocolDispatcher::dispatchProtocol(int protocolId, const Message& message) const {
    if (const Kind* kind = findKind(protocolId)) kind->listeners.call(&message, kind->name);
}

std::vector<int> ProtocolDispatcher::registeredIds() const {
    std::vector<int> ids;
    for (const auto& entry : _kinds) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}

ProtocolDispatcher::Delivery ProtocolDispatcher::parseAndDispatch(int protocolId, std::string_view body) {
    const Kind* found = findKind(protocolId);
    if (!found) return Delivery::NoListener;
    struct Delivering {
        const ProtocolDispatcher* dispatcher;
        int id;
        const Kind* kind;  // Stays in place when a handler registers for another kind.
    };
    const Delivering delivering{this, protocolId, found};
    // Captures nothing: its data travels through the context pointer, so `delivering` must live
    // until the parser returns.
    const auto deliver = [](const Message& message, const void* context) {
        const auto& [dispatcher, id, kind] = *static_cast<const Delivering*>(context);
        dispatcher->willDispatch(id);
        kind->listeners.call(&message, kind->name);
    };
    if (!found->parseAndUse(body, {deliver, &delivering})) return Delivery::Unparsable;
    return Delivery::Delivered;
}

const ProtocolDispatcher::Kind* ProtocolDispatcher::findKind(int protocolId) const {
    if (_lastKind && _lastId == protocolId) return _lastKind;
    const auto found = _kinds.find(protocolId);
    if (found == _kinds.end()) return nullptr;
    _lastId = protocolId;
    // An `unordered_map` keeps its elements in place when it grows, so this pointer survives new
    // registrations; erasing an entry would leave it dangling.
    _lastKind = &found->second;
    return _lastKind;
}

}  // namespace fw
