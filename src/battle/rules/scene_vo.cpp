/*
 * Builds the record of one battle from the server's set-up message and keeps its progress and
 * outcome. The constructor copies the message, finds the combat table row by the battle's id and
 * takes the scene type from it; control, grid size and camp sides are then answered from that
 * type. Later calls advance the round and preload percentage, and updateResult stores the verdict
 * that myWin reads.
 */
#include "battle/rules/scene_vo.h"

#include <algorithm>

#include "battle/rules/bad_battle_value.h"
#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "protocol/on_arena.h"
#include "protocol/p13.pb.h"
#include "tables/t_combat_table.h"

namespace gm::FightData {

using namespace Fight::Config;

namespace {

constexpr int PARA_ENCOURAGE = 1;
/// The battle maps end there.
constexpr int LAST_MOVING_WAVE = 3;

// With no player unit in camp 1 the answer is false, so the camps keep their sides.
bool firstCampIsAnotherPlayer(const p13::sc_13001& setUp) {
    bool another = false;
    for (const auto& unit : setUp.unit_list()) {
        if (unit.type() != UNIT_TYPE_PLAYER || unit.camp() != 1) continue;
        another = !Util::getCharacterVO().isMe(Id64::from(unit.proto_id()));
    }
    return another;
}

/// Kept for the whole battle and after it.
std::shared_ptr<const p13::sc_13001> keptCopy(const p13::sc_13001& setUp) {
    auto copy = Protocol::makeOnArena<p13::sc_13001>();
    copy->CopyFrom(setUp);
    return copy;
}

}  // namespace

FightAwardItem FightAwardItem::from(const p13::AwardItem& item) {
    return {Id64::from(item.item_id()), item.is_bind(), item.count()};
}

BattleEnd BattleEnd::from(const p13::sc_13003& verdict) {
    BattleEnd end{.result = verdict.result(), .star = verdict.star(), .damage = verdict.damage()};
    for (const auto& item : verdict.items()) end.items.push_back(FightAwardItem::from(item));
    return end;
}

// Round entries already in the set-up mean a battle to be played back, so they select auto play;
// an empty list leaves control manual.
FightSceneVo::FightSceneVo(const p13::sc_13001& setUp)
    : msg(keptCopy(setUp)),
      id(setUp.id()),
      controlMode(setUp.round_info().empty() ? CONTROL_TYPE_MINUAL : CONTROL_TYPE_AUTO_PLAY),
      taskId(featureLinks().mainTaskId()),
      preSceneState(worldStatus().sceneStatus),
      totalWave(setUp.wave_cnt()),
      curWave(setUp.wave()),
      curRound(std::clamp(setUp.start_round(), 0, ROUND_CEILING)) {
    const auto& combat = Fight::rowNamedByServer(&tables::Combat::id, id, "battle");
    sceneType = combat.type;
    backgroundId = combat.back_ground;
    interludeType = combat.interlude_type.value_or(INTERLUDE_TYPE_ONE_MOVE);
    panelBehavior = combat.panel_behavior;
    // Needs sceneType, so it must follow the table lookup.
    sideNeedReverse = sceneType == SCENE_TYPE_PVP && firstCampIsAnotherPlayer(setUp);
    for (const auto& para : setUp.para()) {
        // The first matching entry wins; later ones with the same key are ignored.
        if (para.key() == PARA_ENCOURAGE && !encourage) encourage = Encourage{para.para1(), para.para2()};
    }
}

bool FightSceneVo::serverControl() const {
    return sceneType == SCENE_TYPE_TEAM || sceneType == SCENE_TYPE_DARK || sceneType == SCENE_TYPE_TREASURE ||
           sceneType == SCENE_TYPE_PVP;
}

bool FightSceneVo::inArenaReplayMode() const {
    return sceneType == SCENE_TYPE_ARENA && controlMode != CONTROL_TYPE_MINUAL;
}

// Waves outside 1 to 3 count as the nearest of these: wave 1 gives 0, while wave 3 and wave 5 both
// give twice INTERLUDE_OFFSET.
double FightSceneVo::waveShift(int wave) const {
    if (interludeType != INTERLUDE_TYPE_TWO_MOVE) return 0;
    return (std::clamp(wave, 1, LAST_MOVING_WAVE) - 1) * INTERLUDE_OFFSET;
}

int FightSceneVo::shownCamp(int camp) const {
    if (!sideNeedReverse) return camp;
    return camp == 1 ? 2 : 1;
}

void FightSceneVo::setCurRound(int round) {
    // The comparison must come before curRound is overwritten. Setting the same round again leaves
    // curFightRound alone but still restarts the acting order.
    if (round > curRound()) ++curFightRound;
    lastFighterIndex = 0;
    curRound = std::min(round, ROUND_CEILING);
}

void FightSceneVo::setPreloadPercent(double percent) {
    // Rounds before capping, so 99.6 becomes 100 and 130 stays at 100; there is no lower bound.
    preloadPercent = std::min(fw::toInt(fw::round(percent)), 100);
}

void FightSceneVo::updateResult(const BattleEnd& end) {
    // Awards are appended while star and result are replaced, so a second call with the same end
    // would list its items twice.
    awardItems.insert(awardItems.end(), end.items.begin(), end.items.end());
    curStar = end.star;
    _result = end.result;
}

}  // namespace gm::FightData
