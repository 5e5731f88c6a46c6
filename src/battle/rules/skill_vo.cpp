/*
 * Turns rows of the buff and skill tables into the records that a battle works with. The
 * constructors that take an id look up the row and delegate to those that take a row, and a skill
 * builds its own buff records from the ids its row lists.
 */
#include "battle/rules/skill_vo.h"

#include "battle/rules/fight_config.h"
#include "tables/t_buff_template_table.h"
#include "tables/t_combine_skill_table.h"
#include "tables/t_skill_template_table.h"

namespace gm::FightVo {

using namespace Fight::Config;

FightUnitBuffVo::FightUnitBuffVo(int buffId) : FightUnitBuffVo(tables::get(&tables::BuffTemplate::buff_id, buffId)) {}

// A target of BUFF_TARGET_ALL sets both enable flags, and a value that matches none of the three
// constants sets neither. `value` is bound to the row's cell, not copied.
FightUnitBuffVo::FightUnitBuffVo(const tables::BuffTemplate& row)
    : id(row.buff_id),
      templateId(row.template_id),
      replaceIds(row.replace_buff),
      name(row.buff_name),
      type(row.buff_type),
      isAddBuff(row.buff_style == 1),
      triggerType(row.trigger_type),
      triggerCond(row.trigger_cond),
      triggerCondState(row.trigger_cond_state),
      race(row.race),
      value(row.buff_value),
      effect(row.buff_effect),
      enableToFighter(row.target == BUFF_TARGET_FIGHTER || row.target == BUFF_TARGET_ALL),
      enableToBeAttacker(row.target == BUFF_TARGET_BE_ATTACKER || row.target == BUFF_TARGET_ALL),
      maxRound(row.buff_last_rounds) {}

FightUnitSkillVo::FightUnitSkillVo(int skillId, int skillIndex)
    : FightUnitSkillVo(tables::get(&tables::SkillTemplate::id, skillId), skillIndex) {}

FightUnitSkillVo::FightUnitSkillVo(const tables::SkillTemplate& row, int skillIndex) : id(row.id), index(skillIndex) {
    templateId = row.template_id;
    name = row.name;
    scriptId = row.effect_script_id;
    choiceFun = row.target_choose_fun;
    targetCount = row.target_count;
    // A row without a limit falls back to its target count, so the fewest targets then equal the
    // count.
    targetCountLimit = row.target_count_limit.value_or(row.target_count);
    attackType = row.attack_type;
    paramPercent = row.param_percent;
    paramBase = row.param_base;
    costFury = row.cost_fury;
    iconID = row.icon;
    iconType = row.icon_type;
    isPassive = row.type == "passive_skill" || row.type == "god_skill";
    cdCount = row.cold_down_round;
    reqSkill = row.req_skill;
    isUnion = row.is_combine == 1;
    // Each skill gets fresh buff objects, so hasCallEnterScene set on one skill's buff does not
    // show on another's. This runs before the early return because plain skills carry buffs too.
    for (const int buffId : row.gen_buff_id) buffList.push_back(std::make_shared<FightUnitBuffVo>(buffId));

    if (!isUnion) return;
    // Integer division drops the last two digits of the id: 120301 looks up 1203. Without a
    // matching row the partner list stays empty.
    if (const auto* combined = tables::find(&tables::CombineSkill::skill_template_id, id / 100)) {
        for (const auto& partner : combined->partner_list) unionFriendIds.push_back(partner.partner_id);
    }
}

}  // namespace gm::FightVo
