/*
 * Builds the unit records and set-up messages that battles in tests start from. Each record is
 * made of layers of protobuf text: common values, then those of its kind, then the caller's
 * changes, so the later layer wins. Set-ups gather such records into one message, with units
 * either written by hand or drawn from the game's tables. The last functions put a full battle
 * into a running game and tell whether it is still undecided.
 */
#include "support/battle/battle_units.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"
#include "framework/error.h"
#include "support/test_runtime.h"
#include "tables/t_monster_battle_template_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"

namespace test {
namespace {

// Works on its own copy and returns it. Merging replaces single fields, goes into nested messages
// field by field and appends to repeated ones: "attr { patk: 300 }" leaves matk at 100, while a
// skill_list entry comes on top of the default skill.
template <class Message>
Message merged(Message message, const std::string& text) {
    google::protobuf::TextFormat::Parser parser;
    // The text may be a fragment, so required fields that it leaves out must not fail the parse.
    parser.AllowPartialMessage(true);
    if (!parser.MergeFromString(text, &message)) throw fw::Error("not a message: " + text);
    return message;
}

p13::BattleUnit unit(int id, int row, int col, int skillId, const std::string& kind, const std::string& more) {
    const auto common = fmt::format(
        "id: {} line: {} column: {} lvl: 1 cur_hp: 1000 total_fury: 40 skill_list {{ skill_id: {} }} "
        "attr {{ patk: 100 matk: 100 hp: 1000 speed: 100 }} ",
        id, row, col, skillId);
    return merged(merged(p13::BattleUnit(), common + kind), more);
}

std::string protoId(int low) {
    return fmt::format(" proto_id {{ high: 0 low: {} }}", low);
}

/// The skills of its highest grade.
void teachAllSkills(p13::BattleUnit& unit) {
    // Adding appends, so the default attack has to go first. The last matching row counts as the
    // highest grade, which relies on the order of the table.
    unit.clear_skill_list();
    const auto grades = tables::where(&tables::PartnerGrowth::id, static_cast<int>(unit.proto_id().low()));
    for (const int skillId : grades.back()->skill_list) unit.add_skill_list()->set_skill_id(skillId);
}

/// A monster of the tables on its slot: ids count the combat, the wave and the slot along the rows of three.
p13::BattleUnit monsterOfTheTables(const tables::MonsterBattleTemplate& row, int id, int slot) {
    return merged(gm::FightUnit::monsterUnit(row), fmt::format("id: {} line: {} column: {} camp: 2 lvl: {}", id,
                                                               (slot - 1) / 3 + 1, (slot - 1) % 3 + 1, row.level));
}

}  // namespace

p13::BattleUnit ownPlayer(const std::string& more) {
    return unit(1, 2, 1, PLAYER_ATTACK,
                R"(type: 1 camp: 1 pc_info { career: 4 sex: 1 nick_name: "小岚" })" + protoId(1001), more);
}

p13::BattleUnit hero(int id, int row, int col, const std::string& more, int templateId) {
    return unit(id, row, col, MONSTER_ATTACK, "type: 2 camp: 1" + protoId(templateId), more);
}

p13::BattleUnit monster(int id, int row, int col, const std::string& more) {
    return unit(id, row, col, MONSTER_ATTACK, "type: 3 camp: 2" + protoId(110001), more);
}

p13::BattleUnit bossMonster(int id, int row, int col, const std::string& more) {
    return unit(id, row, col, MONSTER_ATTACK, "type: 3 camp: 2" + protoId(5000512), more);
}

p13::sc_13001 battleSetUp(const BattleUnits& units, const std::string& more) {
    p13::sc_13001 setUp;
    setUp.set_id(COMBAT::NORMAL);
    setUp.set_wave(1);
    setUp.set_wave_cnt(1);
    for (const auto& each : units) *setUp.add_unit_list() = each;
    // Merged last, so the caller can also replace the combat id and the wave numbers set above.
    return merged(setUp, more);
}

p13::sc_13001 nineAgainstNine(int firstHero) {
    const auto kinds = tables::all<tables::PartnerTemplate>();
    // Moves the player from row 2 to row 1 of column 1, the one place of camp 1 that the loop
    // below leaves free.
    BattleUnits units{ownPlayer("line: 1 attr { patk: 300 }")};
    for (int i = 1; i < 18; ++i) {
        // This camp overrides the 1 that hero() writes: i from 1 to 8 stays in camp 1, and 9 to 17
        // goes to camp 2. Fury starts at 0, 10 or 20 and speed runs from 100 to 103, so the units
        // differ.
        const auto more = fmt::format("camp: {} total_fury: 20 cur_fury: {} attr {{ patk: 250 matk: 250 speed: {} }}",
                                      1 + i / 9, i % 3 * 10, 100 + i % 4);
        // The remainder wraps round the end of the table, so a large firstHero still finds a row.
        // With enough rows, 0 takes indexes 1 to 17 and 17 takes 18 to 34.
        const int kind = kinds[static_cast<std::size_t>(firstHero + i) % kinds.size()]->id;
        teachAllSkills(units.emplace_back(hero(i + 1, 1 + i % 3, 1 + i % 9 / 3, more, kind)));
    }
    return battleSetUp(units);
}

void enterNineAgainstNine(TestRuntime& game, int firstHero) {
    auto& manager = gm::FightManager::getInstance();
    manager.enterBattle(nineAgainstNine(firstHero));
    while (manager.inBattle() != gm::BattleState::STATE_FIGHTING) game.step();
    manager.ownPlayerUnit()->vo().autoFight = true;
}

bool battleGoesOn() {
    const auto& manager = gm::FightManager::getInstance();
    return !manager.thisRoundMyWin() && !manager.thisRoundMyLose();
}

p13::sc_13001 combatsFirstWave(int combatId, const BattleUnits& own) {
    constexpr int SLOTS = 9;
    BattleUnits units = own;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // Combat 3, slot 5 looks up row 315. A slot without a row stays empty.
        const auto* row = tables::find(&tables::MonsterBattleTemplate::id, 100 * combatId + 10 + slot);
        // Ids carry on from the units so far without gaps for empty slots: after one unit of one's
        // own, the first monster gets id 2. This expects `own` to be numbered from 1.
        if (row) units.push_back(monsterOfTheTables(*row, static_cast<int>(units.size()) + 1, slot));
    }
    auto setUp = battleSetUp(units);
    setUp.set_id(combatId);
    return setUp;
}

}  // namespace test
