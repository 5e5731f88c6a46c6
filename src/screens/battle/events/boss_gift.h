// The gift that a boss leaves: a red border announces the boss, and a box falls onto its slot and waits for a tap.
#pragma once

#include "battle/flow/battle_presenter.h"
#include "platform/nodes/node.h"

namespace gm::FightPlugin {

class BossGift : public BossGiftShow, public fw::Scope {
public:
    BossGift(FightData::AwardItems winItem, std::function<void()> cb);
    ~BossGift() override;

    void showStartEffect() override;
    void showBox() override;
    void showGift() override;
    /// Calls the owner back; false after the first time.
    bool finalize();

private:
    FightData::AwardItems _winItem;
    std::function<void()> _cb;
    pf::NodePtr _layer;
    pf::NodePtr _boxLayer;
    pf::NodePtr _boxAhead;  ///< holds the box's picture, decoded ahead, until the box falls
};

}  // namespace gm::FightPlugin
