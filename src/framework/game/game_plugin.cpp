/*
 * Builds states from creators registered by name and drives the current one. A change makes the
 * new state current, then hands the old and the new one to the preload manager, which carries on
 * the switch. Lifecycle notices go to the state first and then to the global commands.
 */
#include "framework/game/game_plugin.h"

#include "framework/command.h"
#include "framework/game/state.h"
#include "framework/game/state_preload_manager.h"
#include "framework/timer/timer_manager.h"

namespace fw {

GamePlugin::GamePlugin(std::function<void()> wireGame) : _wireGame(std::move(wireGame)) {}

GamePlugin::~GamePlugin() = default;

GamePlugin& GamePlugin::getInstance() {
    // A plugin of another type under this id also gives null here, and so throws.
    auto* plugin = dynamic_cast<GamePlugin*>(Framework::getInstance().getPlugin(PLUGIN_ID::PLUGIN_GAME));
    if (!plugin) throw Error("the game plugin is not registered");
    return *plugin;
}

void GamePlugin::initialize() {
    if (_wireGame) _wireGame();
}

void GamePlugin::finalize() {
    // The state ends first, so its `finalize` can still reach the global commands.
    if (_currentState) _currentState->shutDown();
    removeAllCommands();
}

void GamePlugin::update(double dt) {
    dispatchEvents();
    // The local pointer keeps the state alive if its own update changes to another one; the new
    // state gets its first update in a later frame.
    if (const auto state = _currentState) guarded("state", [&] { state->update(dt); });
    TimerManager::getInstance().update(dt);
    _schedulers.notify(dt);
}

void GamePlugin::willEnterForeground() {
    tellAll(&State::willEnterForeground, &Command::willEnterForeground);
}

void GamePlugin::didEnterBackground() {
    tellAll(&State::didEnterBackground, &Command::didEnterBackground);
}

void GamePlugin::willReload() {
    tellAll(&State::willReload, &Command::willReload);
}

void GamePlugin::tellAll(void (State::*toState)(), void (Command::*toCommand)()) {
    if (const auto state = _currentState) guarded("state", [&] { (*state.*toState)(); });
    _commands.tellAll(toCommand);
}

bool GamePlugin::registerState(const std::string& name, StateCreator creator) {
    // An empty creator is refused, and try_emplace leaves an existing entry as it was.
    return creator && _stateCreators.try_emplace(name, std::move(creator)).second;
}

bool GamePlugin::unregisterState(const std::string& name) {
    return _stateCreators.erase(name) > 0;
}

const GamePlugin::StateCreator* GamePlugin::getStateCreator(const std::string& name) const {
    const auto found = _stateCreators.find(name);
    return found == _stateCreators.end() ? nullptr : &found->second;
}

void GamePlugin::changeState(const std::string& name, pf::Transition transition, EventList eventList) {
    const StateCreator* creator = getStateCreator(name);
    if (!creator) return;
    auto newState = (*creator)();
    // Swapped before the load, so whatever the load runs already gets the new state from
    // currentState(). On the first change the old state is null.
    auto oldState = std::exchange(_currentState, newState);
    _currentName = name;
    StatePreloadManager::getInstance().load(std::move(oldState), std::move(newState), transition, std::move(eventList));
}

void GamePlugin::addCommand(const std::shared_ptr<Command>& command) {
    _commands.store(command, "fw.GamePlugin:addCommand already exist");
    // Comes after `store`, which sets the dispatcher: adding an event handler without one throws.
    command->initialize();
}

Subscription GamePlugin::registerScheduler(std::function<void(double)> update) {
    return _schedulers.observe(std::move(update));
}

}  // namespace fw
