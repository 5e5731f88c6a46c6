/*
 * Runs the life of a screen, from opening its listed views and commands to taking them all down.
 * Views sit in one list with the newest first. An opening view enters at the front and gets its
 * id, state and dispatcher before it is initialized, while a closing one is unlinked before it is
 * shut down. Both lead to a fresh decision on which views show. Views added later pass through the
 * view preload manager, which can hold them back for their pictures.
 */
#include "framework/game/state.h"

#include <algorithm>

#include "framework/command.h"
#include "framework/game/game_plugin.h"
#include "framework/game/state_preload_manager.h"
#include "framework/util/lists.h"
#include "framework/view.h"
#include "framework/views/screen_cover.h"
#include "framework/views/view_hooks.h"
#include "framework/views/view_preload_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/layout/layout.h"
#include "platform/render/pictures.h"
#include "platform/skeleton/skeletons.h"
#include "platform/text/glyph_atlas.h"

namespace fw {

namespace {

constexpr std::int64_t LAST_VIEW_ID = 10'000'000'000;
constexpr pf::Vec2 FAR_AWAY{99999, 99999};
constexpr std::string_view VISIBILITY_TAG = "State:updateViewsVisiable";
constexpr std::string_view VISIBILITY_SEPARATOR = "--------------------------------";

/// Shared by all states of a run.
struct PurgeRequest : Singleton<PurgeRequest> {
    bool pending = false;
};

bool belongsToMainScreen(const std::shared_ptr<View>& view) {
    return view->name() == MAIN_VIEW_NAME || view->name() == SCENE_VIEW_NAME || view->name() == GUIDE_VIEW_NAME;
}

}  // namespace

State::State() = default;
State::~State() = default;

void State::initialize() {
    const Views listed = listViews();
    // Every listed view is put in place, and the commands are initialized, before the first view
    // is initialized. A view's `initialize` can therefore look up its siblings and the commands.
    for (const auto& view : listed) executeAddView(view);
    for (const auto& command : listCommands()) {
        _commands.store(command, "fw.State:registerCommands : command already exists");
    }
    _commands.tellAll(&Command::initialize);
    for (const auto& view : listed) {
        guarded(view->name(), [&] {
            // An earlier view may have closed this one, and its own `initialize` may close it too,
            // so the check is repeated before each step.
            if (view->getState() == this) initializeView(*view);
            if (view->getState() == this) view->detectSystemOpen();
        });
    }
}

void State::update(double dt) {
    // Handlers run before the schedulers, which therefore see their changes in the same frame.
    dispatchEvents();
    _schedulers.notify(dt);
}

void State::willReload() {
    for (const auto& view : Views(_viewsOrder)) {
        // Skips views that an earlier one closed during this loop, and entries that are only
        // listed and have no state.
        if (view->getState() == this) guarded(view->name(), [&] { view->willReload(); });
    }
    _commands.tellAll(&Command::willReload);
}

void State::updatePreloadList(const std::vector<std::string>& files) {
    StatePreloadManager::getInstance().updatePreloadList(*this, files);
}

void State::shutDown() {
    // The flag is set before anything runs, so a shutDown called from within `finalize` returns at
    // once.
    if (std::exchange(_finalized, true)) return;
    guarded("state", [this] { finalize(); });
    removeAllViews();
    removeAllCommands();
    _layers.clear();
    _scene.reset();
}

const std::shared_ptr<pf::Scene>& State::getScene() {
    if (!_scene) _scene = pf::make<pf::Scene>();
    return _scene;
}

State::NodePtr State::createLayer(Layer layer) {
    if (layer == Layer::Background) return pf::make<BackgroundLayer>();
    return pf::make<pf::Layer>();
}

const State::NodePtr& State::getLayer(Layer layer) {
    // A reference into the map: assigning to it below is what stores the new layer.
    NodePtr& node = _layers[layer];
    if (!node) {
        node = createLayer(layer);
        // The enum value decides the stacking, not the order of creation: Popup (3) lies over
        // Front (2) even when it was made first.
        getScene()->addChild(node, static_cast<int>(layer));
    }
    return node;
}

void State::addToLayer(Layer layer, NodePtr node) {
    getLayer(layer)->addChild(std::move(node));
}

void State::setLayerVisible(Layer layer, bool visible) {
    // Checked first because getLayer would create the missing layer.
    if (!_layers.contains(layer)) return;
    getLayer(layer)->setVisible(visible);
    getLayer(layer)->setPosition(visible ? pf::Vec2() : FAR_AWAY);
}

void State::addView(std::shared_ptr<View> view, EventList viewEventList) {
    if (!view) throw Error("fw.State:addView: no view");
    const auto open = getViewByName(view->name());
    if (open == view) return;
    if (view->viewHasFinal()) throw Error("fw.State:addView: " + view->name() + " was closed; make a new one");
    if (view->name() == GUIDE_VIEW_NAME) {
        // The guide's view is taken away through the hook, whether or not one is open here under
        // that name.
        ViewHooks::getInstance().removeGuideView();
    } else if (open) {
        removeView(*open);
    }
    ViewPreloadManager::getInstance().load(std::move(view), std::move(viewEventList));
}

void State::executeAddView(const std::shared_ptr<View>& view) {
    // Ids run from 1 to LAST_VIEW_ID and then start again at 1: the remainder at the limit is 0,
    // plus 1. So 0 is never given out.
    _lastViewId = _lastViewId % LAST_VIEW_ID + 1;
    view->_id = _lastViewId;
    // The front is the top of the screen, so views listed as A, B, C end up as C, B, A.
    _viewsOrder.insert(_viewsOrder.begin(), view);
    // One that waits for its pictures changes what shows once it shows.
    if (!ViewPreloadManager::getInstance().waitsForPictures(*view)) updateViewsVisiable();
    view->_state = this;
    // Must be set before initializeView, since a view that adds an event handler without a
    // dispatcher throws.
    view->setEventDispatcher(this);
}

void State::initializeView(View& view) {
    view._hasInitialize = true;
    try {
        ViewHooks::getInstance().willInitialize(view);
        view.initialize();
    } catch (...) {
        // A half-built modal view, perhaps without its close button, would lock the player out.
        removeView(view);
        throw;
    }
    // It may have opened a full-screen view over itself before it had a layer to hide.
    if (_viewsOrder.size() > 1 && _viewsOrder.front().get() != &view) updateViewsVisiable();
}

bool State::removeView(View& view) {
    // Refuses a view of another state, one already closed, and an entry that was only listed.
    if (view._state != this || view.viewHasFinal()) return false;
    // The list may hold the last pointer to the view, and the steps below still use the reference.
    const auto held = view.shared_from_this();
    Runtime::current().releaseLater(held);
    // Unlinked before it shuts down, so code that runs during the closing no longer finds it by
    // name.
    removeFirst(_viewsOrder, held);
    ViewPreloadManager::getInstance().stopWaiting(view);
    view.shutDown();
    guarded(view.name(), [&] { ViewHooks::getInstance().didClose(view); });
    updateViewsVisiable();
    freeGameMemory();
    return true;
}

void State::removeAllViews() {
    // Loops over a copy because removeView edits the list. Entries that were only listed stay in
    // it.
    for (const auto& view : Views(_viewsOrder)) removeView(*view);
}

std::shared_ptr<View> State::getViewByName(std::string_view viewName) const {
    if (viewName == "SceneView") viewName = SCENE_VIEW_NAME;  // the short name that guides use
    for (const auto& view : _viewsOrder) {
        if (view->name() == viewName) return view;
    }
    return nullptr;
}

std::shared_ptr<View> State::appendEntry(std::string name) {
    return _viewsOrder.emplace_back(std::make_shared<View>(std::move(name)));
}

void State::removeEntry(const std::shared_ptr<View>& entry) {
    // An open view is refused, because it has to go through removeView to be shut down.
    if (!entry || entry->getState()) return;
    removeFirst(_viewsOrder, entry);
    // A box that was up when the last panel closed would otherwise hold back the purge until another panel closes.
    freeGameMemory();
}

void State::updateViewsVisiable() {
    // One that waits for its pictures stays hidden and hides nothing.
    Views views = _viewsOrder;
    std::erase_if(views, [](const auto& view) { return ViewPreloadManager::getInstance().waitsForPictures(*view); });
    if (views.empty()) return;
    const bool systemOpenOnTop = views.front()->isSystemOpen();
    bool showTheRest = true;
    pf::log(VISIBILITY_TAG, VISIBILITY_SEPARATOR);
    // `views` is a copy, so setVisible may lead to views being opened or closed; one closed
    // meanwhile is passed over by the viewHasFinal check.
    for (const auto& view : views) {
        // Take a full-screen B over A over the main view. B shows because it is in front, A is
        // hidden, and the main view shows only if B is a system-open view. Behind the front view,
        // `visibleLock` keeps a view hidden even when it is wanted.
        const bool wanted = showTheRest || (systemOpenOnTop && view->name() == MAIN_VIEW_NAME);
        const bool visible = view == views.front() || (wanted && !view->visibleLock);
        if (!view->viewHasFinal()) guarded(view->name(), [&] { view->setVisible(visible); });
        if (view->isFullScreen()) showTheRest = false;
        pf::log(VISIBILITY_TAG, view->name() + (visible ? " true" : " false"));
    }
    pf::log(VISIBILITY_TAG, VISIBILITY_SEPARATOR);
}

void State::enableCallGc() {
    // Only raises a flag, so repeated calls before the purge count as one. The flag is shared, so
    // a request made in one state can be met by a view closing in the next.
    PurgeRequest::getInstance().pending = true;
}

void State::freeGameMemory() {
    bool& pending = PurgeRequest::getInstance().pending;
    // Any other entry in the list, including one that is not a view, puts the purge off. An empty
    // list passes the test.
    if (!pending || !std::all_of(_viewsOrder.begin(), _viewsOrder.end(), belongsToMainScreen)) return;
    pending = false;
    // The view that has just closed holds its pictures until the frame ends.
    Runtime::current().engine().post(purgeAllUnusedDatas);
}

void State::addCommand(const std::shared_ptr<Command>& command) {
    _commands.store(command, "fw.State:addCommand : command already exists");
    command->initialize();
}

Subscription State::registerScheduler(std::function<void(double)> update) {
    return _schedulers.observe(std::move(update));
}

void State::pushToFightCBList(std::function<void()> callback, const void* owner) {
    // An empty callback is dropped, because excuteFightCBList takes an empty one for the end of
    // the list and would leave the rest waiting.
    if (callback) _fightCallbacks.push_back({std::move(callback), owner});
}

void State::removeFromFightCBList(const void* owner) {
    // Null matches the callbacks that were pushed without an owner.
    std::erase_if(_fightCallbacks, [owner](const FightCallback& entry) { return entry.owner == owner; });
}

std::function<void()> State::popFromFightCBList() {
    if (_fightCallbacks.empty()) return nullptr;
    // Moved out before its entry is popped, so the callback can push or remove others while it
    // runs.
    auto callback = std::move(_fightCallbacks.back().run);
    _fightCallbacks.pop_back();
    return callback;
}

void State::excuteFightCBList() {
    // Clearing the list leaves the loop nothing to run. Otherwise one callback is popped at a
    // time, so one pushed by a running callback comes next, ahead of the older ones.
    if (battleState) cleanFightCBList();
    while (const auto callback = popFromFightCBList()) guarded("after the battle", callback);
}

State& currentState() {
    State* state = GamePlugin::getInstance().getCurrentState();
    if (!state) throw Error("there is no current state yet");
    return *state;
}

void purgeAllUnusedDatas() {
    // Skeletons first: a skeleton that no node plays still holds the pictures of its bones.
    pf::Engine::current().service<pf::Skeletons>().purgeUnused();
    pf::Engine::current().pictures().purgeUnused();
    // The glyphs of closed screens would otherwise keep their pages, and with them a page of the atlas.
    pf::Engine::current().service<pf::GlyphAtlas>().purgeUnused();
    pf::Engine::current().service<pf::Audio>().forgetDecodedEffects();
    pf::purgeUnusedLayouts();
    // A screen of many texts leaves its calls room for tens of thousands of vertices; the town needs a few thousand.
    pf::Engine::current().releaseSpareDrawingRoom();
}

}  // namespace fw
