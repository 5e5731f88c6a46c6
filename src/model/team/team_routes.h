// The screens of teams.
#pragma once

#include "model/core/route.h"

namespace gm {

/// Without a team; it hands over to the my-team screen as soon as there is one.
inline constexpr Route<> TEAM_PLATFORM_VIEW{"TeamPlatformView"};
/// With a team; it hands back to the platform when the team is gone.
inline constexpr Route<> MY_TEAM_VIEW{"MyTeamView"};
inline constexpr Route<> TEAM_AUTO_MATCH_BOX{"TeamAutoMatchBox"};
inline constexpr Route<> TEAM_APPLY_LIST_VIEW{"TeamApplyListView"};
inline constexpr Route<> TEAM_CHEER_VIEW{"TeamCheerView"};
inline constexpr Route<> TEAM_INVITE_FRIEND_VIEW{"TeamInviteFriendView"};
inline constexpr Route<> TEAM_HIRE_MIRROR_VIEW{"TeamHireMirrorView"};

}  // namespace gm
