/*
 * Carries one change of state through a chain of callbacks that share a single `Switch` record.
 * Starting a switch pauses events and packets, then swaps the scenes at once or puts up a loading
 * scene, takes a file list and loads it as a batch. The new scene's entry lets the held traffic go
 * again. Hooks of a state may start another switch midway, so the longer steps keep their own
 * pointer to the record and stop when `_switch` no longer matches it.
 */
#include "framework/game/state_preload_manager.h"

#include "framework/game/game_plugin.h"
#include "framework/game/state.h"
#include "framework/net/net_plugin.h"
#include "framework/views/view_preload_manager.h"
#include "platform/engine.h"
#include "platform/render/pictures.h"

namespace fw {

namespace {

// Empties the holder before `shutDown` runs, so a second call on the same holder, as from
// `changeState` after `showLoadingScene`, finds null and does nothing.
void retire(std::shared_ptr<State>& holder) {
    const auto state = std::exchange(holder, nullptr);
    if (!state) return;
    state->shutDown();
    Runtime::current().releaseLater(state);
}

}  // namespace

void StatePreloadManager::load(std::shared_ptr<State> oldState, std::shared_ptr<State> newState,
                               pf::Transition transition, EventList eventList) {
    newState->pauseSendEvent();
    GamePlugin::getInstance().pauseSendEvent();
    NetPlugin::getInstance().pause();
    ResourceManager::getInstance().clearLoading();
    ViewPreloadManager::getInstance().clear();
    _minimumTime.remove();
    _enterNotice.resetScope();

    const auto change = std::make_shared<Switch>();
    change->oldState = std::move(oldState);
    change->newState = std::move(newState);
    change->transition = transition;
    change->events = std::move(eventList);
    // An abandoned switch may not have reached the retiring of its old state, so that falls to its
    // successor.
    if (const auto abandoned = std::exchange(_switch, change)) retire(abandoned->oldState);

    const auto preload = change->newState->listPreloadResources();
    if (preload) {
        change->awaitsList = true;
        showLoadingScene(preload->makeLoading);
        // Making the scene and shutting down the old state run outside code, which may have
        // started a newer switch. With `listFollows` the switch rests here until
        // `updatePreloadList` is called.
        if (_switch != change || preload->listFollows) return;
        if (!preload->files.empty()) return updatePreloadList(*change->newState, preload->files);
    }
    changeState();
}

void StatePreloadManager::showLoadingScene(const Preload<LoadingScene>::Maker& maker) {
    // A loading scene left up by a replaced switch is used again; the old state is then retired in
    // `changeState` instead.
    if (_loadingScene) return;
    const auto& make = maker ? maker : _makeDefaultScene;
    _loadingScene = make ? make() : pf::make<DefaultLoadingScene>();
    _loadingScene->addListener(pf::NodeEvent::Entered, _loadingNotice.makeHandle([this] { onLoadingSceneEntered(); }));
    pf::Engine::current().replaceScene(_loadingScene);
    retire(_switch->oldState);
}

void StatePreloadManager::onLoadingSceneEntered() {
    _loadingSceneEntered = true;
    _minimumTime = _loadingNotice.after(MINIMUM_LOADING_SECONDS, [this] { changeStateIfReady(); });
    if (const auto files = std::exchange(_switch->deferredList, {})) updatePreloadList(*_switch->newState, *files);
}

void StatePreloadManager::updatePreloadList(const State& state, const std::vector<std::string>& files) {
    if (!_switch || _switch->newState.get() != &state || !_switch->awaitsList) return;
    if (!_loadingSceneEntered) {
        // A list that comes before the scene has entered waits here, and a later one replaces it;
        // `onLoadingSceneEntered` then passes it in again.
        _switch->deferredList = files;
        return;
    }
    _switch->awaitsList = false;
    _switch->batch.emplace(files, [this](const std::string& file) { onProgress(file); });
    onProgress({});
}

void StatePreloadManager::onProgress(const std::string& file) {
    _loadingScene->setProgress(_switch->batch->loaded(), _switch->batch->total(), file);
    changeStateIfReady();
}

void StatePreloadManager::changeStateIfReady() {
    // Both batch progress and the timer lead here, and the later of them makes the change: a batch
    // done after 0.2 s waits for the timer at 0.5 s, one that takes 2 s changes on its last file.
    if (_switch && _switch->batch && _switch->batch->isFinished() && !_minimumTime.isRunning()) changeState();
}

void StatePreloadManager::changeState() {
    const auto change = _switch;
    State& state = *change->newState;
    change->awaitsList = false;
    forgetLoadingScene();
    if (change->batch) state._preloadResult = change->batch->result();
    guarded("state", [&] { state.initialize(); });
    // A state may change the state again as it comes or goes; the newer switch then does the rest.
    if (_switch != change) return;

    // Must precede `replaceScene`: the listener has to be there when the scene enters, and
    // `runningScene()` must still be the outgoing one.
    releaseWhenEntered(*change);
    pf::Engine::current().replaceScene(state.getScene(), change->transition);
    retire(change->oldState);
    if (_switch != change) return;

    for (const Event& event : change->events) state.sendEvent(event);
    _switch.reset();
    ViewPreloadManager::getInstance().executeWaitForLoad();
}

void StatePreloadManager::releaseWhenEntered(const Switch& change) {
    pf::Engine& engine = pf::Engine::current();
    std::vector<pf::FramePtr> pictures;
    for (const auto& entry : change.newState->preloadResult())
        pictures.push_back(engine.pictures().cached(entry.first));

    // The captured pictures keep the preloaded frames referenced until the new scene has entered,
    // while the weak pointer leaves the outgoing scene free to go earlier.
    const auto release = [this, pictures, outgoing = std::weak_ptr(engine.runningScene())]() mutable {
        if (const auto scene = outgoing.lock()) scene->removeAllChildren();
        pictures.clear();
        // A handler of a held event may start the next switch, which must find the rest still held.
        const auto thisSwitch = _enterNotice.lifetime();
        currentState().resumeSendEvent();
        if (!thisSwitch.expired()) GamePlugin::getInstance().resumeSendEvent();
        if (!thisSwitch.expired()) NetPlugin::getInstance().resume();
    };
    change.newState->getScene()->addListener(pf::NodeEvent::Entered, _enterNotice.makeHandle(release));
}

void StatePreloadManager::forgetLoadingScene() {
    // An empty file list changes state without waiting for the loading scene to enter, so its
    // handler must not run later against a finished switch.
    _loadingNotice.resetScope();
    _loadingScene.reset();
    _loadingSceneEntered = false;
}

}  // namespace fw
