/*
 * Binds a command to server messages and finds commands by type. Registrations of one message
 * share a cell that holds the newest handler, so replacing the handler there changes what all of
 * them call. Shutting down ends the handlers together with the command's other listening.
 */
#include "framework/command.h"

#include "framework/game/game_plugin.h"
#include "framework/game/state.h"
#include "framework/net/net_plugin.h"

namespace fw {

/// The handler that every registration of one message in a command calls: the newest one added.
struct Command::ProtocolCell {
    std::shared_ptr<const std::function<void(const Message&)>> handler;
};

struct Command::ProtocolHandling {
    int id;
    Subscription registration;
    std::shared_ptr<ProtocolCell> cell;
};

Command::Command(std::string name) : _name(std::move(name)) {
    if (_name.empty()) throw Error("fw.Command:initialize self._name must not be nil");
}

Command::~Command() = default;

// Adding A and then B for one message leaves two registrations on one cell, so B runs twice per
// message. With `onlyOnce` the second call returns early and A stays, run once. After the command
// has ended, nothing is registered.
void Command::handleProtocol(const MessageKind& kind, std::function<void(const Message&)> handler, bool onlyOnce) {
    if (hasEnded()) return;
    const int id = messageId(*kind.prototype);
    auto newest = std::make_shared<const std::function<void(const Message&)>>(std::move(handler));
    std::shared_ptr<ProtocolCell> cell;
    for (const ProtocolHandling& earlier : _protocolHandlers) {
        if (earlier.id != id) continue;
        if (onlyOnce) return;
        cell = earlier.cell;
        // The handler replaced may be the one running now: it ends after the frame.
        Runtime::current().releaseLater(std::exchange(cell->handler, std::move(newest)));
        break;
    }
    if (!cell) cell = std::make_shared<ProtocolCell>(ProtocolCell{std::move(newest)});
    // The registration keeps the cell, so a handler that removes itself finishes its run.
    const auto deliver = [cell](const void* message) { (*cell->handler)(*static_cast<const Message*>(message)); };
    _protocolHandlers.push_back({id, NetPlugin::getInstance().registerListener(kind, deliver), cell});
}

// Drops every registration of the message, however many times it was added.
void Command::removeProtocolHandler(int protocolId) {
    std::erase_if(_protocolHandlers, [&](const ProtocolHandling& handling) { return handling.id == protocolId; });
}

// `finalize` goes first, while the handlers are still registered; the guard lets the clean-up
// below run even if it throws.
void Command::shutDown() {
    guarded(_name, [this] { finalize(); });
    stopListening();
    _protocolHandlers.clear();
}

// Global commands win over the state's. The test is a dynamic cast, so a command derived from the
// wanted type matches too, and the first match in the set is taken.
Command* detail::findCommand(CommandTest test) {
    const auto findIn = [test](const CommandSet& commands) -> Command* {
        for (const auto& command : commands.all()) {
            if (test(*command)) return command.get();
        }
        return nullptr;
    };
    const GamePlugin& game = GamePlugin::getInstance();
    if (Command* global = findIn(game.commands())) return global;
    return game.getCurrentState() ? findIn(game.getCurrentState()->commands()) : nullptr;
}

void detail::addGlobalCommand(std::shared_ptr<Command> command) {
    GamePlugin::getInstance().addCommand(command);
}

}  // namespace fw
