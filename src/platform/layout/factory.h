// Makes the widget that one layout element describes.
#pragma once

#include "platform/layout/element.h"
#include "platform/widgets/widget.h"

namespace pf::layout {

/// Without its children, size and place. `ink` is the text colour of an element that names none.
WidgetPtr makeWidget(const Element& element, Color ink);

}  // namespace pf::layout
