/*
 * Keeps the openers by view name and sends each opening to the right one. A name without an opener
 * goes to the fallback if one is set; failing that, it is reported and the player sees a toast.
 */
#include "model/core/screen_registry.h"

#include "model/core/prompts.h"

namespace gm {

// Names that just the fallback could serve are not among these.
std::vector<std::string> ScreenRegistry::viewNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _openers) names.push_back(entry.first);
    return names;
}

bool ScreenRegistry::open(std::string_view viewName, const std::any& arguments) const {
    if (const auto opener = _openers.find(viewName); opener != _openers.end()) {
        opener->second(arguments);
    } else if (_fallback) {
        _fallback(viewName, arguments);
    } else {
        pf::report("no screen serves the route " + std::string(viewName));
        prompts().toast("该功能暂未开放");
        return false;
    }
    // Means that an opener or the fallback was called, not that a view is now showing.
    return true;
}

void ScreenRegistry::addOpener(std::string_view viewName, Opener opener) {
    // `emplace` does not overwrite, so on a duplicate the first opener stays in place and the
    // second registration throws.
    if (!_openers.emplace(viewName, std::move(opener)).second)
        throw pf::Error("two screens serve the route " + std::string(viewName));
}

ScreenRegistry& screens() {
    return fw::Runtime::current().get<ScreenRegistry>();
}

}  // namespace gm
