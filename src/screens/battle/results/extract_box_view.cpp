#include "screens/battle/results/extract_box_view.h"

#include <algorithm>

#include "framework/game/state.h"
#include "model/core/guide_pauses.h"
#include "model/core/prompts.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/actions/actions.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"
#include "ui/ui_style.h"

namespace gm::HeroRoad {
namespace {

constexpr double CELL = 78;
constexpr double GAP = 20;
// Room between neighbouring names.
constexpr double NAME_MARGIN = 8;
constexpr double PANEL_MARGIN = 24;
constexpr double ROW_Y = 350;
constexpr double SLOT_Y = 95;
constexpr double FLIGHT_SECONDS = 0.3;
constexpr double LINGER_SECONDS = 1.8;
// The chest bursts a little left of and below the middle of the screen; what it held sets out from lower still.
constexpr pf::Vec2 CHEST_SHIFT{-60, -50};
constexpr pf::Vec2 FLIGHT_START{400, 100};

}  // namespace

void ExtractBoxView::initialize() {
    guidePauses().enableAll(false);
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(true);  // they would float over its row
    constexpr auto LAYOUT = "ui/new_heroroad_extract_box.json";
    if (getState()->battleState) {
        loadBattleLayout(LAYOUT, Fight::LAYER_NAME::TOP_LAYER);
    } else {
        loadLayout(LAYOUT);
    }
    _panel = child("Panel");
    _row = child("Panel/PanelLabel");

    prompts().playSound("effect_treasure_chest_open");
    const auto onOpened = makeHandle([this] {
        layOutRow();
        fly(0);
    });
    const pf::Vec2 chest = _panel->toLocal(pf::DESIGN_SIZE.center() + CHEST_SHIFT);
    Plugin::Effect::addTo(*_panel, "50086", chest)->play(Plugin::Effect::PLAY_ONCE, onOpened, 0.9, 0.7);
}

void ExtractBoxView::finalize() {
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(false);
    if (getState()->isFinalized()) return;
    fw::getDataProxy<Pack::PackDataProxy>().setPauseGets(false);
    guidePauses().enableAll(true);
}

// More awards than the panel holds at the full pitch close up, so that the row stays on the screen.
double ExtractBoxView::pitch() const {
    const double count = static_cast<double>(std::max<size_t>(_args.awards.size(), 1));
    return std::min(CELL + GAP, (_panel->width() - 2 * PANEL_MARGIN - CELL) / std::max(count - 1, 1.0));
}

void ExtractBoxView::layOutRow() {
    const size_t count = _args.awards.size();
    const double width = count == 0 ? 0 : static_cast<double>(count - 1) * pitch() + CELL;
    _row->setSize({width, CELL});
    _row->setPosition((_panel->width() - width) / 2, ROW_Y);
}

void ExtractBoxView::fly(size_t index) {
    if (index == _args.awards.size()) {
        after(LINGER_SECONDS, &ExtractBoxView::finish);
        return;
    }
    const auto& award = _args.awards[index];
    const auto icon = _panel->add<Util::UIItemIcon>(true);
    icon->setItemId(award.tid);
    icon->setCount(award.count);
    icon->setHasTip(true);
    icon->setPosition(FLIGHT_START);
    icon->pf::Node::setScale(0);

    // An icon is drawn around its position, so it lands on its cell's middle, over its name.
    const pf::Vec2 slot(static_cast<double>(index) * pitch() + CELL / 2, SLOT_Y);
    const auto onLanded = makeHandle([this, index, slot, id = award.tid, &icon = *icon] {
        const auto name =
            Fight::addFieldText(*_row, Pack::CheckItem::checkName(id), 18, FONT_COLOR::WHITE, slot - pf::Vec2(0, 60));
        name->setArea({pitch() - NAME_MARGIN, 0});
        name->setAlignment(pf::HAlign::Center);
        name->setShrinksToFit(true);
        if (const auto quality = Pack::CheckItem::checkQuality(id)) icon.playEffectByQuality(*quality);
        fly(index + 1);
    });
    icon->runAction(pf::sequence(pf::spawn(pf::scaleTo(FLIGHT_SECONDS, 1), pf::rotateBy(FLIGHT_SECONDS, 360),
                                           pf::moveTo(FLIGHT_SECONDS, _row->position() + slot)),
                                 pf::call(onLanded)));
}

void ExtractBoxView::finish() {
    if (const auto callback = std::exchange(_args.callback, {})) callback();
    closeView();
}

}  // namespace gm::HeroRoad
