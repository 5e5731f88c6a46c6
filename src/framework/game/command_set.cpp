/*
 * Keeps commands in a vector and finds them by a linear search on the name, which `store` keeps
 * unique. Removal unlinks a command before shutting it down, so it can't be found by name while it
 * ends.
 */
#include "framework/game/command_set.h"

#include "framework/command.h"
#include "framework/runtime.h"
#include "framework/util/lists.h"

namespace fw {

void CommandSet::store(const std::shared_ptr<Command>& command, std::string_view whenTaken) {
    if (find(command->name())) throw Error(std::string(whenTaken) + ": " + command->name());
    _commands.push_back(command);
    command->setEventDispatcher(&_owner);
}

bool CommandSet::remove(std::string_view name) {
    for (const auto& stored : _commands) {
        if (stored->name() != name) continue;
        // A copy of the pointer, because removeFirst takes away the element that `stored` refers
        // to.
        const auto command = stored;
        removeFirst(_commands, command);
        command->shutDown();
        Runtime::current().releaseLater(command);
        return true;
    }
    return false;
}

void CommandSet::removeAll() {
    for (const auto& command : std::vector(_commands)) remove(command->name());
}

Command* CommandSet::find(std::string_view name) const {
    for (const auto& command : _commands) {
        if (command->name() == name) return command.get();
    }
    return nullptr;
}

void CommandSet::tellAll(void (Command::*notice)()) const {
    for (const auto& command : std::vector(_commands)) {
        // The copied list still holds commands that an earlier notice removed; this check passes
        // over them.
        if (!command->hasEnded()) guarded(command->name(), [&] { (*command.*notice)(); });
    }
}

}  // namespace fw
