// The base of the views that lie on a battle's layers, and the outlined text that they write over the field.
#pragma once

#include "battle/rules/fight_config.h"
#include "framework/view.h"
#include "platform/widgets/label.h"

namespace gm::Fight {

namespace LAYER_NAME = Config::LAYER_NAME;

/// The entry of the font colour table for notices across the field.
inline constexpr int NOTICE_COLOR = 15;

/// A label that reads well on any background.
std::shared_ptr<pf::Label> addFieldText(pf::Node& parent, std::string text, double fontSize, int fontColor,
                                        pf::Vec2 position, int zOrder = 0);

class BattleView : public fw::View {
protected:
    using View::View;

    pf::WidgetPtr loadBattleLayout(std::string_view file, std::string_view layerName = LAYER_NAME::UI_LAYER,
                                   int zOrder = 0);
};

}  // namespace gm::Fight
