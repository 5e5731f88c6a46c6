// One panel on the screen: a layout on a layer of its state, with the handlers, bindings and timers that end with it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/error.h"
#include "framework/events/event_listener.h"
#include "framework/game/layer.h"
#include "framework/game/preload.h"
#include "framework/net/message.h"
#include "platform/nodes/node.h"

namespace pf {
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;
}  // namespace pf

namespace fw {

class Command;
class LoadingView;
class OpenTips;
class State;

// The views that the stacking rules treat apart.
inline constexpr std::string_view MAIN_VIEW_NAME = "MainView";
inline constexpr std::string_view SCENE_VIEW_NAME = "Main.SceneView";
inline constexpr std::string_view GUIDE_VIEW_NAME = "GuideView";

/// What a step of the beginner guide asks a view for.
struct GuideInfo {
    std::vector<int> indexList;  ///< Positions, from 1, in the view's own list of targets.
    std::string param = {};      ///< Says which one, such as a tab number or an item id; may be empty.

    int paramNumber(int fallback = 0) const;
};

/// The constructor only stores; `initialize` builds. When the view closes, its layer, handlers, bindings, timers,
/// commands and child views go with it, so few views need a `finalize`. A closed view is not opened again.
class View : public EventListener, public std::enable_shared_from_this<View> {
public:
    using Layer = fw::Layer;
    using GuideInfo = fw::GuideInfo;
    using Targets = std::vector<pf::WidgetPtr>;
    using TipTargets = std::map<int, pf::WidgetPtr>;

    /// A full-screen view hides the views under it.
    enum Extent { Partial, FullScreen };

    /// A view replaces an open one of the same `name`: "Pack.PackView".
    explicit View(std::string name, Extent extent = Partial);
    ~View() override;

    const std::string& name() const { return _name; }
    std::int64_t viewId() const { return _id; }

    /// Runs when the view opens. If it throws, the view is closed again.
    virtual void initialize() {}
    virtual void willReload() {}

    /// Closes at once, or if it has not opened yet, keeps it from opening. The object lives to the end of the frame,
    /// so a view may close itself in its own handler.
    void closeView();

    bool hasInitialize() const { return _hasInitialize; }
    bool viewHasFinal() const { return _finalized; }
    /// Null before the view opens and after it closes.
    State* getState() const { return _state; }

    // What is on screen

    /// The view's root node, and the root widget of its layout; null until there is one.
    const pf::NodePtr& getLayer() const { return _layer; }
    const pf::WidgetPtr& widget() const { return _widget; }

    /// The layout's node at a path of names, "frame/info/title". Throws, naming layout and path, when there is no `T`.
    template <class T = pf::Widget>
    std::shared_ptr<T> child(std::string_view path) const {
        auto found = findChild<T>(path);
        if (!found) throwMissingChild(path);
        return found;
    }

    template <class T = pf::Widget>
    std::shared_ptr<T> findChild(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(findNode(path));
    }

    /// Called by the state as views open and close above this one.
    virtual void setVisible(bool isShow);

    /// A modal view swallows the touches meant for what lies under it. `createLayer` gives a view that has no root
    /// node an empty one on the game layer.
    void setModal(bool modal, bool createLayer = false);
    bool isModal() const;

    bool isFullScreen() const { return _isFullScreen; }
    /// It shows in its first frame, which then makes its pictures, instead of waiting hidden until they are ready.
    bool showsAtOnce() const { return _showsAtOnce; }
    /// The main view stays visible under such a view, even a full-screen one.
    bool isSystemOpen() const { return _isSystemOpen; }
    /// While set, the view is hidden whenever it is not on top.
    Property<bool> visibleLock;

    /// The node that carries the view's frame.
    virtual pf::NodePtr getPopAnimationNode() { return _layer; }

    // Preloading

    /// With an answer, a loading view shows until the files are in, and only then is this view initialized.
    virtual std::optional<Preload<LoadingView>> listPreloadResources() { return std::nullopt; }
    void updatePreloadList(const std::vector<std::string>& files);
    const PreloadResult& preloadResult() const { return _preloadResult; }

    // For the guide, the feature-open fly-in and the unlock tips. A view that takes part overrides what they ask for.

    /// The widgets to point at, the main one first: `return getTargetListByIndexList(info, {_tab, _ok, _close});`
    virtual Targets getGuideTargetByChildIndex(const GuideInfo& info);
    virtual pf::WidgetPtr getCloseBtn() { return nullptr; }
    virtual pf::NodePtr getOpenTargetByChildIndex(int index);
    /// The widgets by the `index` column of the view's rows in the tips table.
    virtual TipTargets getSystemOpenGuideTargets();

    /// The candidates at the step's positions, leaving out those that are missing or null.
    static Targets getTargetListByIndexList(const GuideInfo& info, const Targets& candidates);

    /// Shows or hides the unlock tip, if one is up.
    void toggleOpenTip(bool visible);
    void finalizeOpenTip();

protected:
    /// Runs once as the view closes, while its state, widgets and commands are still there.
    virtual void finalize() {}

    /// Builds the layout file on a new root node, and puts that on a layer of the state. Returns the root widget.
    pf::WidgetPtr loadLayout(std::string_view file, Layer layer = Layer::Game);

    /// As `loadLayout`, but leaves it to the view to give `getLayer()` a parent.
    pf::WidgetPtr widgetFromJsonFile(std::string_view file);

    /// For a view without a layout: puts `root`, or a new empty node, on a layer of the state as its root node.
    pf::NodePtr createLayer(Layer layer = Layer::Game, pf::NodePtr root = nullptr);

    /// Runs `handler()` when the widget is tapped, or pressed by the guide. Returns the widget.
    template <class Handler>
    pf::WidgetPtr onTap(std::string_view path, Handler handler) {
        return setTapHandler(path, makeHandle(std::move(handler)));
    }

    template <class Handler>
    pf::WidgetPtr onTap(const pf::WidgetPtr& target, Handler handler) {
        return setTapHandler(target, makeHandle(std::move(handler)));
    }

    /// Adds a state command that is removed when this view closes.
    template <class T, class... Args>
    T& addCommand(Args&&... arguments) {
        const auto command = std::make_shared<T>(std::forward<Args>(arguments)...);
        adoptCommand(command);
        return *command;
    }

    /// Opens a view that is closed when this one closes.
    template <class T, class... Args>
    std::shared_ptr<T> addChildView(Args&&... arguments) {
        auto view = std::make_shared<T>(std::forward<Args>(arguments)...);
        adoptView(view);
        return view;
    }

    void setFullScreen(bool fullScreen) { _isFullScreen = fullScreen; }
    void setSystemOpen(bool systemOpen) { _isSystemOpen = systemOpen; }
    /// For a screen that covers a change of what lies under it, as loading does: that change would show meanwhile.
    void setShowsAtOnce(bool atOnce) { _showsAtOnce = atOnce; }

    void send(const Message& request) const { fw::send(request); }
    void sendNoDataCmd(int protocolId) const { fw::sendNoDataCmd(protocolId); }

private:
    friend class State;
    friend class ViewPreloadManager;

    pf::NodePtr findNode(std::string_view path) const;
    [[noreturn]] void throwMissingChild(std::string_view path) const;
    pf::WidgetPtr setTapHandler(std::string_view path, std::function<void()> handler);
    pf::WidgetPtr setTapHandler(const pf::WidgetPtr& target, std::function<void()> handler);
    void replaceLayer(pf::NodePtr root);
    void adoptCommand(const std::shared_ptr<Command>& command);
    void adoptView(const std::shared_ptr<View>& view);
    State& openState() const;
    void detectSystemOpen();
    void addCloseEvent();
    void shutDown();

    std::string _name;
    std::int64_t _id = 0;
    State* _state = nullptr;
    pf::NodePtr _layer;
    pf::WidgetPtr _widget;
    std::string _layoutFile;
    std::vector<std::weak_ptr<Command>> _ownCommands;
    std::vector<std::weak_ptr<View>> _childViews;
    std::unique_ptr<OpenTips> _openTips;
    PreloadResult _preloadResult;
    bool _isFullScreen;
    bool _isSystemOpen = false;
    bool _showsAtOnce = false;
    bool _hasInitialize = false;
    bool _finalized = false;
};

/// Opens a view on the current state, then sends it the events.
void addView(std::shared_ptr<View> view, EventList events = {});

template <class T, class... Args>
std::shared_ptr<T> addView(Args&&... arguments) {
    auto view = std::make_shared<T>(std::forward<Args>(arguments)...);
    fw::addView(std::shared_ptr<View>(view));
    return view;
}

/// The current state's views, newest first; a copy, so that they can be closed in a loop.
std::vector<std::shared_ptr<View>> openViews();

/// Null when no view of that name is open.
std::shared_ptr<View> getViewByName(std::string_view name);

/// The newest open view of type `T`, or null.
template <class T>
std::shared_ptr<T> findView() {
    for (const auto& view : openViews()) {
        if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
    }
    return nullptr;
}

/// Makes a tap on `widget` run `handler` (a member function of `owner`, or a lambda) while `owner` lives.
template <class Owner, class WidgetPointer, class Handler>
void makeTouchHandle(Owner* owner, const WidgetPointer& widget, Handler handler) {
    widget->setOnTap(fw::makeHandle(owner, std::move(handler)));
}

}  // namespace fw
