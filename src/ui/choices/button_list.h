// A popup column of action buttons at a point of the screen. There is one at a time.
#pragma once

#include "platform/widgets/widget.h"

namespace gm::Util::ButtonList {

inline constexpr double BG_WIDTH = 200;
inline constexpr double BTN_HEIGHT = 40;
inline constexpr double BTN_MARGIN = 15;

using Callback = std::function<void(int index, const std::string& text)>;

/// Opens to the lower right of the point, or to whichever side has room. `parent` must lie at the screen's origin;
/// null is the popup layer. Buttons count from 1.
void show(pf::Node* parent, pf::Vec2 point, const std::vector<std::string>& txtList, Callback callback = {});
/// Any tap does this too.
void hide();
/// Null when there is no such button, or no list.
pf::WidgetPtr getButtonAtIndex(int index);

}  // namespace gm::Util::ButtonList
