// Loads model files in the background, one at a time, in the order asked.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "framework/runtime.h"
#include "framework/scope.h"

namespace gm::Common {

class ArmatureLoader : public fw::Singleton<ArmatureLoader> {
public:
    /// Requests for one file that follow each other share one load.
    void load(std::string path, std::function<void()> onLoaded);
    bool isWorking() const { return _working; }

private:
    struct Task {
        std::string path;
        std::function<void()> onLoaded;
    };

    void loadFirst();
    void onProgress(double percent);

    std::deque<Task> _queue;
    bool _working = false;
    fw::Scope _scope;
};

}  // namespace gm::Common
