#include "screens/battle_preview/preview_view.h"

#include <algorithm>

#include "platform/widgets/panel.h"
#include "scene/overlay.h"

namespace gm::BattlePreview {

void PreviewView::initialize() {
    constexpr int ABOVE_THE_SCENE = 10000;
    setGlobalInFightDemo(true);
    const auto backdrop = pf::make<pf::Panel>(pf::DESIGN_SIZE);
    backdrop->setBackgroundColor(pf::Color::hex(0x1c1a26));
    createLayer(Layer::Background, backdrop)->setZOrder(ABOVE_THE_SCENE);
    _canvas = backdrop->add<pf::TouchLayer>();
}

// A preview here is a screen that can be closed, so its flag goes with the last one open: the game that goes on
// afterwards must not behave as a preview.
void PreviewView::finalize() {
    const auto views = fw::openViews();
    setGlobalInFightDemo(std::any_of(views.begin(), views.end(), [this](const auto& view) {
        return view.get() != this && dynamic_cast<PreviewView*>(view.get());
    }));
}

}  // namespace gm::BattlePreview
