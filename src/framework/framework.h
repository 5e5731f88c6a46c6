// The plugin host: passes the frame tick and the phone's lifecycle notices to every plugin, in order of id.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/runtime.h"

namespace fw {

struct PLUGIN_ID {
    static constexpr int PLUGIN_GAME = 1;
    static constexpr int PLUGIN_NET = 2;
};

class Plugin {
public:
    virtual ~Plugin() = default;

    virtual void initialize() {}
    virtual void finalize() {}
    virtual void update(double dt) {}
    virtual void willEnterForeground() {}
    virtual void didEnterBackground() {}
    virtual void willReload() {}
};

class Framework : public Singleton<Framework> {
public:
    using Creator = std::function<std::unique_ptr<Plugin>()>;

    /// Stores the plugin and then initializes it; false when the id is taken or the creator gives nothing.
    bool registerPlugin(int id, const Creator& creator);
    bool unregisterPlugin(int id);
    Plugin* getPlugin(int id) const;

    /// Registers the net plugin, then the game plugin, whose initialization runs `wireGame`.
    void registerStandardPlugins(std::function<void()> wireGame = {});

    /// From now on every frame of the runtime updates the plugins.
    void didFinishLaunching();
    void update(double dt);
    void willEnterForeground();
    void didEnterBackground();
    /// Tells the plugins, and stops the per-frame updates.
    void willReload();
    void finalize();

    bool isHooked() const { return _hooked; }

private:
    void tellAll(const std::function<void(Plugin&)>& notice);

    std::map<int, std::shared_ptr<Plugin>> _plugins;
    bool _hooked = false;
};

}  // namespace fw
