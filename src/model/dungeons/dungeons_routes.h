// The screens of the campaign and the burning crusade, and their reward popups.
#pragma once

#include <functional>

#include "model/core/route.h"
#include "model/dungeons/records.h"

namespace gm {

/// With neither, or with stage 0, the screen shows the last chapter that can be opened.
struct HuntersHallArgs {
    std::optional<int> levelUID{};
    std::optional<int> chapterUID{};

    // The first option is the stage and the second the chapter; a missing one stays empty.
    static HuntersHallArgs fromOptions(const ViewOptions& options) { return {options.number(1), options.number(2)}; }
};

struct HuntersHallMapArgs {
    std::optional<int> taskObjectId{};  ///< a stage whose chapter gets a pointing hand
    std::optional<int> guideChapterId{};

    static HuntersHallMapArgs fromOptions(const ViewOptions& options) { return {options.number(1), options.number(2)}; }
};

struct StageArgs {
    int levelId = 0;

    // A missing option becomes stage 0, not an empty value.
    static StageArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(0)}; }
};

struct SweepingArgs {
    int levelId = 0;
    int count = 0;

    static SweepingArgs fromOptions(const ViewOptions& options) {
        // Options without a count mean one run, whereas a directly built value starts at 0.
        return {options.number(1).value_or(0), options.number(2).value_or(1)};
    }
};

struct SweepAwardArgs {
    // Has no conversion from `ViewOptions`, so code that opens the view fills it in itself.
    int chapterId = 0;
};

struct AwardConfirmArgs {
    Dungeons::Items awards{};
    std::string desc{};
    std::function<void()> callback{};  ///< on OK
};

struct TurnRewardArgs {
    // `showTurnrewardView` fills these members by position, so their order must not change on its
    // own.
    int levelId = 0;
    int stars = 0;
    Dungeons::Items items{};
    // Left to the view once it has opened; `showTurnrewardView` runs the callback itself only if
    // opening fails, or it would run twice.
    std::function<void()> callBack{};  ///< when the view closes
};

struct CrusadeCopyArgs {
    int copyType = 1;
};

// The type argument fixes what `open` takes, so a mismatch is caught at compile time.
inline constexpr Route<HuntersHallArgs> HUNTERS_HALL_VIEW{"HuntersHallView"};
inline constexpr Route<HuntersHallMapArgs> HUNTERS_HALL_MAP{"HuntersHallMap"};
inline constexpr Route<StageArgs> HUNTERS_HALL_FIGHT_VIEW{"HuntersHallFightView"};
inline constexpr Route<SweepingArgs> HUNTER_SWEEPING_VIEW{"HunterSweepingView"};
inline constexpr Route<SweepAwardArgs> HUNTER_SWEEP_AWARD_VIEW{"HunterSweepAwardView"};
// Carries no arguments; the alliance's awards are kept in the proxy's `allianceSweep`.
inline constexpr Route<> HERO_ALLIANCE_SWEEP_AWARD_VIEW{"HeroAllianceSweepAwardView"};
inline constexpr Route<AwardConfirmArgs> AWARD_CONFIRM_PANEL{"HuntersHall.AwardConfirmPanel"};
// `showTurnrewardView` depends on the result of `open` to decide who runs the callback.
inline constexpr Route<TurnRewardArgs> TURN_REWARD_VIEW{"TurnRewardView"};

inline constexpr Route<> BURNING_CRUSADE_VIEW{"BurningCrusadeView"};
inline constexpr Route<> BURNING_CRUSADE_PARTNER_VIEW{"BurningCrusade.BurningCrusadePartnerView"};
inline constexpr Route<CrusadeCopyArgs> BURNING_CRUSADE_REWARD_VIEW{"BurningCrusadeRewardView"};
inline constexpr Route<CrusadeCopyArgs> BURNING_CRUSADE_AUTO_BATTLE_BOX{"BurningCrusadeAutoBattleMessageBox"};

}  // namespace gm
