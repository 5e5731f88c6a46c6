// Loads files ahead of their use, one a frame, so that a loading screen keeps moving.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/game/preload.h"
#include "framework/runtime.h"
#include "framework/scope.h"

namespace fw {

class ResourceManager : public Singleton<ResourceManager> {
public:
    using Callback = std::function<void(const std::string& fileName, bool loaded)>;

    /// Calls back once, in a later frame. Pictures and sheets go into their cache; other files need only exist.
    void getResource(std::string fileName, Callback callback);

    /// Drops the loads in progress; their callbacks never come.
    void clearLoading() { _requests.clear(); }

private:
    struct Request {
        std::string fileName;
        Callback callback;
    };

    void loadNext();

    std::deque<Request> _requests;
    Timer _timer{[this] { loadNext(); }, 0};
};

/// One list of files on its way in. It hears no more once it is destroyed.
class PreloadBatch {
public:
    /// Requests each distinct file, and calls `onProgress` as each reports.
    PreloadBatch(const std::vector<std::string>& files, std::function<void(const std::string& file)> onProgress);

    int loaded() const { return static_cast<int>(_result.size()); }
    int total() const { return _total; }
    bool isFinished() const { return loaded() == total(); }
    const PreloadResult& result() const { return _result; }

private:
    PreloadResult _result;
    int _total = 0;
    Scope _scope;
};

/// The whole percent that a loading screen shows.
int percentOf(int loaded, int total);

}  // namespace fw
