// The base of every result screen. Closing one, by whatever way, ends the battle for the rest of the game.
#pragma once

#include "screens/battle/battle_view.h"

namespace gm::Fight {

class ResultView : public BattleView {
protected:
    static constexpr double AUTO_CLOSE_SECONDS = 3;

    explicit ResultView(std::string name) : BattleView(std::move(name), FullScreen) {}

    pf::WidgetPtr loadResultLayout(std::string_view file, std::string_view layerName = LAYER_NAME::TOP_LAYER);
    /// An override calls this one.
    void finalize() override;

    /// The guild boss and the guild battle go on meanwhile, so their results close by themselves.
    static bool inGuildActivity();
    /// Pauses the music for it.
    static void playJingle(std::string_view sound);
};

}  // namespace gm::Fight
