/*
 * Queues file requests and serves one at each firing of a timer. A batch sends its list through
 * this queue and is finished once each distinct file has reported, whether it loaded or not.
 */
#include "framework/game/resource_manager.h"

#include "framework/util/lists.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/render/pictures.h"

namespace fw {

namespace {

bool loadFile(const std::string& name) {
    pf::Engine& engine = Runtime::current().engine();
    if (name.ends_with(".png") || name.ends_with(".jpg")) return engine.pictures().find(name) != nullptr;
    if (!engine.files().exists(name)) return false;
    return !name.ends_with(".plist") || engine.pictures().loadSheet(name);
}

}  // namespace

void ResourceManager::getResource(std::string fileName, Callback callback) {
    _requests.push_back({std::move(fileName), std::move(callback)});
    _timer.fire();
}

void ResourceManager::loadNext() {
    if (const auto request = shift(_requests)) {
        request->callback(request->fileName, loadFile(request->fileName));
    } else {
        // Reached one firing after the last request, so a file requested by that request's
        // callback is still served.
        _timer.remove();
    }
}

PreloadBatch::PreloadBatch(const std::vector<std::string>& files, std::function<void(const std::string&)> onProgress) {
    const auto onLoaded = _scope.makeHandle([this, onProgress](const std::string& file, bool loaded) {
        _result[file] = loaded;
        onProgress(file);
    });
    std::vector<std::string> requested;
    for (const std::string& file : files) {
        // Results are kept by name, so a repeat would raise the total but not the loaded count: a,
        // b, a must give a total of 2, or the batch would never finish.
        if (contains(requested, file)) continue;
        requested.push_back(file);
        ResourceManager::getInstance().getResource(file, onLoaded);
    }
    _total = static_cast<int>(requested.size());
}

int percentOf(int loaded, int total) {
    // Rounds down: 2 of 3 gives 66. An empty list counts as complete.
    return total > 0 ? loaded * 100 / total : 100;
}

}  // namespace fw
