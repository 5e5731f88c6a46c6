// Chapters and their stages: built once from the tables, then changed in place as the server reports.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/id64.h"
#include "tables/tuples/condition.h"
#include "tables/tuples/star_award.h"

namespace tables {
struct ChapterTemplate;
struct DuplicateTemplate;
}  // namespace tables

namespace gm::Dungeons {

namespace DUNGEON_TYPE {
inline constexpr int DARK_ABYSS = 1;
inline constexpr int CAMPAIGN = 2;
inline constexpr int ALLIANCE = 3;
inline constexpr int BURNING_CRUSADE = 4;
}  // namespace DUNGEON_TYPE

namespace DUNGEON_STATUS {
inline constexpr int OPEN = 1;
inline constexpr int PASS = 2;
inline constexpr int LOCK = 3;
}  // namespace DUNGEON_STATUS

/// Only big stages count toward a chapter's stars, and only they can be fought automatically.
namespace PASS_TYPE {
inline constexpr int NONE = 0;
inline constexpr int LITTLE = 1;
inline constexpr int BIG = 2;
}  // namespace PASS_TYPE

namespace CHAPTER_CONDITION {
inline constexpr int LEVEL = 1;
inline constexpr int CHAPTER_PASSED = 5;
inline constexpr int MAP_OPEN = 6;
}  // namespace CHAPTER_CONDITION

/// One dropped or awarded item.
struct Item {
    int tid = 0;
    int count = 0;
    bool isBound = false;

    bool operator==(const Item&) const = default;
};
using Items = std::vector<Item>;

/// From a message's list of items.
template <class WireItems>
Items itemsFrom(const WireItems& wire) {
    Items items;
    for (const auto& item : wire) {
        items.push_back({static_cast<int>(item.bonustype().low()), item.count(), item.isbind() != 0});
    }
    return items;
}

struct PassInfo {
    int type = 0;
    std::string name{};
    Id64 id{};
    std::string replay_id{};
};

/// One stage of the campaign, the hero alliance or the burning crusade.
struct LevelVO {
    explicit LevelVO(const tables::DuplicateTemplate& row);

    bool isUnlocked() const { return status != DUNGEON_STATUS::LOCK; }
    bool isPassed() const { return status == DUNGEON_STATUS::PASS; }
    void resetSweepInfo();

    int uid;
    std::string name;
    int chapterType;
    std::vector<tables::StarAward> passedAward;  ///< the card flip, by stars earned
    std::vector<tables::Condition> openCondition;
    int fullScoreAward;
    std::string monster;  ///< a head picture
    double monsterScaleFactor;
    int dailyTimes;                   ///< free tries a day
    std::optional<double> sweepTime;  ///< seconds for one run

    // Progress.
    int status = DUNGEON_STATUS::LOCK;
    int rating = 0;
    int currentPhase = -1;
    bool fullScoreAwardReceived = false;
    int roundCount = 0;
    int gotBox = 0;
    std::map<int, PassInfo> passInfoList;  ///< by type

    // Today's counters.
    int count = 0;            ///< entries
    int countUpperLimit = 0;  ///< tries bought
    int resetTimes = 0;

    // The sweep.
    bool sweeping = false;
    int sweepTotalCnt = 0;
    int sweepLeftCnt = 0;
    std::optional<int> requestSweepCount;  ///< runs asked for, until the server answers
    std::int64_t timestamp = -1;           ///< server time of the start
};

struct AwardFlag {
    int index = 0;  ///< position in the chapter's `passedAward`, from 1
    bool pass_award_recved = false;
};

struct TrainHouseInfo {
    std::vector<int> pass_award_list{};
    std::vector<int> evaluate_award_list{};
    int wave_count = 0;
    int times = 0;
    int round = 0;
};

/// A chapter without its stages.
struct ChapterInfo {
    explicit ChapterInfo(const tables::ChapterTemplate& row);

    int uid;
    std::string name;
    int type;
    int icon;
    std::vector<tables::Condition> conditions;
    std::vector<tables::StarAward> passedAward;
    int fullScoreAward;
    int mapPosX;
    int mapPosY;
    int bgId;
    int index;  ///< place in the play order, from 1
    int enterLevel;
    int levelCount;  ///< also counts listed stages that have no row

    int status = DUNGEON_STATUS::LOCK;
    int rating = 0;
    std::vector<AwardFlag> awardList;
    TrainHouseInfo trainHouseInfo;
    std::optional<int> latestUnlockedLevelIdx;  ///< a stage id
};

template <class Level>
struct Chapter : ChapterInfo {
    using ChapterInfo::ChapterInfo;

    /// Null when the chapter has no such stage.
    Level* findLevel(int levelId) {
        const auto found = levels.find(levelId);
        return found == levels.end() ? nullptr : &found->second;
    }
    Level* getLatestUnlockedLevel() { return latestUnlockedLevelIdx ? findLevel(*latestUnlockedLevelIdx) : nullptr; }

    /// The stage ids in ascending order, which is the order of play.
    std::vector<int> levelsKeyTable() const {
        std::vector<int> ids;
        for (const auto& entry : levels) ids.push_back(entry.first);
        return ids;
    }

    std::map<int, Level> levels;
};

using ChapterVO = Chapter<LevelVO>;

}  // namespace gm::Dungeons
