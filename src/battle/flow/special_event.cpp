/*
 * Turns the end of a wave into a report to the server, at once or after a boss gift has been
 * shown. The gift calls back into its event, which then drops the gift and reports; a `BossGift`
 * gets there by having the manager replace it.
 */
#include "battle/flow/special_event.h"

#include "battle/flow/battle_presenter.h"
#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"

namespace gm::FightSpecialEvent {

using FightData::RESULT_WON;

namespace {

FightManager& manager() {
    return FightManager::getInstance();
}

bool showsAutoFight() {
    const auto player = manager().ownPlayerUnit();
    return player && player->vo().viewInAutoFight();
}

/// Fights by itself, or has repeats of its stage left. The player on the left may be another player, watched.
bool playsByItself() {
    return manager().playerUnit() && (showsAutoFight() || manager().trusteeship() > 0);
}

/// The gift may be the one that is calling.
void drop(std::shared_ptr<BossGiftShow>& gift) {
    fw::Runtime::current().releaseLater(std::exchange(gift, nullptr));
}

}  // namespace

void Def::fightEnd(const WaveEnd& end) {
    const auto& battle = manager().vo();
    if (battle.serverControl()) {
        // A wave that ends in round 4 sends 5; the result itself is not sent.
        manager().net().send13009(battle.curRound() + 1);
    } else {
        manager().net().send13002(end);
    }
}

void Boss::initialize() {
    _plugBossGift = battlePresenter().createBossGift(_winItem, makeHandle(&Boss::finalize));
    if (_plugBossGift) _plugBossGift->showStartEffect();
}

void Boss::fightEnd(const WaveEnd& end) {
    // This event stays current after its report, so later waves are reported as ordinary ones.
    if (_reported) return Def::fightEnd(end);
    _result = end.result;
    if (_result != RESULT_WON || !_plugBossGift) return finalize();
    if (playsByItself()) return _plugBossGift->showGift();
    _plugBossGift->showBox();
}

void Boss::finalize() {
    // Both the gift and the manager may call this, and only the first call sends. Before any wave
    // has ended it sends the initial `RESULT_LOST`.
    if (std::exchange(_reported, true)) return;
    drop(_plugBossGift);
    manager().net().send13011(_result);
}

void BossGift::fightEnd(const WaveEnd& end) {
    _unreported = end;
    if (end.result == RESULT_WON)
        _plugBossGift = battlePresenter().createBossGift(_winItem, makeHandle(&BossGift::handOver));
    if (!_plugBossGift) return handOver();
    if (showsAutoFight()) return _plugBossGift->showGift();
    _plugBossGift->showBox();
}

void BossGift::handOver() {
    // The replacement finalizes this event, which sends the held result; `Def` takes the next
    // waves.
    manager().setSpecialEvent(std::make_shared<Def>());
}

void BossGift::finalize() {
    endScope();
    drop(_plugBossGift);
    // Emptied as it is read, so a second call sends nothing.
    if (const auto end = std::exchange(_unreported, std::nullopt)) manager().net().send13002(*end);
}

}  // namespace gm::FightSpecialEvent
