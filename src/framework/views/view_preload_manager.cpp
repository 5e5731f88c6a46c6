#include "framework/views/view_preload_manager.h"

#include <algorithm>

#include "framework/game/state.h"
#include "framework/game/state_preload_manager.h"
#include "framework/util/lists.h"
#include "framework/views/loading_view.h"
#include "framework/views/view_hooks.h"
#include "platform/engine.h"
#include "platform/nodes/node.h"
#include "platform/nodes/tree_pictures.h"
#include "platform/render/texture.h"
#include "platform/widgets/widget.h"

namespace fw {

namespace {

/// A view whose pictures were not ready as it opened shows no sooner than in the second frame after the one that laid
/// it out: the first draws what lay there before while its pictures decode, and the one that shows it only draws.
constexpr std::int64_t FEWEST_FRAMES_HIDDEN = 2;
/// How long a view waits hidden for its pictures, a fifth of a second: then it shows anyway, and its first frame makes
/// what is left, so that a tap still answers at once to the eye.
constexpr std::int64_t MOST_FRAMES_HIDDEN = 6;

/// Whether drawing the view now would find its pictures ready; with `start`, it starts decoding those that are not,
/// and writes a band of a large one. A tree whose pictures cannot be looked at shows at once, and its draw reports
/// what is wrong.
bool picturesAreReady(const View& view, bool start) {
    bool ready = true;
    if (const pf::NodePtr& layer = view.getLayer()) {
        guarded(view.name(),
                [&] { ready = start ? pf::decodePicturesToShow(*layer) : pf::arePicturesReadyToShow(*layer); });
    }
    return ready;
}

/// A view laid out between frames, as a tap's is, falls in the next frame, whose step would start decoding its
/// pictures as well: it only looks, and they start in the frame after. One laid out within a frame starts them there,
/// since the next may carry its route's own work, as a battle's purge does for its skill bar. Where pictures decode at
/// once, as in tests, they do so now, and the view shows.
bool startsDecodingAtOnce() {
    const pf::Engine& engine = pf::Engine::current();
    return engine.frameAtWork() == engine.frameCount() || pf::Texture::decodesAheadAtOnce();
}

}  // namespace

void ViewPreloadManager::load(std::shared_ptr<View> view, EventList viewEventList) {
    Request request{std::move(view), std::move(viewEventList)};
    if (StatePreloadManager::getInstance().isWorking()) {
        _waiting.push_back(std::move(request));
    } else if (auto preload = request.view->listPreloadResources()) {
        request.preload = std::move(*preload);
        _queue.push_back(std::move(request));
        execute();
    } else {
        showView(request);
    }
}

void ViewPreloadManager::executeWaitForLoad() {
    while (!_waiting.empty() && !StatePreloadManager::getInstance().isWorking()) {
        const Request request = *shift(_waiting);
        guarded(request.view->name(), [&] { load(request.view, request.events); });
    }
}

void ViewPreloadManager::execute() {
    while (!_current && !_queue.empty()) {
        const Request request = *shift(_queue);
        if (request.view->viewHasFinal()) continue;
        const Preload<LoadingView>& preload = request.preload;
        if (preload.files.empty() && !preload.listFollows) {
            guarded(request.view->name(), [&] { showView(request); });
            continue;
        }
        _current = request;
        const auto& make = preload.makeLoading ? preload.makeLoading : _makeDefaultView;
        _loadingView = make ? make() : std::make_shared<DefaultLoadingView>();
        guarded("loading view", [&] { currentState().addView(_loadingView); });
        if (!preload.listFollows) updatePreloadList(preload.files);
    }
}

void ViewPreloadManager::updatePreloadList(const std::vector<std::string>& files) {
    if (!_current) return;
    _settle.remove();
    _batch.emplace(files, [this](const std::string& file) { onProgress(file); });
    if (files.empty()) onProgress({});
}

void ViewPreloadManager::onProgress(const std::string& file) {
    if (_loadingView->getState()) _loadingView->setProgress(_batch->loaded(), _batch->total(), file);
    if (!_batch->isFinished()) return;
    _settle = Timer([this] { finishPreload(); }, SETTLE_SECONDS, 1);
    _settle.fire();
}

void ViewPreloadManager::finishPreload() {
    const Request request = *std::exchange(_current, std::nullopt);
    request.view->_preloadResult = _batch->result();
    _batch.reset();
    std::exchange(_loadingView, nullptr)->closeView();
    guarded(request.view->name(), [&] { showView(request); });
    execute();
}

void ViewPreloadManager::showView(const Request& request) {
    State& state = currentState();
    View& view = *request.view;
    // A view that was asked for twice while it had to wait has had its turn, and one closed meanwhile has none.
    if (state.isFinalized() || view.hasInitialize() || view.viewHasFinal()) return;
    // Until it is laid out and its pictures are looked at, it changes nothing of what shows.
    _hidden.push_back({request.view});
    state.executeAddView(request.view);
    try {
        state.initializeView(view);
    } catch (...) {
        stopWaiting(view);
        throw;
    }
    if (!view.viewHasFinal()) {
        ViewHooks& hooks = ViewHooks::getInstance();
        hooks.didOpen(view);
        view.detectSystemOpen();
        if (hooks.closesOnBackdrop(view)) view.addCloseEvent();
    }
    showWhenPicturesAreReady(view);
    for (const Event& event : request.events) sendStateEvent(event);
}

void ViewPreloadManager::showWhenPicturesAreReady(View& view) {
    const auto hidden =
        std::ranges::find_if(_hidden, [&](const Hidden& each) { return each.view.lock().get() == &view; });
    if (hidden == _hidden.end()) return;
    State* state = view.getState();
    if (!state || view.name() == GUIDE_VIEW_NAME || view.showsAtOnce() ||
        picturesAreReady(view, startsDecodingAtOnce())) {
        stopWaiting(view);
        if (state) state->updateViewsVisiable();
        return;
    }
    const pf::NodePtr& layer = view.getLayer();
    layer->setVisible(false);
    // Its entrance waits with it, so that its first frame on the screen is the entrance's first, not one part-way.
    layer->setPaused(true);
    hidden->paused = layer;
    hidden->sinceFrame = pf::Engine::current().frameAtWork();
    // A tap meant for it would otherwise fall to the screen that it is about to cover, and open something there, or
    // the same view again.
    if (pf::Node* parent = layer->parent()) {
        hidden->shield = pf::make<pf::TouchLayer>();
        parent->addChild(hidden->shield, layer->zOrder());
    }
    if (_lookingForPictures.isRunning()) return;
    _lookingForPictures = Timer([this] { showViewsReady(); }, 0);
    _lookingForPictures.fire();
}

void ViewPreloadManager::showViewsReady() {
    const std::int64_t frame = pf::Engine::current().frameAtWork();
    std::vector<std::shared_ptr<View>> ready;
    for (const Hidden& hidden : _hidden) {
        const auto view = hidden.view.lock();
        if (!view || !hidden.sinceFrame || !view->getState()) continue;
        const std::int64_t frames = frame - *hidden.sinceFrame;
        // Asked each frame after the one that laid it out, so that what is written ahead goes on: the first such
        // walk starts the decoding of a view laid out between frames.
        const bool decoded = frames >= MOST_FRAMES_HIDDEN || (frames > 0 && picturesAreReady(*view, true));
        if (decoded && frames >= FEWEST_FRAMES_HIDDEN) ready.push_back(view);
    }
    for (const auto& view : ready) {
        stopWaiting(*view);
        if (State* state = view->getState()) guarded(view->name(), [&] { state->updateViewsVisiable(); });
    }
    if (_hidden.empty()) _lookingForPictures.invalidate();
}

void ViewPreloadManager::stopWaiting(const View& view) {
    std::erase_if(_hidden, [&](Hidden& hidden) {
        const auto held = hidden.view.lock();
        if (held && held.get() != &view && !held->viewHasFinal()) return false;
        hidden.release();
        return true;
    });
}

void ViewPreloadManager::Hidden::release() const {
    if (shield) shield->removeFromParent();
    if (paused) paused->setPaused(false);
}

bool ViewPreloadManager::waitsForPictures(const View& view) const {
    return !view.viewHasFinal() &&
           std::ranges::any_of(_hidden, [&](const Hidden& hidden) { return hidden.view.lock().get() == &view; });
}

void ViewPreloadManager::clear() {
    _queue.clear();
    _waiting.clear();
    _current.reset();
    _batch.reset();
    _loadingView.reset();
    _settle.remove();
    for (const Hidden& hidden : std::exchange(_hidden, {})) hidden.release();
    _lookingForPictures.remove();
}

}  // namespace fw
