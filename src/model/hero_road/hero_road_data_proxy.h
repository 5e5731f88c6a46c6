// The model of the dark abyss, where a team plays a level of one floor as a chain of five combats.
#pragma once

#include "framework/data_proxy.h"
#include "model/dungeons/records.h"

namespace gm::Dungeons {

struct HeroRoadVO {
    int uid = 0;
    std::string name{};
    int diffcultyType = 0;
    std::vector<tables::Condition> openCondition{};
    int drop = 0;
    std::vector<std::vector<int>> dropScale{};
    std::vector<int> mapList{};

    int dailyTimes = 0;  ///< rewarded runs left today
    int progress = 0;    ///< the combat that the run has reached; 0 before the first
};

using HeroRoadChapterVO = Chapter<HeroRoadVO>;

}  // namespace gm::Dungeons

namespace gm {

class HeroRoadDataProxy : public fw::DataProxy {
public:
    struct DIFFCULTY_TYPE {
        static constexpr int NONE = 0;
        static constexpr int GENERAL = 1;
        static constexpr int ELITE = 2;
    };
    static constexpr int LAST_COMBAT_INDEX = 5;

    struct Combat {
        int combat_id = 0;  ///< 0 when there is none to play
        int index = 0;      ///< within the run, from 1
    };

    HeroRoadDataProxy();
    void initialize() override { initWithConfigTables(); }

    // The player's settings. Every message that carries one announces it, changed or not.
    fw::Property<int> aotuFight;  ///< 1: the leader goes on to the next combat and run unasked
    fw::Property<int> freeze;     ///< 1: the bonus points are frozen
    fw::Property<int> expPoint;   ///< bonus-experience points left
    int awardTimes = 0;           ///< left this week

    // The current run.
    int currDupId = 0;
    Combat currCombat;

    /// The floors' chapter ids in ascending order.
    std::vector<int> heroChaptersKeyTable() const;
    Dungeons::HeroRoadChapterVO* getChapterWithUID(int chapterId);
    Dungeons::HeroRoadChapterVO* getChapterWithLevelUID(int levelId);
    std::optional<int> getChapterUIDWithLevelUID(int levelId);
    Dungeons::HeroRoadVO* getLevelWithDupId(int levelId);
    void updateLevelInfo(int levelId, int dailyTimes, int progress);

    /// The highest floor that the player's level opens, or else the first.
    int getLatestUnlockUID() const;
    std::optional<int> getDefaultLevelWithChapterUID(int chapterId);
    /// The entry level and the team power; 1 where there is no such condition.
    int getNeedLevelByDupId(int levelId);
    int getNeedLevelByUid(int chapterId);
    int getNeedEstimateByDupId(int levelId);
    /// The DIFFCULTY_TYPE of the current run.
    int checkCurrDupType();

private:
    void initWithConfigTables();

    std::map<int, Dungeons::HeroRoadChapterVO> _heroChapters;
};

}  // namespace gm
