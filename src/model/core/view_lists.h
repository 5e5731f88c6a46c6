// The screens that the view layer treats specially, by view name, and the sweeps that close all others.
#pragma once

#include <span>
#include <string_view>

namespace gm::GlobalViewCtl {

using ViewNames = std::span<const std::string_view>;

bool isListed(ViewNames list, std::string_view viewName);

/// Views that a tap on their backdrop does not close.
ViewNames getPanelGrayExcludeList();
/// Views that block input while their data loads.
ViewNames getShowFreezingViewList();
/// Views that may open during a battle and must not outlive it.
ViewNames getEndBattleCloseViewList();
/// Views that survive a change of map or story scene.
ViewNames getCloseViewExcludeList();
/// Views that survive a request to close all screens.
ViewNames getCloseViewExcludeListII();

/// Closes all views but those that survive a change of map.
void closeExcludeMainStateViewList();
/// Closes all screens.
void closeMainStateViewList();

}  // namespace gm::GlobalViewCtl
