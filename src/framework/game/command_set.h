// The commands of one owner (the game plugin or a state), by name and in the order they were added.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace fw {

class Command;
class EventDispatcher;

class CommandSet {
public:
    explicit CommandSet(EventDispatcher& owner) : _owner(owner) {}

    /// Makes the owner the command's dispatcher, without initializing it; throws `whenTaken` for a second of a name.
    void store(const std::shared_ptr<Command>& command, std::string_view whenTaken);
    bool remove(std::string_view name);
    void removeAll();

    Command* find(std::string_view name) const;
    const std::vector<std::shared_ptr<Command>>& all() const { return _commands; }

    /// Calls a member of every command that is still there at its turn; a fault in one is reported.
    void tellAll(void (Command::*notice)()) const;

private:
    EventDispatcher& _owner;
    std::vector<std::shared_ptr<Command>> _commands;
};

}  // namespace fw
