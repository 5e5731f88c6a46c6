// Lists the heroes, hero fragments, protagonist skills and line-ups.
#include "practice_server/core/world.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"

namespace practice {
namespace {

p17::sc_17023 listFragments(Player& player, const p17::cs_17023&) {
    p17::sc_17023 answer;
    for (const auto& [templateId, amount] : player.fragments) {
        p17::ComFragInfo& entry = *answer.add_com_frag_info();
        entry.set_template_id(templateId);
        entry.set_amount(amount);
    }
    return answer;
}

void listHeroes(Player& player, const p17::cs_17004&) {
    player.send(rosterOf(player));
    // The client forgets the race line-ups of every hero that it is sent again.
    player.send(lineUpsOf(player));
}

}  // namespace

void installRoster(World& world) {
    world.on(listHeroes);
    world.on(listFragments);
    world.on<p19::cs_19000>([](Player& player, const auto&) { return lineUpsOf(player); });
    world.pushAtSignIn(rosterOf);
    world.pushAtSignIn(skillsOf);
}

}  // namespace practice
