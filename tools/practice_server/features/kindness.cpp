// The kindness that the player earned today in the team dungeons, which the friendship store's tip shows.
#include "practice_server/rules/kindness.h"
#include "practice_server/core/world.h"
#include "protocol/p36.pb.h"

namespace practice {

void installKindness(World& world) {
    world.on<p36::cs_36204>([](Player& player, const auto&) {
        const KindnessDay& day = player.today<KindnessDay>();
        p36::sc_36204 answer;
        answer.set_dun_frinendship(day.undertown);
        answer.set_hr_friendship(day.abyss);
        return answer;
    });
}

}  // namespace practice
