// The line of small item icons and amounts that shows what a task pays.
#pragma once

#include "platform/nodes/node.h"
#include "ui/ui_style.h"

namespace gm::Task {

/// Replaces what `holder` shows. The first icon is centred at `x`; answers where the last amount ends. A drop id
/// without a row shows nothing. Icons `withTips` show the item's info box when touched.
double showRewards(pf::Node& holder, int dropId, double x, int color = FONT_COLOR::BROWN, bool withTips = true);

}  // namespace gm::Task
