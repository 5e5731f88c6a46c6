// What a team screen may do to a member: the action menus of a member's head, and the invite menu of an empty place.
#pragma once

#include <memory>

#include "model/team/team_records.h"
#include "platform/geometry/geometry.h"

namespace gm::Team {

/// Where the menu opens from: the my-team screen offers friend and chat rows, the town strip does not.
enum class MenuPlace { MY_TEAM, TOWN_STRIP };

/// The menu for a tap on `member`'s head at `at` (screen points). Each row does what its text says when pressed,
/// whatever has changed since the menu opened.
void openMemberMenu(const UserPtr& member, pf::Vec2 at, MenuPlace place);
/// The invitation channels, or text 1022 while the team has no goal.
void openInviteMenu(pf::Vec2 at);
/// Carries out row `channel` of the invite menu.
void emptyCellButtonListCb(int channel);

}  // namespace gm::Team
