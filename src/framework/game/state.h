// One screen of the game: a scene of six layers with its views and commands, and the dispatcher of their events.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/events/event_dispatcher.h"
#include "framework/game/command_set.h"
#include "framework/game/layer.h"
#include "framework/game/preload.h"

namespace pf {
class Node;
class Scene;
}  // namespace pf

namespace fw {

class LoadingScene;
class View;

class State : public EventDispatcher {
public:
    using NodePtr = std::shared_ptr<pf::Node>;
    using Views = std::vector<std::shared_ptr<View>>;
    using Commands = std::vector<std::shared_ptr<Command>>;

    State();
    ~State() override;

    /// Registers the listed views and commands, then initializes the commands, then the views.
    virtual void initialize();
    /// Sends the posted events, then runs the schedulers.
    virtual void update(double dt);
    virtual void willEnterForeground() {}
    virtual void didEnterBackground() {}
    virtual void willReload();

    /// With an answer, a loading scene shows before the state is initialized.
    virtual std::optional<Preload<LoadingScene>> listPreloadResources() { return std::nullopt; }
    void updatePreloadList(const std::vector<std::string>& files);
    const PreloadResult& preloadResult() const { return _preloadResult; }

    /// Runs `finalize`, then removes every view and command; only the first call does anything.
    void shutDown();
    bool isFinalized() const { return _finalized; }

    // Layers. Each is made at its first use.

    const std::shared_ptr<pf::Scene>& getScene();
    const NodePtr& getLayer(Layer layer);
    void addToLayer(Layer layer, NodePtr node);
    /// A hidden layer is also moved far off the screen. Does nothing to one that has not been used.
    void setLayerVisible(Layer layer, bool visible);

    // Views

    /// Opens the view in place of an open one of the same name, then sends the events. It opens at once, unless it
    /// lists resources to preload or the state is being switched.
    void addView(std::shared_ptr<View> view, EventList viewEventList = {});
    /// False when the view is not open here.
    bool removeView(View& view);
    void removeAllViews();
    std::shared_ptr<View> getViewByName(std::string_view viewName) const;

    /// Newest first. Copy it before opening or closing views in a loop over it.
    const Views& getViewsOrder() const { return _viewsOrder; }

    /// Puts a name at the bottom of the view order, for something on screen that is not a view.
    std::shared_ptr<View> appendEntry(std::string name);
    /// The same for an entry that answers the guide. It is only listed: never initialized, and never closed.
    void appendEntry(std::shared_ptr<View> entry) { _viewsOrder.push_back(std::move(entry)); }
    void removeEntry(const std::shared_ptr<View>& entry);

    /// Hides what lies under a full-screen view, and shows the rest.
    void updateViewsVisiable();

    /// Has unused pictures purged the next time that closing a view, or a box going, leaves the bare main screen.
    static void enableCallGc();

    // Commands

    /// Initializes the command at once; throws when its name is taken.
    void addCommand(const std::shared_ptr<Command>& command);
    bool removeCommand(std::string_view commandName) { return _commands.remove(commandName); }
    void removeAllCommands() { _commands.removeAll(); }
    const CommandSet& commands() const { return _commands; }

    /// Calls `update(dt)` every frame while the subscription is kept.
    Subscription registerScheduler(std::function<void(double)> update);

    // Work held back until a battle is over

    Property<bool> battleState;

    /// An `owner` may take back what it pushed with `removeFromFightCBList`.
    void pushToFightCBList(std::function<void()> callback, const void* owner = nullptr);
    /// Drops the callbacks that this owner pushed, and no others.
    void removeFromFightCBList(const void* owner);
    /// Empty when there is none.
    std::function<void()> popFromFightCBList();
    /// Runs the callbacks, the last pushed first; while `battleState` is still true, discards them instead.
    void excuteFightCBList();
    void cleanFightCBList() { _fightCallbacks.clear(); }

protected:
    /// The views that the state opens with, the last on top.
    virtual Views listViews() = 0;
    virtual Commands listCommands() = 0;
    virtual NodePtr createLayer(Layer layer);
    virtual void finalize() {}

private:
    friend class StatePreloadManager;
    friend class ViewPreloadManager;

    void executeAddView(const std::shared_ptr<View>& view);
    void initializeView(View& view);
    void freeGameMemory();

    std::shared_ptr<pf::Scene> _scene;
    std::map<Layer, NodePtr> _layers;
    Views _viewsOrder;
    std::int64_t _lastViewId = 0;
    CommandSet _commands{*this};
    Signal<double> _schedulers;
    struct FightCallback {
        std::function<void()> run;
        const void* owner = nullptr;
    };
    std::vector<FightCallback> _fightCallbacks;
    PreloadResult _preloadResult;
    bool _finalized = false;
};

/// Throws before the first change of state.
State& currentState();

/// Frees the cached pictures that nothing uses any more.
void purgeAllUnusedDatas();

}  // namespace fw
