// Turns elements into a widget tree: measures them, lines them up and resolves them to plain positions.
#pragma once

#include "platform/layout/element.h"
#include "platform/widgets/widget.h"

namespace pf::layout {

/// Builds the whole tree of `root`, sized within the screen.
WidgetPtr build(const Element& root, Color ink);

}  // namespace pf::layout
