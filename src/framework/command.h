// A feature's controller: turns events into requests, and the server's messages into data and events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/error.h"
#include "framework/events/event_listener.h"
#include "framework/net/message.h"

namespace fw {

namespace detail {

// Only declared: they name the message that a handler takes.
template <class Result, class Owner, class M>
M messageOf(Result (Owner::*)(const M&));
template <class Result, class Owner, class M>
M messageOf(Result (Owner::*)(const M&) const);
template <class Result, class M>
M messageOf(Result (*)(const M&));
template <class Lambda>
auto messageOf(const Lambda&) -> decltype(messageOf(&Lambda::operator()));

}  // namespace detail

/// A global command lives in the game plugin and hears global events; a state command lives in a state (usually
/// added by a view) and hears that state's. Its handlers, bindings and timers end when it is removed.
class Command : public EventListener {
public:
    /// `name` is unique among its owner's commands: "Pack.PackCommand".
    explicit Command(std::string name);
    ~Command() override;

    const std::string& name() const { return _name; }

    /// Adds the handlers. Runs when the command is added to its owner.
    virtual void initialize() {}
    virtual void finalize() {}
    virtual void willReload() {}
    virtual void willEnterForeground() {}
    virtual void didEnterBackground() {}

    /// Handles the message that `handler` takes (`const p14::sc_14003&`). A handler that ignores the message names
    /// it instead: `addProtocolHandler<p14::sc_14003>(&X::refresh)`.
    /// Adding again for one message replaces the handler and calls it once more per message, unless `disableMiltTimes`
    /// is set, which makes a second call change nothing.
    template <class M = void, class Handler>
    void addProtocolHandler(Handler handler, bool disableMiltTimes = false) {
        if constexpr (std::is_void_v<M>) {
            addProtocolHandler<decltype(detail::messageOf(handler))>(std::move(handler), disableMiltTimes);
        } else {
            auto typed = [call = callable(std::move(handler))](const Message& message) mutable {
                detail::callHandler(call, static_cast<const M&>(message));
            };
            handleProtocol(messageKind<M>(), std::move(typed), disableMiltTimes);
        }
    }

    void removeProtocolHandler(int protocolId);

    void send(const Message& request) const { fw::send(request); }
    void sendNoDataCmd(int protocolId) const { fw::sendNoDataCmd(protocolId); }

private:
    friend class CommandSet;
    struct ProtocolCell;
    struct ProtocolHandling;

    void handleProtocol(const MessageKind& kind, std::function<void(const Message&)> handler, bool onlyOnce);
    void shutDown();

    std::string _name;
    std::vector<ProtocolHandling> _protocolHandlers;
};

namespace detail {

using CommandTest = bool (*)(const Command&);

template <class T>
bool isCommand(const Command& command) {
    return dynamic_cast<const T*>(&command) != nullptr;
}

Command* findCommand(CommandTest test);
void addGlobalCommand(std::shared_ptr<Command> command);

}  // namespace detail

/// The global command, or else the current state's command, of type `T`; null when there is none.
template <class T>
T* findCommand() {
    return static_cast<T*>(detail::findCommand(&detail::isCommand<T>));
}

/// Makes a global command and initializes it; throws when its name is taken.
template <class T, class... Args>
T& addGlobalCommand(Args&&... arguments) {
    const auto command = std::make_shared<T>(std::forward<Args>(arguments)...);
    detail::addGlobalCommand(command);
    return *command;
}

/// The global command of type `T`, added now if nobody has yet.
template <class T>
T& globalCommand() {
    T* found = findCommand<T>();
    return found ? *found : addGlobalCommand<T>();
}

}  // namespace fw
