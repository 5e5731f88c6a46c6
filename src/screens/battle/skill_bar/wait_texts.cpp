/*
 * Shows the label while the control reports waiting and the own player has chosen, plays
 * automatically or has run out of automatic time. initEvent() sets the bindings and runs again
 * when the control changes; evaluate() combines their values.
 */
#include "screens/battle/skill_bar/wait_texts.h"

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"

namespace gm::FightPlugin {

void WaitOther::initEvent() {
    // Drops the earlier bindings, or each change of control would add another set.
    resetScope();
    auto& manager = FightManager::getInstance();
    const auto player = manager.ownPlayerUnit();
    if (!manager.vo().serverControl() || !player) return;

    // Must not call at once, since initEvent would then call itself.
    bind(manager.plugControlChanged, &WaitOther::initEvent, fw::CallNow::No);
    bind(manager.plugControl().waitingOther, [this](bool waiting) {
        _waiting = waiting;
        evaluate();
    });
    bind(player->vo().autoFight, &WaitOther::evaluate);
    bind(player->vo().selectSkill, &WaitOther::evaluate);
    bind(player->vo().autoTimeUp, &WaitOther::evaluate);
}

void WaitOther::evaluate() {
    const auto player = FightManager::getInstance().ownPlayerUnit();
    const bool hasChosen =
        player && (player->vo().autoFight() || player->vo().selectSkill() || player->vo().autoTimeUp());
    _label->setVisible(_waiting && hasChosen);
}

}  // namespace gm::FightPlugin
