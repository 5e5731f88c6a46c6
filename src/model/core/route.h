// Routes: how any floor opens, finds and closes a screen without including it.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "model/core/view_options.h"

namespace fw {
class View;
}

namespace gm {

/// Opens a screen by view name, with no gate; its route reads the options. False when there is no such screen.
bool openView(std::string_view viewName, const ViewOptions& options = {});
/// The open view of that name, or null.
fw::View* findView(std::string_view viewName);
/// Does nothing when no such view is open.
void closeView(std::string_view viewName);

namespace detail {
bool openRoute(std::string_view viewName, const std::any& arguments);
}

struct NoArgs {};

/// A screen's view name and the arguments that it opens with, declared in the feature's model folder:
///
///     inline constexpr Route<ItemInfoArgs> ITEM_INFO_VIEW{"Pack.ItemInfoView"};
///
/// If tables or links open the screen with options, `Args` has a `static Args fromOptions(const ViewOptions&)`.
template <class Args = NoArgs>
struct Route {
    std::string_view name;

    /// Replaces an open view of this name. A route without a screen reports itself, shows a toast and gives false.
    bool open(Args arguments = {}) const { return detail::openRoute(name, std::any(std::move(arguments))); }
    bool isOpen() const { return findView(name) != nullptr; }
    void close() const { closeView(name); }

    /// The open view, or null. A caller that can include the screen names its class.
    template <class View = fw::View>
    View* find() const {
        return dynamic_cast<View*>(findView(name));
    }

    /// The arguments of an opening, which came either typed or as loose options.
    static Args argumentsFrom(const std::any& arguments) {
        const auto* options = std::any_cast<ViewOptions>(&arguments);
        if (!options) return std::any_cast<Args>(arguments);
        if constexpr (requires { Args::fromOptions(*options); }) {
            return Args::fromOptions(*options);
        } else if constexpr (std::is_default_constructible_v<Args>) {
            return Args{};
        } else {
            throw std::bad_any_cast();
        }
    }
};

}  // namespace gm
