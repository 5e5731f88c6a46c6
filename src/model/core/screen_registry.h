// Where screens fill their routes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/core/route.h"
#include "model/core/util.h"

namespace gm {

class ScreenRegistry {
public:
    using Opener = std::function<void(const std::any& arguments)>;
    using Fallback = std::function<void(std::string_view viewName, const std::any& arguments)>;

    /// The route makes a `View` from its arguments and adds it to the current state.
    template <class View, class Args>
    void add(const Route<Args>& route) {
        add(route, []([[maybe_unused]] Args arguments) {
            if constexpr (std::is_same_v<Args, NoArgs>) {
                Util::addView(std::make_shared<View>());
            } else {
                Util::addView(std::make_shared<View>(std::move(arguments)));
            }
        });
    }

    /// The route calls `open(arguments)`, for a screen that opens in a way of its own.
    template <class Args, class Open>
    void add(const Route<Args>& route, Open open) {
        addOpener(route.name, [open](const std::any& arguments) { open(Route<Args>::argumentsFrom(arguments)); });
    }

    bool has(std::string_view viewName) const { return _openers.contains(viewName); }
    std::vector<std::string> viewNames() const;

    /// Serves every route that has no screen; for tests of the floors below the screens.
    void setFallback(Fallback fallback) { _fallback = std::move(fallback); }

    bool open(std::string_view viewName, const std::any& arguments) const;

private:
    void addOpener(std::string_view viewName, Opener opener);

    std::map<std::string, Opener, std::less<>> _openers;
    Fallback _fallback;
};

ScreenRegistry& screens();

}  // namespace gm
