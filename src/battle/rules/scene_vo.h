// The record of one battle: its kind, where it stands and, once the server has answered, how it ended.
#pragma once

#include <optional>

#include "battle/rules/fight_config.h"
#include "battle/rules/fwd.h"
#include "framework/binding/property.h"
#include "model/core/world_status.h"
#include "protocol/id64.h"

namespace p13 {
class AwardItem;
class sc_13003;
}  // namespace p13

namespace gm::FightData {

inline constexpr int RESULT_ESCAPED = 0;
inline constexpr int RESULT_WON = 1;
inline constexpr int RESULT_LOST = 2;

struct FightAwardItem {
    Id64 itemId;  ///< `low` is the item template.
    int idBind = 0;
    int count = 0;

    static FightAwardItem from(const p13::AwardItem& item);
};
using AwardItems = std::vector<FightAwardItem>;

/// How a battle ended: the server's verdict, or an escape.
struct BattleEnd {
    int result = RESULT_ESCAPED;
    int star = 0;
    AwardItems items{};
    int damage = 0;
    bool escape = false;

    static BattleEnd from(const p13::sc_13003& verdict);
};

struct Encourage {
    int times = 0;
    int percent = 0;
};

class FightSceneVo {
public:
    /// Throws `Fight::BadBattleValue` when the combat table has no row of its id.
    explicit FightSceneVo(const p13::sc_13001& setUp);

    /// The set-up as it arrived. Keep a copy of the pointer while entering that battle again.
    std::shared_ptr<const p13::sc_13001> msg;

    int id;
    int sceneType = 0;
    int backgroundId = 0;
    int interludeType = Fight::Config::INTERLUDE_TYPE_ONE_MOVE;
    std::vector<std::string> panelBehavior;
    Fight::Config::ControlType controlMode;
    std::optional<Encourage> encourage;
    /// The camps change sides, so that the own player stands on the left.
    bool sideNeedReverse = false;
    /// The main task that led into the battle; 0 for none.
    int taskId;
    SceneStatus preSceneState;

    bool serverControl() const;
    Fight::Config::Style style() const { return serverControl() ? Fight::Config::STYLE_4_4 : Fight::Config::STYLE_3_3; }
    int maxRound() const { return serverControl() ? 99 : 30; }
    int maxRow() const { return serverControl() ? 4 : 3; }
    int maxCol() const { return maxRow(); }
    bool inArenaReplayMode() const;
    /// How far the walk-in has carried the field to the right by that wave.
    double waveShift(int wave) const;
    /// The camp on whose side a unit of that camp stands.
    int shownCamp(int camp) const;

    int totalWave;
    fw::Property<int> curWave;
    /// As the server counts it. Write it through `setCurRound`.
    fw::Property<int> curRound;
    void setCurRound(int round);
    /// How often the round has risen.
    int curFightRound = 0;
    /// The place in the acting order, from 1, of the unit that acted last in this round.
    int lastFighterIndex = 0;

    fw::Property<int> curStar;
    /// The round, or the number of deaths, up to which the stars hold.
    int limitRound = 0;
    fw::Property<int> preloadPercent;
    void setPreloadPercent(double percent);
    /// The server has called the battle lost.
    bool focusLose = false;
    /// The player is dragging a skill to a target.
    fw::Property<bool> inManualTargetState;

    void updateResult(const BattleEnd& end);
    bool myWin() const { return _result == RESULT_WON; }
    AwardItems awardItems;

private:
    /// Keeps a round from the server clear of overflow.
    static constexpr int ROUND_CEILING = 1000000;

    std::optional<int> _result;
};

}  // namespace gm::FightData
