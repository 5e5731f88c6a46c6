/*
 * Fallbacks for a battle with no panels installed: the result step goes straight back to the
 * world, and each creator answers null.
 */
#include "battle/flow/battle_presenter.h"

#include "battle/flow/fight_manager.h"

namespace gm {

void BattlePresenter::showResultView(const FightData::BattleEnd&) {
    auto& manager = FightManager::getInstance();
    manager.returnToWorld();
    manager.inBattle = BattleState::STATE_END;
}

std::shared_ptr<BossGiftShow> BattlePresenter::createBossGift(const FightData::AwardItems&, std::function<void()>) {
    return nullptr;
}

// A null here makes `FightCommand::startPanelEvent` answer the server with `RESULT_LOST`.
std::shared_ptr<FightSpecialEvent::Base> BattlePresenter::createShop(const p31::sc_31012&) {
    return nullptr;
}

std::shared_ptr<FightSpecialEvent::Base> BattlePresenter::createTigerMachine(const p31::sc_31020&) {
    return nullptr;
}

BattlePresenter& battlePresenter() {
    return fw::Runtime::current().get<BattlePresenter>();
}

}  // namespace gm
