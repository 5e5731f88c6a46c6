#include "framework/net/protocol_dispatcher.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <memory>

#include "framework/error.h"

namespace fw {

Subscription ProtocolDispatcher::registerListener(const Message& prototype, CallbackList::Callback handler) {
    const std::string name = messageName(prototype);
    if (name.find(".sc_") == std::string::npos) throw Error(name + " is not a message that the server sends");
    Kind& kind = _kinds[messageId(prototype)];
    if (!kind.prototype) {
        kind.prototype = &prototype;
        kind.name = name;
    }
    return kind.listeners.add(std::move(handler));
}

void ProtocolDispatcher::removeAllListeners() {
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
    const Kind& kind = *found;  // Stays in place when a handler registers for another kind.
    const std::unique_ptr<Message> message(kind.prototype->New());
    // A new message is clear already: merging into it parses it without clearing it first, which takes a third of a
    // small message's parse when the schemas are built for code size.
    const google::protobuf::StringPiece bytes(body.data(), body.size());
    if (!message->ParseFrom<Message::kMergePartial>(bytes)) return Delivery::Unparsable;
    willDispatch(protocolId);
    kind.listeners.call(message.get(), kind.name);
    return Delivery::Delivered;
}

const ProtocolDispatcher::Kind* ProtocolDispatcher::findKind(int protocolId) const {
    if (_lastKind && _lastId == protocolId) return _lastKind;
    const auto found = _kinds.find(protocolId);
    if (found == _kinds.end()) return nullptr;
    _lastId = protocolId;
    _lastKind = &found->second;
    return _lastKind;
}

}  // namespace fw
