/*
 * Turns the number of a battle's round into at most one guide or announcement. Each due round
 * passes the checks on battle type and level, then is looked up in a fixed table by combat and
 * round. What opens is marked in the cache, which keeps it from opening again. A skill-bar guide
 * whose skill isn't ready is remembered in `_waiting` and tried again in later rounds that have no
 * entry of their own.
 */
#include "screens/guide/fight_guide_manager.h"

#include <array>
#include <variant>

#include "battle/flow/fight_manager.h"
#include "battle/rules/battle_story.h"
#include "battle/rules/fight_config.h"
#include "battle/rules/scene_vo.h"
#include "framework/cache_manager.h"
#include "model/battle/battle_routes.h"
#include "model/core/route.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/guide/fight_guide_config.h"
#include "model/guide/guide_routes.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/battle/skill_bar/skill_bar_view.h"
#include "screens/battle/skill_bar/skill_button.h"
#include "story/world_story_manager.h"
#include "tables/t_guide_table.h"

namespace gm {
namespace {

using namespace FightGuide;

constexpr int FIRST_SKILL_LV = 1;

struct Announcement {
    int functionId;
};
struct SkillBarGuide {
    int guideId;
};

/// What opens in a guided combat at a round.
struct Moment {
    int combatId;
    int round;
    std::variant<Announcement, SkillBarGuide> opens;
};

constexpr int ID_1 = FIGHT_GUIDE_COMBAT_ID_1;
constexpr int ID_2 = FIGHT_GUIDE_COMBAT_ID_2;
constexpr int ID_3 = FIGHT_GUIDE_COMBAT_ID_3;
// The search takes the first match, so a combat and round should appear here only once.
constexpr std::array MOMENTS = {
    Moment{ID_1, 1, Announcement{1}},
    Moment{ID_1, 2, SkillBarGuide{20010}},
    Moment{ID_2, 1, SkillBarGuide{20001}},
    Moment{ID_2, 2, Announcement{2}},
    Moment{ID_2, 3, SkillBarGuide{20005}},
    Moment{ID_3, 1, SkillBarGuide{20001}},
    Moment{ID_3, 2, Announcement{3}},
    Moment{ID_3, 3, SkillBarGuide{20005}},
    Moment{FIGHT_GUIDE_COMBAT_ID_4, 1, SkillBarGuide{20006}},
    Moment{FIGHT_GUIDE_COMBAT_ID_5, 1, SkillBarGuide{20007}},
};

// Combat 7 in round 2 gives "GuideFightSkillBarView7@2". A changed format would make guides
// already shown count as new.
std::string skillBarKey(int combatId, int round) {
    return "GuideFightSkillBarView" + std::to_string(combatId) + "@" + std::to_string(round);
}

const Moment* momentOf(int combatId, int round, int level) {
    for (const Moment& moment : MOMENTS) {
        if (moment.combatId != combatId || moment.round != round) continue;
        // Only the first combat depends on the level: at level 2 none of its entries apply.
        if (combatId == FIGHT_GUIDE_COMBAT_ID_1 && level != FIRST_SKILL_LV) return nullptr;
        return &moment;
    }
    return nullptr;
}

/// The skill that a guide's first step marks on the skill bar can be used now, or it marks no skill. A guide that
/// tells the player to use a skill waits for the round in which the skill is ready, and while the bar plays by
/// itself, since it would hold a battle that the player left to it.
bool marksReadySkill(int guideId) {
    // Only step 1 is looked at; later steps don't delay the guide.
    const auto* step = tables::find(&tables::Guide::cfg_guide_id, guideId, &tables::Guide::cfg_step_id, 1);
    if (!step || step->cfg_view_name != FIGHT_SKILL_BAR_VIEW_NAME) return true;
    if (!step->cfg_guide_index.isNumber() || step->cfg_guide_index.integer() != 1) return true;
    auto* bar = dynamic_cast<Fight::FightSkillBarView*>(findView(FIGHT_SKILL_BAR_VIEW_NAME));
    if (bar && bar->isAutoFight()) return false;
    const auto* button = bar ? bar->getSkillButtonByIndex(std::atoi(step->cfg_guide_target_desc.c_str())) : nullptr;
    // A missing bar or button counts as not ready, so the guide waits instead of opening with
    // nothing to point at.
    return button && !button->skillIcon().iconGray();
}

}  // namespace

void FightGuideViewManager::initialize() {
    bind(FightManager::getInstance().guideDue, &FightGuideViewManager::showFightGuide, fw::CallNow::No);
}

void FightGuideViewManager::showFightGuide(int curRound) {
    const FightManager& battle = FightManager::getInstance();
    // `hasVo` must come first, since `vo()` is read right after it and again in
    // `showSkillPopGuide`.
    if (!battle.hasVo() || battle.vo().sceneType != Fight::Config::SCENE_TYPE_NORMAL_BATTLE) return;
    if (Util::getCharacterLevel() >= CHECK_GUIDE_LVL) return;
    showSkillPopGuide(curRound);
}

void FightGuideViewManager::showSkillPopGuide(int round) {
    FightManager& battle = FightManager::getInstance();
    const auto& story = battle.plugStory();
    // Leaving before `_waiting` is touched keeps a waiting guide for a later round.
    if ((story && story->lock()) || battle.fightGuideLock() || battle.inReplayMode()) return;

    const int level = Util::getCharacterLevel();
    const int combatId = battle.vo().id;
    // The same combat fought again has the same id, so round 1 also clears what an earlier battle
    // left waiting.
    if (round <= 1 || (_waiting && _waiting->combatId != combatId)) _waiting.reset();
    const Moment* moment = momentOf(combatId, round, level);
    // The round's own entry goes first. In the second combat, a guide waiting since round 1 lets
    // rounds 2 and 3 show theirs and gets its next try in round 4, unless round 3's guide has to
    // wait too and takes the single slot. The slot is emptied here and filled again below if the
    // skill still isn't ready.
    if (!moment && _waiting) moment = momentOf(combatId, std::exchange(_waiting, {})->round, level);
    if (!moment) return;
    const int stage = WorldStoryManager::getInstance().curDupId();
    if (fw::getDataProxy<Dungeons::DungeonsDataProxy>().isLevelPassedWithUID(stage)) return;

    auto& cache = fw::CacheManager::getInstance();
    if (const auto* announcement = std::get_if<Announcement>(&moment->opens)) {
        const auto key = newSkillOpenTag(announcement->functionId);
        if (!key || cache.getData(*key)) return;
        // Only the presence of a value is tested, so "." serves as the mark.
        cache.setData(*key, ".");
        NEW_SKILL_OPEN_VIEW.open({.level = level, .functionId = announcement->functionId});
        return;
    }
    const std::string key = skillBarKey(moment->combatId, moment->round);
    const int guideId = std::get<SkillBarGuide>(moment->opens).guideId;
    // Tested before readiness, so that a guide already shown is never put in the waiting slot.
    if (cache.getData(key)) return;
    if (!marksReadySkill(guideId)) {
        // Keeps the entry's own round, not the current one: the later lookup and the cache key
        // both depend on it. Nothing is marked as shown yet.
        _waiting = Waiting{moment->combatId, moment->round};
        return;
    }
    cache.setData(key, ".");
    GUIDE_SKILL_BAR_VIEW.open({.guideIDList = {guideId}});
}

// Opens at once, without the checks on round, level and cache used above.
void FightGuideViewManager::showSlideGuide() {
    GUIDE_SLIDE_VIEW.open();
}

}  // namespace gm
