/*
 * Keeps a player's heroes and tells the client of each change. Adding, removing and pushing go
 * through `writeHero` or a bare id, while the protagonist lives in `player.self`, outside
 * `player.heroes`, and has a message of his own. Items and line-ups refer to heroes by id, so
 * `removeHero` has to clear both. The functions at the end build the full lists from the same
 * state.
 */
#include "practice_server/rules/heroes.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/bag.h"
#include "protocol/p12.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_lv_table.h"
#include "tables/t_partner_template_table.h"

namespace practice {
namespace {

void writeHero(Player& player, const Hero& hero, p17::PInfo& wire) {
    hero.id.writeTo(*wire.mutable_id());
    wire.set_template_id(hero.templateId);
    // True for each hero the player owns, whether or not a line-up holds him; `removeHero` sends
    // false to take him off the client's list.
    wire.set_is_in_team(true);
    wire.set_lv(hero.level);
    wire.set_exp(static_cast<int>(hero.exp));
    wire.set_star(hero.star);
    wire.set_quality(hero.quality);
    // Power and attributes are worked out at the time of writing, so change the hero first and
    // push him afterwards.
    wire.set_estimate(powerOf(player, hero));
    wire.set_base_estimate(basePower(player, hero));
    attributesOf(player, hero).writeTo(*wire.mutable_attribute());
    hero.trained.writeTo(*wire.mutable_train_attr());
    hero.unsavedTraining.writeTo(*wire.mutable_train_result());
    hero.contractOwner.writeTo(*wire.mutable_contract_owner());
    for (const Id64 bound : hero.contracts) bound.writeTo(*wire.add_contract());
    for (const Skill& skill : hero.skills) {
        p17::partnerskill& entry = *wire.add_skill();
        entry.set_skill_id(skill.id);
        entry.set_skill_exp(skill.exp);
    }
}

void pushProtagonist(Player& player) {
    p20::sc_12002 push;
    player.id.writeTo(*push.mutable_user_id());
    push.set_estimate(powerOf(player, player.self));
    push.set_base_estimate(basePower(player, player.self));
    attributesOf(player, player.self).writeTo(*push.mutable_attri());
    player.send(push);
}

// Puts the hero's pieces back in the bag and pushes each one. Without this they would stay bound
// to an id that no hero bears, and `countOf`, which looks only in the bag, would miss them.
void undress(Player& player, Id64 heroId) {
    for (Item& item : player.items) {
        if (item.place != ItemPlace::WornByHero || item.wearer != heroId) continue;
        item.place = ItemPlace::Bag;
        item.wearer = {};
        pushItem(player, item);
    }
}

}  // namespace

Hero& addHero(Player& player, int templateId, const HeroGrade& grade) {
    const auto& kind = player.world.data.get(&tables::PartnerTemplate::id, templateId);
    Hero hero{.id = player.world.newId(),
              .templateId = templateId,
              .star = grade.star > 0 ? grade.star : kind.star,
              .quality = grade.quality};
    // The cap depends on star and quality, so both must be set before the level is cut to it. A
    // grade of level 50 under a cap of 40 gives level 40.
    hero.level = std::min(grade.level, levelCap(player, hero));
    grantSkills(player, hero);
    // Pushed last, so that the client's first sight of the hero already has his final level and
    // skills.
    pushFighter(player, player.heroes.emplace_back(std::move(hero)));
    return player.heroes.back();
}

// Takes the id by value, which matters when a caller passes the hero's own `id`: that field is
// gone after the first line. An unknown id changes and sends nothing.
void removeHero(Player& player, Id64 id) {
    if (player.heroes.remove_if([&](const Hero& hero) { return hero.id == id; }) == 0) return;
    undress(player, id);
    p17::sc_17000 push;
    id.writeTo(*push.add_info()->mutable_id());
    push.mutable_info(0)->set_is_in_team(false);
    player.send(push);

    size_t placesLeft = 0;
    for (auto& lineUp : player.lineUps) {
        placesLeft += std::erase_if(lineUp, [&](const Placement& each) { return each.heroId == id; });
    }
    // The line-ups are sent whole, and only if the hero stood in at least one of them.
    if (placesLeft > 0) player.send(lineUpsOf(player));
}

Hero* findHero(Player& player, Id64 id) {
    for (Hero& hero : player.heroes) {
        if (hero.id == id) return &hero;
    }
    return nullptr;
}

// The zero id stands for the protagonist, whom `findHero` does not find.
Hero* findFighter(Player& player, Id64 id) {
    return id.isZero() ? &player.self : findHero(player, id);
}

int levelCap(const Player& player, const Hero& hero) {
    return player.world.data.get(&tables::PartnerLv::star, hero.star, &tables::PartnerLv::quality, hero.quality)
        .max_level;
}

// Only adds what is lacking and removes nothing, so a second call changes nothing.
void grantSkills(const Player& player, Hero& hero) {
    using Growth = tables::PartnerGrowth;
    const Growth& row =
        player.world.data.get(&Growth::id, hero.templateId, &Growth::star, hero.star, &Growth::quality, hero.quality);
    for (const int skillId : row.skill_list) {
        const Skill skill{skillId};
        // Compares template ids, not skill ids: a hero who already has the skill under another id
        // keeps that one with its experience, instead of getting a second beside it.
        const auto isSame = [&](const Skill& owned) { return owned.templateId() == skill.templateId(); };
        if (std::none_of(hero.skills.begin(), hero.skills.end(), isSame)) hero.skills.push_back(skill);
    }
}

void pushFighter(Player& player, const Hero& fighter) {
    // Spares the work of computing power and attributes for a player who is not there to receive
    // them.
    if (!player.isOnline()) return;
    if (fighter.isProtagonist()) {
        pushProtagonist(player);
        return;
    }
    p17::sc_17000 push;
    writeHero(player, fighter, *push.add_info());
    player.send(push);
}

// Answers 0 for a hero who is not in that line-up. The index must exist, as `at` throws otherwise.
int placeOf(const Player& player, Id64 heroId, int lineUp) {
    for (const Placement& placement : player.lineUps.at(lineUp)) {
        if (placement.heroId == heroId) return placement.place;
    }
    return 0;
}

p17::sc_17000 rosterOf(Player& player) {
    p17::sc_17000 roster;
    for (const Hero& hero : player.heroes) writeHero(player, hero, *roster.add_info());
    return roster;
}

p17::sc_17017 skillsOf(const Player& player) {
    p17::sc_17017 skills;
    for (const Skill& skill : player.self.skills) skills.add_skill_list()->set_skill_id(skill.id);
    for (const int skillId : player.skillBar) skills.add_skill_bar()->set_skill_id(skillId);
    return skills;
}

p19::sc_19000 lineUpsOf(const Player& player) {
    p19::sc_19000 message;
    // The order must match the indices of `player.lineUps`: 0 goes to `info`, 1 to `human`, 2 to
    // `beast`, and so on to 5 for `troll`. Swapping two entries would send one race's line-up as
    // another's.
    const std::array byRace{message.mutable_info(),      message.mutable_human(),     message.mutable_beast(),
                            message.mutable_night_elf(), message.mutable_blood_elf(), message.mutable_troll()};
    for (size_t race = 0; race < byRace.size(); ++race) {
        for (const Placement& placement : player.lineUps[race]) {
            p19::MatrixInfo& entry = *byRace[race]->Add();
            placement.heroId.writeTo(*entry.mutable_id());
            entry.set_place(placement.place);
        }
    }
    return message;
}

}  // namespace practice
