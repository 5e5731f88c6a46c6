/*
 * Shows the first-recharge gift as a page inside a content widget given by its owner. The gift
 * proxy drives it: its state chooses between the recharge and claim buttons, and its value fills
 * the amount label. The reward icons come from the drop tables and are filled once, during
 * initialize.
 */
#include "screens/gift/first_recharge_view.h"

#include <fmt/core.h>

#include "model/core/spending.h"
#include "model/gift/gift_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/pack/check_item.h"
#include "platform/widgets/label.h"
#include "tables/t_drop_template_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::Gift {
namespace {

constexpr int CELLS = 4;
constexpr int FALLBACK_DROP = 80008;
constexpr int SHOWCASE_QUALITY = 4;

}  // namespace

FirstRechargeView::FirstRechargeView(pf::WidgetPtr content)
    : GiftPage(NAME), _content(std::move(content)), _gifts(fw::getDataProxy<GiftDataProxy>()) {}

void FirstRechargeView::initialize() {
    widgetFromJsonFile("ui/new_first_recharge.json");
    _content->addChild(getLayer());
    // All the cells start hidden and fillContents shows those it fills, so a drop of three entries
    // leaves the fourth out of sight.
    for (int cell = 1; cell <= CELLS; ++cell) child(fmt::format("PanItems/Item{}", cell))->setVisible(false);
    // Both buttons read the state again when tapped, as it may have changed since they were last
    // drawn.
    onTap("BtnRecharge", [this] {
        if (_gifts.firstRechargeState()() != FIRST_CHARGE_GIFT_STATE::AVAILABLE) Util::addCharge();
    });
    onTap("BtnGetReward", [this] {
        if (_gifts.firstRechargeState()() == FIRST_CHARGE_GIFT_STATE::AVAILABLE) _gifts.net().send14113();
    });
    onTap("ImgHead", [] { HERO_INFO_PANEL.open({.templateId = SHOWCASE_HERO, .quality = SHOWCASE_QUALITY}); });
    bind(_gifts.firstRechargeState(), [this](FIRST_CHARGE_GIFT_STATE) { refreshState(); });
    bind(_gifts.firstRechargeValue,
         [this](int value) { child<pf::Label>("ImgChargeVal/LabChargeVal")->setText(std::to_string(value)); });
    fillContents();
}

int FirstRechargeView::giftDrop() {
    return Pack::CheckItem::checkGiftDrop(GIFT_PACK).value_or(FALLBACK_DROP);
}

// Exactly one of the two buttons is visible; every state but AVAILABLE shows the recharge button.
void FirstRechargeView::refreshState() {
    const bool claimable = _gifts.firstRechargeState()() == FIRST_CHARGE_GIFT_STATE::AVAILABLE;
    child("BtnRecharge")->setVisible(!claimable);
    child("BtnGetReward")->setVisible(claimable);
    UiFactory::handleNoticeWidget(child("BtnGetReward"), claimable);
}

void FirstRechargeView::fillContents() {
    const auto* drop = tables::find(&tables::DropTemplate::id, giftDrop());
    // Without a row for the drop, the cells simply stay hidden.
    if (!drop) return;
    int cell = 0;
    for (const auto& entry : drop->certain_drop) {
        // The count goes up before the test, so a fifth entry makes it 5 and ends the loop with
        // four cells filled.
        if (++cell > CELLS) break;
        const auto slot = child(fmt::format("PanItems/Item{}", cell));
        slot->removeAllChildren();
        const auto icon = Util::addCentred<Util::UIItemIcon>(*slot);
        icon->setItemId(entry.template_id);
        icon->setCount(entry.count);
        icon->setHasTip(true);
        slot->setVisible(true);
    }
}

}  // namespace gm::Gift
