/*
 * Gives the result screens a common place on the layers, a common sound and a common end, in which
 * finalize ends the battle through the view manager before the fight manager lets go of its
 * resultView.
 */
#include "screens/battle/result_view.h"

#include "battle/flow/fight_manager.h"
#include "framework/game/state.h"
#include "model/core/audio_manager.h"
#include "model/core/character_data_proxy.h"
#include "screens/battle/fight_view_manager.h"

namespace gm::Fight {

pf::WidgetPtr ResultView::loadResultLayout(std::string_view file, std::string_view layerName) {
    constexpr int RESULT_Z_ORDER = 50;
    return loadBattleLayout(file, layerName, RESULT_Z_ORDER);
}

void ResultView::finalize() {
    // Once the state is finalized, a further call must not end the battle again.
    if (getState()->isFinalized()) return;
    FightViewManager::getInstance().endBattle();
    FightManager::getInstance().resultView.reset();
}

bool ResultView::inGuildActivity() {
    using enum Character::STATE_TYPE;
    const auto activity = fw::getDataProxy<Character::CharacterDataProxy>().actState();
    return activity == UNION_BOSS || activity == UNION_BATTLE;
}

void ResultView::playJingle(std::string_view sound) {
    auto& audio = Common::AudioManager::getInstance();
    audio.pauseMusic();
    audio.playEffectWithName(sound);
}

}  // namespace gm::Fight
