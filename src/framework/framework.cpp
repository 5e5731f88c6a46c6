/*
 * Keeps the plugins in a map by id and fans each notice out to them through one helper. Launching
 * ties the engine's frame, background and foreground hooks to this object. Frames reach the
 * plugins only while the hooked flag is set; the other notices ignore it.
 */
#include "framework/framework.h"

#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "platform/engine.h"

namespace fw {

bool Framework::registerPlugin(int id, const Creator& creator) {
    if (_plugins.contains(id)) return false;
    const std::shared_ptr<Plugin> plugin = creator();
    if (!plugin) return false;
    _plugins[id] = plugin;
    // Stored first, so that what `initialize` runs can already find the plugin by its id.
    plugin->initialize();
    return true;
}

bool Framework::unregisterPlugin(int id) {
    Plugin* plugin = getPlugin(id);
    if (!plugin) return false;
    plugin->finalize();
    _plugins.erase(id);
    return true;
}

Plugin* Framework::getPlugin(int id) const {
    const auto found = _plugins.find(id);
    return found == _plugins.end() ? nullptr : found->second.get();
}

void Framework::registerStandardPlugins(std::function<void()> wireGame) {
    registerPlugin(PLUGIN_ID::PLUGIN_NET, [] { return std::make_unique<NetPlugin>(); });
    // The creator runs before registerPlugin returns, so capturing the parameter by reference
    // holds.
    registerPlugin(PLUGIN_ID::PLUGIN_GAME, [&] { return std::make_unique<GamePlugin>(std::move(wireGame)); });
}

void Framework::didFinishLaunching() {
    _hooked = true;
    Runtime::current().engine().setHooks({
        .frame = [this](double dt) { update(dt); },
        .background = [this] { didEnterBackground(); },
        .foreground = [this] { willEnterForeground(); },
    });
}

void Framework::update(double dt) {
    if (_hooked) tellAll([dt](Plugin& plugin) { plugin.update(dt); });
}

void Framework::willEnterForeground() {
    tellAll(&Plugin::willEnterForeground);
}

void Framework::didEnterBackground() {
    tellAll(&Plugin::didEnterBackground);
}

void Framework::willReload() {
    tellAll(&Plugin::willReload);
    _hooked = false;
}

void Framework::finalize() {
    tellAll(&Plugin::finalize);
}

void Framework::tellAll(const std::function<void(Plugin&)>& notice) {
    // Walks a copy: a notice may register or unregister plugins without upsetting the loop, and
    // the copied pointers keep each one alive until its turn is over.
    for (const auto& entry : std::map(_plugins)) guarded("plugin", [&] { notice(*entry.second); });
}

}  // namespace fw
