#include "framework/command.h"

#include "framework/game/game_plugin.h"
#include "framework/game/state.h"
#include "framework/net/net_plugin.h"

namespace fw {

struct Command::ProtocolHandling {
    int id;
    Subscription registration;
    std::shared_ptr<std::function<void(const Message&)>> handler;
};

Command::Command(std::string name) : _name(std::move(name)) {
    if (_name.empty()) throw Error("fw.Command:initialize self._name must not be nil");
}

Command::~Command() = default;

void Command::handleProtocol(const Message& prototype, std::function<void(const Message&)> handler, bool onlyOnce) {
    if (hasEnded()) return;
    const int id = messageId(prototype);
    const auto newest = std::make_shared<std::function<void(const Message&)>>(std::move(handler));
    for (ProtocolHandling& earlier : _protocolHandlers) {
        if (earlier.id != id) continue;
        if (onlyOnce) return;
        earlier.handler = newest;
    }
    const auto deliver = [this, id](const Message& message) {
        for (const ProtocolHandling& handling : _protocolHandlers) {
            if (handling.id != id) continue;
            const auto held = handling.handler;  // It may replace or remove itself.
            return (*held)(message);
        }
    };
    _protocolHandlers.push_back({id, NetPlugin::getInstance().registerListener(prototype, deliver), newest});
}

void Command::removeProtocolHandler(int protocolId) {
    std::erase_if(_protocolHandlers, [&](const ProtocolHandling& handling) { return handling.id == protocolId; });
}

void Command::shutDown() {
    guarded(_name, [this] { finalize(); });
    stopListening();
    _protocolHandlers.clear();
}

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
