// A battle that stands still in its first round, on which the rules can be tried by hand.
#pragma once

#include "battle/rules/battle_log.h"
#include "battle/rules/battle_plays.h"
#include "battle/rules/buff_base.h"
#include "battle/rules/buff_manager.h"
#include "battle/rules/fight_caculate.h"
#include "battle/timeline/fight_handle.h"
#include "support/battle/battle_test.h"

namespace test {

using namespace gm::Fight::Config;
using Hit = gm::FightVo::FightCaculateVo;

class RulesTest : public BattleTest {
protected:
    /// The units' first skills lose their buffs, so that only the test's own draw random numbers.
    void stand(const BattleUnits& units, const std::string& more = {}) {
        enter(units, more);
        manager().fightGuideLock = true;
        for (const auto& each : manager().allUnits()) skillOf(each->vo().id).buffList.clear();
        nextRound();
        manager().plugLog();
    }

    /// The player 1 and the hero 2 against the monsters 11 and 12.
    void standSmall() { stand({ownPlayer(), hero(2, 1, 1), monster(11, 2, 1), monster(12, 1, 1)}); }

    gm::UnitPtr held(int id) { return unit(id).shared_from_this(); }
    gm::FightVo::FightUnitSkillVo& skillOf(int id) { return *unit(id).vo().skillList.front(); }
    gm::FightVo::FightUnitBaseAttrVo& attrOf(int id) { return unit(id).vo().baseAttr; }
    void nextRound() { battle().setCurRound(battle().curRound() + 1); }

    gm::BuffPtr cast(int owner, int effector, const gm::BuffVoPtr& buff) {
        return gm::FightBuffer::BuffManager::applyBuff(unit(owner), unit(effector), buff);
    }
    gm::BuffPtr put(int id, std::string_view type, std::string_view values = "[]") {
        return cast(id, id, buffVo(type, values));
    }

    /// Calculates an attack. If no buff draws before it, the first target's base damage has the factor 10000.
    gm::FightData::SkillUse calculate(int attacker, const std::vector<int>& targets) {
        std::uint64_t seed = 1;
        while (pf::Random(seed).between(10000, 10300) != 10000) ++seed;
        random = pf::Random(seed);

        gm::FightData::SkillUse use{.fightUnit = held(attacker), .skillVo = unit(attacker).vo().skillList.front()};
        for (const int id : targets) use.beAttackUnitList.push_back(held(id));
        gm::FightCaculate::caculate(use);
        return use;
    }

    /// Calculates the attack and lands its hits.
    Hit strike(int attacker, const std::vector<int>& targets) {
        const auto use = calculate(attacker, targets);
        const auto handle = gm::BattlePlays::getInstance().prepareSkill(use);
        handle->caculateList.insert(use.caculateList.begin(), use.caculateList.end());
        for (const auto& target : use.beAttackUnitList) target->beAttack(*handle);
        return *use.resultOf(unit(targets.front()));
    }

    const p13::LogAction& lastAction() {
        return *manager().plugLog().msg()->round_info().rbegin()->action_list().rbegin();
    }
    std::vector<std::string> lastDetails() {
        std::vector<std::string> lines;
        for (const auto& detail : lastAction().detail_list()) lines.push_back(detail.ShortDebugString());
        return lines;
    }

    static std::vector<int> idsOf(const gm::Units& units) {
        std::vector<int> ids;
        for (const auto& each : units) ids.push_back(each->vo().id);
        return ids;
    }
};

}  // namespace test
