// Fills the routes of the team screens, and the team links of chat.
#include <limits>

#include "model/core/screen_registry.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/base/log.h"
#include "screens/team/my_team_view.h"
#include "screens/team/team_apply_list_view.h"
#include "screens/team/team_auto_match_box.h"
#include "screens/team/team_cheer_view.h"
#include "screens/team/team_invite_friend_view.h"
#include "screens/team/team_platform_view.h"
#include "ui/text/rich_text_links.h"

namespace gm {
namespace {

/// A link carries any number; the request has room for an int32 only.
void applyToTeam(std::int64_t teamId) {
    if (teamId <= 0 || teamId > std::numeric_limits<std::int32_t>::max())
        return pf::log("Team", "a team link with the id " + std::to_string(teamId) + " is dropped");
    fw::getDataProxy<Team::TeamDataProxy2>().net().send41020(static_cast<int>(teamId));
}

}  // namespace

void registerTeamScreens() {
    screens().add<Team::TeamPlatformView>(TEAM_PLATFORM_VIEW);
    screens().add<Team::MyTeamView>(MY_TEAM_VIEW);
    screens().add<Team::TeamAutoMatchBox>(TEAM_AUTO_MATCH_BOX);
    screens().add<Team::TeamApplyListView>(TEAM_APPLY_LIST_VIEW);
    screens().add<Team::TeamCheerView>(TEAM_CHEER_VIEW);
    screens().add<Team::TeamInviteFriendView>(TEAM_INVITE_FRIEND_VIEW);
    screens().add<Team::TeamHireMirrorView>(TEAM_HIRE_MIRROR_VIEW);
    linkHandlers().isInTeam = [] { return fw::getDataProxy<Team::TeamDataProxy2>().inTeam(); };
    linkHandlers().joinTeam = &applyToTeam;
}

}  // namespace gm
