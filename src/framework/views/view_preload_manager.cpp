#include "framework/views/view_preload_manager.h"

#include "framework/game/state.h"
#include "framework/game/state_preload_manager.h"
#include "framework/util/lists.h"
#include "framework/views/loading_view.h"
#include "framework/views/view_hooks.h"

namespace fw {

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
    // A view that was asked for twice while it had to wait has had its turn.
    if (state.isFinalized() || view.hasInitialize()) return;
    state.executeAddView(request.view);
    state.initializeView(view);
    if (!view.viewHasFinal()) {
        ViewHooks& hooks = ViewHooks::getInstance();
        hooks.didOpen(view);
        view.detectSystemOpen();
        if (hooks.closesOnBackdrop(view)) view.addCloseEvent();
    }
    for (const Event& event : request.events) sendStateEvent(event);
}

void ViewPreloadManager::clear() {
    _queue.clear();
    _waiting.clear();
    _current.reset();
    _batch.reset();
    _loadingView.reset();
    _settle.remove();
}

}  // namespace fw
