/*
 * Loads the abyss floors and their levels from the config tables into one map keyed by chapter id,
 * and answers lookups from it. A level is stored inside its floor, so a level id is resolved by
 * searching the floors, and the level queries build on that search. Run counters go into the same
 * records, so loading has to come first: until then, lookups find nothing and give their
 * fallbacks.
 */
#include "model/hero_road/hero_road_data_proxy.h"

#include "model/core/util.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_hero_road_table.h"

namespace gm {
namespace {

using Dungeons::HeroRoadChapterVO;
using Dungeons::HeroRoadVO;

constexpr int FIRST_FLOOR = 1001;
constexpr int TEAM_POWER_CONDITION = 2;

// The first condition of the kind wins: for two of one kind with values 30 and 40 the answer is
// 30. An empty list, or one without the kind, gives 1.
int requirement(const std::vector<tables::Condition>& conditions, int kind) {
    for (const tables::Condition& condition : conditions) {
        if (condition.kind == kind) return condition.value;
    }
    return 1;
}

int entryLevelOf(const HeroRoadChapterVO* floor) {
    return floor ? requirement(floor->conditions, Dungeons::CHAPTER_CONDITION::LEVEL) : 1;
}

}  // namespace

HeroRoadDataProxy::HeroRoadDataProxy() : DataProxy("HeroRoadDataProxy") {}

void HeroRoadDataProxy::initWithConfigTables() {
    for (const auto* row : tables::where(&tables::ChapterTemplate::chapter_type, Dungeons::DUNGEON_TYPE::DARK_ABYSS)) {
        HeroRoadChapterVO& floor = _heroChapters.try_emplace(row->chapter_id, *row).first->second;
        for (const int levelId : row->dup_list) {
            const auto* level = tables::find(&tables::HeroRoad::id, levelId);
            if (!level) continue;
            // The initialiser names only table columns, so dailyTimes and progress start at 0, and
            // loading again would reset them.
            floor.levels[levelId] = {level->id,   level->name,       level->diffculty_type, level->open_condition,
                                     level->drop, level->drop_scale, level->map_list};
        }
    }
}

std::vector<int> HeroRoadDataProxy::heroChaptersKeyTable() const {
    std::vector<int> ids;
    for (const auto& entry : _heroChapters) ids.push_back(entry.first);
    return ids;
}

HeroRoadChapterVO* HeroRoadDataProxy::getChapterWithUID(int chapterId) {
    const auto found = _heroChapters.find(chapterId);
    return found == _heroChapters.end() ? nullptr : &found->second;
}

HeroRoadChapterVO* HeroRoadDataProxy::getChapterWithLevelUID(int levelId) {
    // Floors are tried in ascending chapter id, so a level listed on two floors resolves to the
    // lower one. The pointer leads into the map itself, so changes made through it are kept.
    for (auto& [id, floor] : _heroChapters) {
        if (floor.levels.contains(levelId)) return &floor;
    }
    return nullptr;
}

std::optional<int> HeroRoadDataProxy::getChapterUIDWithLevelUID(int levelId) {
    const HeroRoadChapterVO* floor = getChapterWithLevelUID(levelId);
    return floor ? std::optional(floor->uid) : std::nullopt;
}

HeroRoadVO* HeroRoadDataProxy::getLevelWithDupId(int levelId) {
    HeroRoadChapterVO* floor = getChapterWithLevelUID(levelId);
    return floor ? floor->findLevel(levelId) : nullptr;
}

void HeroRoadDataProxy::updateLevelInfo(int levelId, int dailyTimes, int progress) {
    HeroRoadVO* level = getLevelWithDupId(levelId);
    if (!level) return;
    level->dailyTimes = dailyTimes;
    level->progress = progress;
}

int HeroRoadDataProxy::getLatestUnlockUID() const {
    int latest = FIRST_FLOOR;
    int bestIndex = 0;
    for (const auto& [id, floor] : _heroChapters) {
        // A floor that names no condition is not open.
        const bool isOpen = !floor.conditions.empty() && floor.conditions.front().value <= Util::getCharacterLevel();
        // The greatest index wins, whatever the chapter id. With open floors of index 1 and 2 and
        // a closed one of index 3, the id of index 2 is returned.
        if (!isOpen || floor.index <= bestIndex) continue;
        latest = id;
        bestIndex = floor.index;
    }
    return latest;
}

std::optional<int> HeroRoadDataProxy::getDefaultLevelWithChapterUID(int chapterId) {
    const HeroRoadChapterVO* floor = getChapterWithUID(chapterId);
    // A floor can be without levels, because ids with no row in the level table are skipped on
    // loading.
    if (!floor || floor->levels.empty()) return std::nullopt;
    return floor->levels.begin()->first;
}

int HeroRoadDataProxy::getNeedLevelByDupId(int levelId) {
    return entryLevelOf(getChapterWithLevelUID(levelId));
}

int HeroRoadDataProxy::getNeedLevelByUid(int chapterId) {
    return entryLevelOf(getChapterWithUID(chapterId));
}

int HeroRoadDataProxy::getNeedEstimateByDupId(int levelId) {
    const HeroRoadVO* level = getLevelWithDupId(levelId);
    return level ? requirement(level->openCondition, TEAM_POWER_CONDITION) : 1;
}

int HeroRoadDataProxy::checkCurrDupType() {
    // While currDupId matches no loaded level, the answer is NONE.
    const HeroRoadVO* level = getLevelWithDupId(currDupId);
    return level ? level->diffcultyType : DIFFCULTY_TYPE::NONE;
}

}  // namespace gm
