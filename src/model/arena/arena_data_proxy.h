// The player's standing in the arena, whether a challenge is possible now, and the scheme of cup grades.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data_proxy.h"

namespace gm::Arena {

/// The cache key that holds "true" while a pushed challenge record has not been looked at.
inline constexpr char NEW_RECORD_KEY[] = "newDefiantRecode";

/// A band of cups. Grades rise from 1 to the throne; within one, `lvl` goes from 3 up to 1.
struct Grade {
    static constexpr int THRONE = 6;

    int grade = 0;
    int lvl = 0;

    bool operator==(const Grade&) const = default;
};

/// The confirmations that the player asked not to see again until the game restarts.
struct ArenaRemindOnce {
    bool refreshEnemy = false;
    bool encourage = false;
};

class ArenaDataProxy : public fw::DataProxy {
public:
    ArenaDataProxy();
    void initialize() override;

    fw::Property<int> score;
    /// The bands whose reward waits: ids of `t_arena_table`.
    fw::Property<std::vector<int>> rewardList;
    fw::Property<bool> canChallenge;
    int arenaBuyFightCount = 0;
    int leftTimes = 0;
    /// What the screen shows until it has played the last battle's change, and the latest count.
    std::optional<int> oldArenaScore;
    std::optional<int> newArenaScore;
    ArenaRemindOnce remindOnce;

    /// `time` is that of the last challenge.
    void updateChallageCD(int challageCnt, std::int64_t time);
    /// The seconds of cool-down left; -1 when the VIP level waives it.
    std::int64_t getCountDownTime(std::int64_t time) const;
    void clearCountDownTimer() { _countDown.invalidate(); }

    static Grade getGradeIdxByCupCount(int cupCount);
    /// The range of that count's band: "600-900", or "175000+".
    static std::string getGradeCounts(int cupCount);
    static std::string getGradePicPathByIdx(int grade);
    static std::string getGradeLvlPicPathByIdx(int lvl);
    static std::string getGradeName(int grade, int lvl);
    static Grade getNextGradeByCurrGrade(Grade current);
    static int getMinScoreByGradeData(Grade band);

private:
    fw::Timer _countDown;
};

}  // namespace gm::Arena
