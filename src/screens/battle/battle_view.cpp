#include "screens/battle/battle_view.h"

#include "ui/popup_layers.h"
#include "ui/ui_factory.h"

namespace gm::Fight {

std::shared_ptr<pf::Label> addFieldText(pf::Node& parent, std::string text, double fontSize, int fontColor,
                                        pf::Vec2 position, int zOrder) {
    const auto label = UiFactory::createUiText(std::move(text), fontSize, fontColor);
    label->setOutline(*Common::UIStyle::outlineColor(1), std::max(1.5, fontSize / 20));
    label->setPosition(position);
    parent.addChild(label, zOrder);
    return label;
}

pf::WidgetPtr BattleView::loadBattleLayout(std::string_view file, std::string_view layerName, int zOrder) {
    const auto root = widgetFromJsonFile(file);
    getFightLayerByName(layerName)->addChild(getLayer(), zOrder);
    return root;
}

}  // namespace gm::Fight
