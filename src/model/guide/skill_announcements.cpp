/*
 * Looks up the function-open rows of the player's exact level and checks each row's cached flag,
 * so a skill counts as waiting only while its row has no flag.
 */
#include "model/guide/skill_announcements.h"

#include "framework/cache_manager.h"
#include "model/core/util.h"
#include "model/guide/fight_guide_config.h"
#include "tables/t_function_open_table.h"

namespace gm::FightGuide {

bool isAnnounced(int functionId) {
    const auto key = newSkillOpenTag(functionId);
    return key && fw::CacheManager::getInstance().getData(*key);
}

bool awaitsAnnouncement(int skillTemplateId) {
    const int level = Util::getCharacterLevel();
    if (level > CHECK_GUIDE_LVL) return false;
    for (const auto* row : tables::where(&tables::FunctionOpen::cfg_open_level, level)) {
        // One row outside functions 1 to 5 ends the whole search with false, even if a later row
        // names the skill.
        if (!newSkillOpenTag(row->cfg_function_id)) return false;
        if (row->cfg_skill_template_id == skillTemplateId && !isAnnounced(row->cfg_function_id)) return true;
    }
    return false;
}

}  // namespace gm::FightGuide
