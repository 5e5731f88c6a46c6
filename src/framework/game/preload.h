// What a state or a view asks to have loaded before it opens, and how that went.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {

/// `Loading` is the kind of thing that shows the progress meanwhile: a loading scene or a loading view.
template <class Loading>
struct Preload {
    using Maker = std::function<std::shared_ptr<Loading>()>;

    std::vector<std::string> files = {};
    bool listFollows = false;  ///< The files are handed over later, with `updatePreloadList`.
    Maker makeLoading = {};    ///< Left empty, the default one shows.
};

/// For each listed file, whether it loaded.
using PreloadResult = std::map<std::string, bool>;

}  // namespace fw
