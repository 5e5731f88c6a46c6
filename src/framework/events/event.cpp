/*
 * Routes global events to the game plugin and state events to whichever state is current at the
 * call, so a posted event belongs to the state it was posted in.
 */
#include "framework/events/event.h"

#include "framework/game/game_plugin.h"
#include "framework/game/state.h"

namespace fw {

std::string EventId::name() const {
    return std::string(_table->tableName()) + '.' + _name;
}

void sendGlobalEvent(const Event& event) {
    GamePlugin::getInstance().sendEvent(event);
}

void postGlobalEvent(const Event& event) {
    GamePlugin::getInstance().postEvent(event);
}

void sendStateEvent(const Event& event) {
    currentState().sendEvent(event);
}

void postStateEvent(const Event& event) {
    currentState().postEvent(event);
}

}  // namespace fw
