/*
 * Loads skeleton files one at a time in the order asked, and answers neighbouring requests for one
 * path with a single load.
 */
#include "ui/models/armature_loader.h"

#include "platform/skeleton/skeletons.h"

namespace gm::Common {

void ArmatureLoader::load(std::string path, std::function<void()> onLoaded) {
    _queue.push_back({std::move(path), std::move(onLoaded)});
    if (!_working) loadFirst();
}

void ArmatureLoader::loadFirst() {
    _working = !_queue.empty();
    if (!_working) return;
    pf::Engine::current().service<pf::Skeletons>().loadLater(
        _queue.front().path, _scope.makeHandle([this](double percent) { onProgress(percent); }));
}

void ArmatureLoader::onProgress(double percent) {
    if (percent < 1) return;
    const std::string loaded = _queue.front().path;
    while (!_queue.empty() && _queue.front().path == loaded) {
        // Taken off the queue before the call, since the callback may call `load`; `_working` is
        // still true then, so that only appends.
        const Task task = std::move(_queue.front());
        _queue.pop_front();
        if (task.onLoaded) pf::guarded("ArmatureLoader", task.onLoaded);
    }
    loadFirst();
}

}  // namespace gm::Common
