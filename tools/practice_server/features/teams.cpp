// Teams: a player forms one, as another player's card offers. Invitations, matching and the team dungeons come with
// the team screens.
#include "practice_server/core/world.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

struct Membership {
    int teamId = 0;
};

struct TeamNumbers {
    int last = 0;
};

p41::UserInfo memberOf(const Player& player, bool leader) {
    p41::UserInfo user;
    player.id.writeTo(*user.mutable_id());
    user.set_nickname(player.name);
    user.set_lvl(player.level());
    user.set_is_leader(leader ? 1 : 0);
    user.set_pos(1);
    return user;
}

/// A player who leads a team already is given it again.
p41::sc_41001 formTeam(Player& player, const p41::cs_41001&) {
    auto& membership = player.state<Membership>();
    if (membership.teamId == 0) membership.teamId = ++player.world.state<TeamNumbers>().last;
    p41::sc_41001 answer;
    answer.set_result(0);
    p41::TeamInfo& team = *answer.mutable_team_info();
    team.set_team_id(membership.teamId);
    *team.add_user_list() = memberOf(player, true);
    return answer;
}

}  // namespace

void installTeams(World& world) {
    world.on(formTeam);
}

}  // namespace practice
