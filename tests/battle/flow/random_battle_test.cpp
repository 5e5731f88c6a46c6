/*
 * Plays whole battles of five against five with random attributes, rules and buffs. A set-up is
 * entered, the units standing in the battle are dealt their rules and buffs, and the wave is then
 * fought to its end, which yields the message with the result and the log. One test compares the
 * logs of equal and unequal seeds. The other feeds each log back into its set-up and expects the
 * same winner.
 */
#include <fmt/format.h>

#include <set>

#include "support/battle/battle_test.h"

namespace test {
namespace {

constexpr double FRAME = 0.1;
constexpr std::array ENEMY_RULES = {"col_1234", "col_4321",     "col_limit_2134", "cross",
                                    "row_same", "random_enemy", "hp_low_enemy"};
constexpr std::array OWN_RULES = {"random_self", "hp_per_low", "hp_per_low_dead", "self", "other"};

/// Ten units whose skills get random rules, and between them a buff of every kind in the tables.
class RandomBattle : public BattleTest {
protected:
    p13::sc_13001 makeSetUp() {
        BattleUnits units;
        std::vector<int> slots{0, 1, 2, 3, 4, 5, 6, 7, 8};
        for (int id = 1; id <= 10; ++id) {
            if (id % 5 == 1) _dice.shuffle(slots);
            const int slot = slots[id % 5];
            const auto more = fmt::format(
                "line: {} column: {} cur_hp: 3000 cur_fury: 20 skill_list {{ skill_id: 10000201 }} "
                "attr {{ hp: 3000 patk: {} matk: 900 pdef: 200 speed: {} cri: 30 block: 30 }}",
                1 + slot / 3, 1 + slot % 3, _dice.between(700, 1300), _dice.between(1, 3));
            units.push_back(id == 1   ? ownPlayer(more)
                            : id <= 5 ? hero(id, 0, 0, more, 601000 + id)
                                      : monster(id, 0, 0, more));
        }
        return battleSetUp(units, "start_round: 1");
    }

    // Has to follow enter(), since it rewrites the skills and buff lists of the units in the
    // battle. The map walks the types by name, so that one seed meets them in one order.
    void dealRulesAndBuffs() {
        std::map<std::string, std::vector<int>> buffsByType;
        for (const auto* row : tables::all<tables::BuffTemplate>()) buffsByType[row->buff_type].push_back(row->buff_id);
        ASSERT_EQ(buffsByType.size(), 25u);

        for (const auto& each : manager().allUnits()) {
            for (const auto& skill : each->vo().skillList) {
                // The die is thrown only for a skill that costs fury; one that costs none keeps to
                // an enemy rule.
                const bool supports = skill->costFury > 0 && _dice.between(0, 1) == 1;
                skill->choiceFun = supports ? pick(OWN_RULES) : pick(ENEMY_RULES);
                skill->targetCount = pick(std::array{1, 2, 3, -3});
                skill->targetCountLimit = skill->targetCount > 0 ? _dice.between(0, 1) : 1;
            }
        }
        for (const auto& [type, ids] : buffsByType) {
            const auto buff = std::make_shared<gm::FightVo::FightUnitBuffVo>(pick(ids));
            // Chances count out of 10000, so a rate trigger fires at least half the time. For an
            // hp trigger, which compares a share of the hp, 5000 lets any hp pass.
            buff->triggerCond = std::max(buff->triggerCond, 5000.0);
            auto& owner = pick(manager().allUnits())->vo();
            (buff->triggerType.starts_with("begin_fight") || buff->triggerType == "be_attack_rate"
                 ? pick(owner.skillList)->buffList
                 : owner.initBuffList)
                .push_back(buff);
        }
    }

    // Seeds after enter(), so that nothing drawn there shifts the fight. The dice are a copy of
    // the battle's generator, and dealing takes no number from the latter.
    p13::cs_13002 fight(const p13::sc_13001& setUp, int seed) {
        enter(setUp);
        _dice = random = pf::Random(seed);
        dealRulesAndBuffs();
        return fightWave(FRAME);
    }

    template <class List>
    typename List::value_type pick(const List& list) {
        // The list must not be empty, as the remainder is taken by its size.
        return list[_dice.next() % list.size()];
    }

    pf::Random _dice;
};

TEST_F(RandomBattle, OneSeedGivesOneBattle) {
    const auto setUp = makeSetUp();
    const auto log = fight(setUp, 7).SerializePartialAsString();
    // Compared as a bool, so that a mismatch does not print two binary logs.
    EXPECT_TRUE(fight(setUp, 7).SerializePartialAsString() == log);
    EXPECT_FALSE(fight(setUp, 8).SerializePartialAsString() == log);
}

TEST_F(RandomBattle, EachEndsAndItsLogReplaysToTheSameWinner) {
    std::set<int> results;
    std::set<std::string> firedTypes;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        auto setUp = makeSetUp();
        const auto computed = fight(setUp, seed);
        results.insert(computed.result());
        for (const auto& round : computed.round_info()) {
            for (const auto& action : round.action_list()) {
                for (const auto& detail : action.detail_list()) {
                    // Lower actions hold other figures in para1, such as a skill's id, which name
                    // no buff row.
                    if (detail.action() < gm::Fight::Config::LOG_ACTION_FIGHT_BUFF) continue;
                    firedTypes.insert(tables::get(&tables::BuffTemplate::buff_id, detail.para1()).buff_type);
                }
            }
        }

        *setUp.mutable_round_info() = computed.round_info();
        // The replay is neither dealt the rules and buffs again nor seeded again here, so the
        // winner has to come from the log.
        enter(setUp);
        EXPECT_EQ(fightWave(FRAME).result(), computed.result());
    }
    // Twelve seeds have to show both outcomes and fire all the kinds. A change in the order of the
    // draws can upset this although each rule still holds.
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(firedTypes.size(), 25u);
}

}  // namespace
}  // namespace test
