// What the team screens share: the team text file's entries by name, and the looks of the two-state buttons.
#pragma once

#include <string>

#include "model/team/team_lines.h"
#include "model/team/team_records.h"

namespace fw {
class View;
}
namespace pf {
class Button;
}

namespace gm::Team {

inline constexpr char IN_DEVELOPMENT[] = "该功能正在开发中~~";

/// Closes `view` as soon as the player's team is no longer `team`: the screens that serve one team go with it.
void closeWithTeam(fw::View& view, const TeamPtr& team);

/// Green with "取消匹配" while matching, else blue with "自动匹配".
void showMatchButton(pf::Button& button, bool matching);
/// Green with "归队" while away, else blue with the caption given.
void showPauseButton(pf::Button& button, bool away, TeamText presentCaption = PAUSE);

}  // namespace gm::Team
