// Delivers each parsed server message to every handler registered for its id.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/binding/subscription.h"
#include "framework/net/message.h"

namespace fw {

class ProtocolDispatcher {
public:
    virtual ~ProtocolDispatcher() = default;

    /// Registers for the messages of `kind`; `handler` takes a pointer to the message.
    Subscription registerListener(const MessageKind& kind, CallbackList::Callback handler);
    void removeAllListeners();

    /// A message that nobody listens to is dropped without a word.
    void dispatchProtocol(int protocolId, const Message& message) const;

    /// The ids that a handler has registered for since the start, in ascending order.
    std::vector<int> registeredIds() const;

protected:
    enum class Delivery { Delivered, NoListener, Unparsable };

    /// Parses the body as the message of `protocolId` and hands it to its listeners, unless nobody has registered for
    /// the id or the body does not parse.
    Delivery parseAndDispatch(int protocolId, std::string_view body);

    /// Called with each message that `parseAndDispatch` has parsed, just before its listeners get it.
    virtual void willDispatch(int /*protocolId*/) const {}

private:
    struct Kind {
        ParseAndUse parseAndUse = nullptr;
        std::string name;
        CallbackList listeners;
    };

    /// The kind of `protocolId`, or null. Kinds are never removed, so the one found last is kept for the next
    /// message: a flood of one kind skips the hash and its division.
    const Kind* findKind(int protocolId) const;

    std::unordered_map<int, Kind> _kinds;
    mutable int _lastId = 0;
    mutable const Kind* _lastKind = nullptr;
};

}  // namespace fw
