// The port through which a battle reaches its panels and result screens. The app fills it with
// `Runtime::install<BattlePresenter, ...>()`. Unfilled, a battle has no screens and hands the game back as it ends.
#pragma once

#include <functional>

#include "battle/flow/special_event.h"

namespace p31 {
class sc_31012;
class sc_31020;
}  // namespace p31

namespace gm {

/// The gift box that a boss leaves. It calls its owner back once, when the gift has been seen; the owner drops it at
/// the end of that frame, or without a word when the wave is lost or the field is cleared.
class BossGiftShow {
public:
    virtual ~BossGiftShow() = default;

    /// The pulsing border, and the text picture "50071_a" at the screen's centre.
    virtual void showStartEffect() = 0;
    virtual void showBox() = 0;
    virtual void showGift() = 0;
};

class BattlePresenter {
public:
    virtual ~BattlePresenter() = default;

    // In this order, once a battle.

    /// Removes the last battle's panels, if they are still there.
    virtual void finalizeView() {}
    /// The bag's gain tips wait from now on. The presenter lets them go when the battle's screens close.
    virtual void holdGainTips() {}
    /// The preload has ended.
    virtual void initFightViewList() {}
    virtual void notifyBattleExit() {}
    /// The field has been cleared and the result stored. When the screen closes, or at once for an escape, the
    /// presenter calls `FightManager::returnToWorld` and then sets the state to `STATE_END`.
    virtual void showResultView(const FightData::BattleEnd& end);

    // The special events. Null means that there is no screen for it: the server is then answered at once.

    /// `winItem` may be empty.
    virtual std::shared_ptr<BossGiftShow> createBossGift(const FightData::AwardItems& winItem,
                                                         std::function<void()> onSeen);
    /// The battle command makes the answer the current event. It reports through `FightManager::net`.
    virtual std::shared_ptr<FightSpecialEvent::Base> createShop(const p31::sc_31012& offer);
    virtual std::shared_ptr<FightSpecialEvent::Base> createTigerMachine(const p31::sc_31020& prize);
};

BattlePresenter& battlePresenter();

}  // namespace gm
