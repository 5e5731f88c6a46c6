/*
 * Lays the effects out in at most three rows on a grid node, 1.5 seconds after opening. Dragging
 * shifts that node, so effects and labels move together.
 */
#include "screens/battle_preview/effect_browser_view.h"

#include "platform/widgets/label.h"
#include "ui/models/effect.h"
#include "ui/ui_factory.h"

namespace gm::BattlePreview {

void EffectBrowserView::initialize() {
    PreviewView::initialize();
    _grid = _canvas->add();
    _grid->setName("grid");
    _canvas->setOnTouch(makeHandle([this](const pf::Touch& touch) {
        if (touch.phase == pf::TouchPhase::Moved) _grid->setX(_grid->x() + touch.delta().x);
    }));
    after(1.5, &EffectBrowserView::showEffects);
}

void EffectBrowserView::showEffects() {
    constexpr int MAX_ROWS = 3;
    // Rounds up: 7 effects need 3 columns, and index 4 then lands in column 1, row 1, at (600,
    // 330). With no effects this is 0, but the loop that divides by it never runs.
    const int columns = (static_cast<int>(_effectIds.size()) + MAX_ROWS - 1) / MAX_ROWS;
    int index = 0;
    for (const std::string& id : _effectIds) {
        const pf::Vec2 cell{index % columns * 400 + 200, 530 - index / columns * 200};
        Plugin::Effect::addTo(*_grid, id, cell)->play(Plugin::Effect::LOOP_FOREVER);
        const auto label = UiFactory::createUiText(id, 24, 5);
        label->setPosition(cell + pf::Vec2(0, 80));
        _grid->addChild(label, 5000);
        ++index;
    }
}

}  // namespace gm::BattlePreview
