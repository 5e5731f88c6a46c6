// The centre of each frame: dispatches global events, and owns the current state and the global commands.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/events/event_dispatcher.h"
#include "framework/framework.h"
#include "framework/game/command_set.h"
#include "platform/nodes/scene.h"

namespace fw {

class State;

class GamePlugin : public Plugin, public EventDispatcher {
public:
    using StateCreator = std::function<std::shared_ptr<State>()>;

    /// `wireGame` registers the game's states, data proxies and global commands when the plugin is initialized.
    explicit GamePlugin(std::function<void()> wireGame = {});
    ~GamePlugin() override;

    /// Throws when the plugin is not registered.
    static GamePlugin& getInstance();

    void initialize() override;
    void finalize() override;
    /// Posted global events, the current state, the timers, the global schedulers: in that order.
    void update(double dt) override;
    void willEnterForeground() override;
    void didEnterBackground() override;
    void willReload() override;

    /// False when the name has a creator already.
    bool registerState(const std::string& name, StateCreator creator);
    bool unregisterState(const std::string& name);
    const StateCreator* getStateCreator(const std::string& name) const;

    /// Makes a new state current at once and starts the switch to it. A name without a creator changes nothing.
    void changeState(const std::string& name, pf::Transition transition = {}, EventList eventList = {});

    /// Null before the first change of state.
    State* getCurrentState() const { return _currentState.get(); }
    const std::string& currentStateName() const { return _currentName; }

    void addCommand(const std::shared_ptr<Command>& command);
    bool removeCommand(std::string_view name) { return _commands.remove(name); }
    void removeAllCommands() { _commands.removeAll(); }
    Command* getCommandByName(std::string_view name) const { return _commands.find(name); }
    const CommandSet& commands() const { return _commands; }

    /// Calls `update(dt)` at the end of every frame, whatever the state, while the subscription is kept.
    Subscription registerScheduler(std::function<void(double)> update);

private:
    void tellAll(void (State::*toState)(), void (Command::*toCommand)());

    std::function<void()> _wireGame;
    std::map<std::string, StateCreator> _stateCreators;
    std::shared_ptr<State> _currentState;
    std::string _currentName;
    CommandSet _commands{*this};
    Signal<double> _schedulers;
};

}  // namespace fw
