// Wires the game into the framework: ports, screens, states, data proxies and global commands, in their fixed order.
#pragma once

namespace gm::Bootstrap {

/// The start-up sequence: wires the game, hooks its frames, and changes to the log-in state.
void enterMain();

/// Registers the net plugin and then the game plugin, whose initialization runs `registerGame`.
void registerPlugins();

/// Everything below, in order. Both plugins must exist.
void registerGame();
void fillPorts();
void registerStates();
void registerDataProxys();
void registerGlobalCommands();

}  // namespace gm::Bootstrap
