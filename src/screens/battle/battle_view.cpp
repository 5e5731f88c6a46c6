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

// A battle's view comes up over a field that shows already: hidden while its pictures decode, it would leave the field
// bare, and take the taps meant for it, such as those on the automatic toggle as the loading screen goes.
pf::WidgetPtr BattleView::loadBattleLayout(std::string_view file, std::string_view layerName, int zOrder) {
    setShowsAtOnce(true);
    const auto root = widgetFromJsonFile(file);
    getFightLayerByName(layerName)->addChild(getLayer(), zOrder);
    return root;
}

}  // namespace gm::Fight
