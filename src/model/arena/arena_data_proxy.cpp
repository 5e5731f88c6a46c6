/*
 * Tracks when the player may fight again and translates cup counts into grades, names and
 * pictures. updateChallageCD takes the fights left and a time, and sets canChallenge at once or
 * through a countdown; canChallenge and rewardList together drive the arena's mark on the map. The
 * grade methods share one table of lower bounds, whose index, the band, converts to and from a
 * grade and level.
 */
#include "model/arena/arena_data_proxy.h"

#include <algorithm>
#include <array>

#include "framework/util/lists.h"
#include "model/activity/activity_command.h"
#include "model/core/constants.h"
#include "model/core/feature_links.h"
#include "model/core/map_links.h"
#include "model/core/util.h"
#include "model/vip/vip_data_proxy.h"

namespace gm::Arena {
namespace {

constexpr int COOL_DOWN = 300;
constexpr int VIP_NO_COOL_DOWN = 6;

constexpr int LEVELS = 3;
// Must stay ascending for the binary search: three bands for each of the five named grades, then
// one for the throne.
constexpr std::array LOWER_BOUNDS{0,    300,   600,   900,   1500,  2100,  2800,   5300,
                                  8000, 11000, 26000, 42000, 60000, 95000, 133000, 175000};
constexpr int THRONE_BAND = LOWER_BOUNDS.size() - 1;
constexpr std::array GRADE_NAMES{"铜杯", "银杯", "金杯", "水晶", "大师"};
constexpr std::array LEVEL_NAMES{"一级", "二级", "三级"};

/// An index of LOWER_BOUNDS.
int bandOf(int cupCount) {
    // Starting at the second bound puts everything below 300, negative counts too, in band 0. For
    // 1500 the first greater bound is 2100 at index 5, so the band is 4.
    const auto above = std::upper_bound(LOWER_BOUNDS.begin() + 1, LOWER_BOUNDS.end(), cupCount);
    return static_cast<int>(above - LOWER_BOUNDS.begin()) - 1;
}

std::string pictureNumber(int index, int count) {
    return std::to_string(index >= 1 && index <= count ? index : 1);
}

}  // namespace

ArenaDataProxy::ArenaDataProxy() : DataProxy("Arena.ArenaDataProxy") {}

void ArenaDataProxy::initialize() {
    featureLinks().arenaBuyFightCount = [this] { return arenaBuyFightCount; };
    const auto renewMark = [this] { mapLinks().notices.arena = !rewardList->empty() || canChallenge(); };
    bind(rewardList, renewMark);
    bind(canChallenge, renewMark);
}

void ArenaDataProxy::updateChallageCD(int challageCnt, std::int64_t time) {
    // An old countdown left running could set canChallenge after the count has dropped to 0.
    clearCountDownTimer();
    leftTimes = challageCnt;
    fw::globalCommand<Activity::ActivityCommand>().updateAren(challageCnt);

    const std::int64_t wait = getCountDownTime(time);
    canChallenge = challageCnt != 0 && wait <= 0;
    if (challageCnt == 0 || wait <= 0) return;
    _countDown = every(1, [this, left = wait](const fw::Tick& tick) mutable {
        // With a wait of 2, two ticks count down and the third stops the timer and allows the
        // fight.
        if (left-- > 0) return;
        tick.stop();
        canChallenge = true;
    });
}

std::int64_t ArenaDataProxy::getCountDownTime(std::int64_t time) const {
    const auto& vip = fw::getDataProxy<Vip::VipDataProxy>();
    if (vip.isFunctionOpen(SYSTEM_ID::AREN, VIP_NO_COOL_DOWN, vip.getLevel())) return -1;
    // A `time` 100 seconds ago leaves 200 to wait; 400 seconds ago gives -100, which the caller
    // treats like the -1 above, as no wait.
    return time + COOL_DOWN - Util::getServerTime();
}

Grade ArenaDataProxy::getGradeIdxByCupCount(int cupCount) {
    const int band = bandOf(cupCount);
    // Levels count down as cups rise: band 4 is grade 2, level 2, and band 5 is grade 2, level 1.
    return {band / LEVELS + 1, LEVELS - band % LEVELS};
}

std::string ArenaDataProxy::getGradeCounts(int cupCount) {
    const int band = bandOf(cupCount);
    // 1500 cups read "1500-2100". The top band has no next bound to look up, hence its "+".
    return std::to_string(LOWER_BOUNDS[band]) +
           (band == THRONE_BAND ? "+" : "-" + std::to_string(LOWER_BOUNDS[band + 1]));
}

std::string ArenaDataProxy::getGradePicPathByIdx(int grade) {
    return "ui/cup_img_" + pictureNumber(grade, Grade::THRONE) + ".png";
}

std::string ArenaDataProxy::getGradeLvlPicPathByIdx(int lvl) {
    return "cup_grade_lvl" + pictureNumber(lvl, LEVELS) + ".png";
}

std::string ArenaDataProxy::getGradeName(int grade, int lvl) {
    const auto* gradeName = fw::elementAt(GRADE_NAMES, grade);
    if (!gradeName) return "王座";
    const auto* levelName = fw::elementAt(LEVEL_NAMES, lvl);
    return std::string(*gradeName) + (levelName ? *levelName : " ");
}

Grade ArenaDataProxy::getNextGradeByCurrGrade(Grade current) {
    if (current.lvl == 0) return current;
    if (current.lvl < 0 || current.lvl > LEVELS) return {};
    // Level 1 is the last step of a grade, so grade 2, level 1 leads to grade 3, level 3.
    return current.lvl == 1 ? Grade{current.grade + 1, LEVELS} : Grade{current.grade, current.lvl - 1};
}

int ArenaDataProxy::getMinScoreByGradeData(Grade band) {
    // Reverses getGradeIdxByCupCount: grade 2, level 2 gives index 3 + 3 - 2 = 4, so 1500. Grade
    // 6, level 2 would give 16, which the clamp holds to the throne's 15.
    return LOWER_BOUNDS[std::clamp((band.grade - 1) * LEVELS + LEVELS - band.lvl, 0, THRONE_BAND)];
}

}  // namespace gm::Arena
