/*
 * Builds the chapter and stage records from table rows and clears a stage's sweep. The
 * constructors copy the static columns, while progress, counters and sweep fields keep the
 * defaults of their declarations until other code changes them.
 */
#include "model/dungeons/records.h"

#include "tables/t_chapter_template_table.h"
#include "tables/t_duplicate_template_table.h"

namespace gm::Dungeons {
namespace {

// A dungeon type outside these four has no sweep time, which readers must allow for; timeToNextRun
// counts it as 0 seconds.
std::optional<double> sweepTimeOf(int dungeonType) {
    switch (dungeonType) {
        case DUNGEON_TYPE::DARK_ABYSS: return 0.01;
        case DUNGEON_TYPE::CAMPAIGN: return 0.1;
        case DUNGEON_TYPE::ALLIANCE: return 200;
        case DUNGEON_TYPE::BURNING_CRUSADE: return 400;
        default: return std::nullopt;
    }
}

}  // namespace

LevelVO::LevelVO(const tables::DuplicateTemplate& row)
    : uid(row.id),
      name(row.name),
      chapterType(row.dup_type),
      passedAward(row.pass_award),
      openCondition(row.open_condition),
      fullScoreAward(row.super_award),
      monster(row.monster_id),
      monsterScaleFactor(row.scale_factor),
      dailyTimes(row.daily_times),
      sweepTime(sweepTimeOf(row.dup_type)) {}

// Touches the sweep fields only, so progress and today's counters survive. The requested count
// becomes 0 rather than empty, and readers treat both as no request.
void LevelVO::resetSweepInfo() {
    sweeping = false;
    sweepTotalCnt = 0;
    sweepLeftCnt = 0;
    requestSweepCount = 0;
    timestamp = 0;
}

ChapterInfo::ChapterInfo(const tables::ChapterTemplate& row)
    : uid(row.chapter_id),
      name(row.chapter_name),
      type(row.chapter_type),
      icon(row.icon),
      conditions(row.open_condition),
      passedAward(row.pass_award),
      fullScoreAward(row.super_award),
      mapPosX(row.map_posX),
      mapPosY(row.map_posY),
      bgId(row.chapter_bg_id),
      index(row.chapter_index),
      enterLevel(row.enter_level),
      levelCount(static_cast<int>(row.dup_list.size())) {}

}  // namespace gm::Dungeons
