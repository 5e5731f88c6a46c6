// Builds widget trees from layout files; docs/content.md describes their format.
#pragma once

#include "platform/widgets/widget.h"

namespace pf {

/// The root widget of a new tree, such as "ui/foo.json", with its bottom left at (0, 0). Each file is parsed once,
/// and again only after `purgeUnusedLayouts` let it go. Throws an Error that names the file when it is missing or
/// malformed.
WidgetPtr loadLayout(std::string_view path);

/// Like `loadLayout`, but from the pack's own theme and layouts alone, whatever the writable folder holds: for the
/// screen that must come up to mend the rest.
WidgetPtr loadPackLayout(std::string_view path);

/// Builds one element that is written in code, such as "button.blue #ok 'OK'", so that it has the theme's look.
/// Each different text is parsed once and remembered: set what varies on the widget afterwards.
WidgetPtr buildElement(std::string_view element);

/// Lets go of what was parsed for files and elements that nothing has built since the purge before this one: a
/// screen that opens again soon after it closed finds its layout parsed still.
void purgeUnusedLayouts();

/// Null when the element is of another kind.
template <class T>
std::shared_ptr<T> buildElement(std::string_view element) {
    return std::dynamic_pointer_cast<T>(buildElement(element));
}

}  // namespace pf
