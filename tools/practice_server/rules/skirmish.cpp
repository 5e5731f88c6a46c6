/*
 * Fights a battle round by round and writes the log that the client replays. The constructor takes
 * the player's own side, `bringWave` adds the enemies and fixes the acting order, and `playRound`
 * lets each living fighter pick a skill, pick targets and act. Health, fury and cooldowns live in
 * `_fighters`, and each action changes them before the next fighter chooses. A wave has to be
 * brought before the first round, since the constructor neither adds enemies nor sorts.
 */
#include "practice_server/rules/skirmish.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/battle_codes.h"
#include "tables/t_skill_template_table.h"

namespace practice {
namespace {

using namespace BattleCodes;

constexpr int FURY_BUFF = 110001;
constexpr int FURY_OF_BUFF = 6;
constexpr int CRIT_FLAG = 4;

// Decides by the name of the targeting rule whether a skill is aimed at the other side. Combined
// skills and those that are not active are left out, so `pickSkill` never chooses them.
bool strikesEnemies(const tables::SkillTemplate& skill) {
    const std::string& rule = skill.target_choose_fun;
    return skill.type == "active_skill" && skill.is_combine == 0 &&
           (rule.starts_with("col_") || rule.ends_with("_enemy") || rule == "cross" || rule == "row_same");
}

p13::LogDetail& addDetail(p13::LogAction& log, int action, const p13::BattleUnit& unit, int para1) {
    auto& detail = *log.add_detail_list();
    detail.set_action(action);
    detail.set_id(unit.id());
    detail.set_para1(para1);
    return detail;
}

}  // namespace

Skirmish::Skirmish(World& world, const Team& own, int leaderId) : _world(&world), _leaderId(leaderId) {
    for (const auto& unit : own) _fighters.push_back({unit});
}

void Skirmish::bringWave(const Team& enemies) {
    // Only the enemies are replaced; the player's side keeps its wounds, fury and cooldowns from
    // one wave to the next.
    std::erase_if(_fighters, [](const Fighter& each) { return each.unit.camp() == ENEMY_CAMP; });
    for (const auto& unit : enemies) _fighters.push_back({unit});

    // The client's own acting order: in a replay, whoever it sees passed over loses the turn.
    const auto key = [this](const p13::BattleUnit& unit) {
        // Tuples compare from left to right and false sorts before true, so the leader goes first
        // whatever his speed. The minus puts faster units ahead: a leader with speed 90 acts
        // before an enemy with 200, who acts before one with 150. Camp, line and column settle
        // ties.
        return std::tuple(unit.id() != _leaderId, -unit.attr().speed(), unit.camp(), unit.line(), unit.column());
    };
    std::stable_sort(_fighters.begin(), _fighters.end(), [&](auto& a, auto& b) { return key(a.unit) < key(b.unit); });
}

bool Skirmish::isDown(int camp) const {
    return std::none_of(_fighters.begin(), _fighters.end(),
                        [camp](const Fighter& each) { return each.unit.camp() == camp && each.unit.cur_hp() > 0; });
}

p13::LogRound Skirmish::playRound(int round, const p13::SyncSkill& choice) {
    p13::LogRound log;
    log.set_round(round);
    for (Fighter& fighter : _fighters) {
        // Tested anew for each fighter, because an action earlier in the same round may have
        // felled him or ended the fight.
        if (isDecided() || fighter.unit.cur_hp() <= 0) continue;
        // The player's choice applies to the leader alone; everyone else gets an empty one and so
        // picks automatically.
        const p13::SyncSkill& own = fighter.unit.id() == _leaderId ? choice : p13::SyncSkill::default_instance();
        const SkillRow* skill = pickSkill(fighter, round, own.skill_id());
        if (!skill) continue;
        // Used in round 3 with a cooldown of 2, a skill is ready again in round 5 and misses just
        // round 4.
        fighter.readyInRound[skill->id] = round + skill->cold_down_round;
        act(fighter, *skill, pickTargets(fighter, *skill, own), *log.add_action_list());
    }
    return log;
}

// The chosen skill wins if it is ready, affordable and aimed at enemies; otherwise the choice is
// passed over and the costliest usable skill is taken, the earlier in the list on a tie. Null
// means that the fighter has no usable skill and loses the turn.
const Skirmish::SkillRow* Skirmish::pickSkill(Fighter& fighter, int round, int chosenId) {
    const SkillRow* best = nullptr;
    for (const auto& entry : fighter.unit.skill_list()) {
        const SkillRow& skill = _world->data.get(&SkillRow::id, entry.skill_id());
        // A skill not used so far gets a 0 entry from the lookup and therefore counts as ready.
        const bool isReady = skill.cost_fury <= fighter.unit.cur_fury() && fighter.readyInRound[skill.id] <= round;
        if (!isReady || !strikesEnemies(skill)) continue;
        if (skill.id == chosenId) return &skill;
        if (!best || skill.cost_fury > best->cost_fury) best = &skill;
    }
    return best;
}

// The pointers lead into `_fighters` and hold only until that vector is changed or sorted again,
// so they must not outlive the action.
std::vector<Skirmish::Fighter*> Skirmish::pickTargets(const Fighter& fighter, const SkillRow& skill,
                                                      const p13::SyncSkill& choice) {
    std::vector<Fighter*> targets;
    for (Fighter& each : _fighters) {
        if (each.unit.camp() != fighter.unit.camp() && each.unit.cur_hp() > 0) targets.push_back(&each);
    }
    const auto key = [&](const Fighter* target) {
        const auto isThis = [&](const auto& chosen) { return chosen.value() == target->unit.id(); };
        // Targets the player chose give false and sort first, then those in lower columns.
        return std::pair(std::none_of(choice.target_id().begin(), choice.target_id().end(), isThis),
                         target->unit.column());
    };
    // The shuffle has to precede the stable sort: targets with equal keys keep their shuffled
    // order, so chance decides between them.
    _world->random.shuffle(targets);
    std::stable_sort(targets.begin(), targets.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    // The count's sign is ignored and 0 is raised to 1: -3 asks for three targets, and with two
    // enemies alive two are hit.
    targets.resize(std::min<size_t>(targets.size(), std::max(std::abs(skill.target_count), 1)));
    return targets;
}

void Skirmish::act(Fighter& fighter, const SkillRow& skill, const std::vector<Fighter*>& targets, p13::LogAction& log) {
    auto& attacker = fighter.unit;
    addDetail(log, LOG_ACTION_USESKILL, attacker, skill.id);
    // The cost is paid before the buff refunds any fury. With 12 fury, a cost of 10 and the buff,
    // the attacker ends on 12 - 10 + 6 = 8, or on his total if that is lower.
    attacker.set_cur_fury(attacker.cur_fury() - skill.cost_fury);
    if (std::count(skill.gen_buff_id.begin(), skill.gen_buff_id.end(), FURY_BUFF) > 0) {
        addDetail(log, LOG_ACTION_FIGHT_BUFF, attacker, FURY_BUFF).set_para2(attacker.id());
        attacker.set_cur_fury(std::min(attacker.cur_fury() + FURY_OF_BUFF, attacker.total_fury()));
    }

    const bool isPhysical = skill.attack_type == ATK_TYPE_ATT;
    for (Fighter* target : targets) {
        auto& victim = target->unit;
        const double base = hitDamage(isPhysical ? attacker.attr().patk() : attacker.attr().matk(),
                                      isPhysical ? victim.attr().pdef() : victim.attr().mdef(), skill.param_percent,
                                      skill.param_base, _world->random.between(10000, 10300));
        const bool isCritical =
            _world->random.between(1, 10000) <
            criticalChance(attacker.attr().cri(), victim.lvl(), victim.attr().re_cri(), attacker.lvl());
        // The same whole number is taken from the health and written to the log, so the replay and
        // the fight agree. Health is not stopped at 0, so a fallen unit may hold a negative value.
        const int damage = loggedDamage(isCritical ? base * 1.5 : base);
        victim.set_cur_hp(victim.cur_hp() - damage);
        auto& hit = addDetail(log, LOG_ACTION_BEATTACK, victim, -damage);
        hit.set_para2(victim.cur_hp());
        hit.set_para3(isCritical ? CRIT_FLAG : 0);
    }
}

}  // namespace practice
