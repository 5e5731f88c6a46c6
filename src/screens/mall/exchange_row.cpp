/*
 * Drives one half of an exchange row through its states: emptied, showing goods, priced, and
 * either ready to tap or blocked by a text. clear must run before each fill, because the other
 * methods change just their own parts and rely on its defaults. The covered flag links setPrice
 * and enableButton, so the button's brightness comes out the same whichever runs first.
 */
#include "screens/mall/exchange_row.h"

#include "framework/util/math.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Mall {
namespace {

constexpr int RED = 11;
constexpr int WHITE = 4;

}  // namespace

// Members are initialised in the order they are declared, so canBuyPanel must stay declared above
// the parts looked up through it.
ExchangeSlot::ExchangeSlot(pf::Widget& slot)
    : root(std::static_pointer_cast<pf::Widget>(slot.shared_from_this())),
      iconHolder(slot.child<pf::Widget>("img_itemicon")),
      name(slot.child<pf::Label>("name")),
      canBuyPanel(slot.child<pf::Widget>("canBuyPanel")),
      desc(canBuyPanel->child<pf::Label>("desc")),
      money(canBuyPanel->child<pf::Widget>("Image_money")),
      value(canBuyPanel->child<pf::Label>("value")),
      button(canBuyPanel->child<pf::Widget>("button_get")),
      levelLimit(canBuyPanel->child<pf::Label>("levelLimit")),
      limitDesc(slot.child<pf::Label>("LimitDesc")),
      conditions{slot.child<pf::Label>("LabelCondition1"), slot.child<pf::Label>("LabelCondition2")} {}

void ExchangeSlot::clear() {
    // showGoods adds a new icon each time, so without this the icons would stack up in a reused
    // row.
    if (icon) icon->removeFromParent();
    icon = nullptr;
    templateId = 0;
    root->setVisible(false);
    canBuyPanel->setVisible(true);
    for (const auto& label : {desc, levelLimit, limitDesc, conditions[0], conditions[1]}) label->setVisible(false);
    money->setVisible(false);
    value->setVisible(true);
    button->setOnTap(nullptr);
    button->setEnabled(false);
    // A slot that never gets a price thus has a bright button once enabled.
    covered = true;
    button->setVisible(true);
}

void ExchangeSlot::showGoods(int id, const std::string& goodsName, int count) {
    templateId = id;
    icon = Util::addCentred<Util::UIItemIcon>(*iconHolder);
    icon->setItemId(id);
    if (count > 1) icon->setCount(count);
    icon->setHasTip(true);
    name->setText(goodsName);
    root->setVisible(true);
}

// A balance equal to the price covers it. At price 500 and balance 300 the number turns red and
// the button grey, but the button's enabled state is left alone.
void ExchangeSlot::setPrice(double price, double balance) {
    value->setText(fw::numberToText(price));
    value->setTextColor(*Common::UIStyle::fontColor(balance < price ? RED : WHITE));
    covered = balance >= price;
    button->setBright(covered);
}

// Reverses blockButton. A grey button remains tappable, so onTap must handle a short balance
// itself.
void ExchangeSlot::enableButton(std::function<void()> onTap) {
    canBuyPanel->setVisible(true);
    levelLimit->setVisible(false);
    button->setVisible(true);
    button->setEnabled(true);
    // Beside a red price the button does not look ready, as a hero exchange card's does; a tap still answers with the
    // shortage and the way to earn more.
    button->setBright(covered);
    button->setOnTap(std::move(onTap));
}

// The text sits inside canBuyPanel, so it is seen only while that panel is visible.
void ExchangeSlot::blockButton(const std::string& text) {
    button->setVisible(false);
    button->setEnabled(false);
    levelLimit->setText(text);
    levelLimit->setVisible(true);
}

// The index must be 1 or 2, as it is not checked.
void ExchangeSlot::showCondition(int index, const std::string& text) {
    conditions[index - 1]->setText(text);
    conditions[index - 1]->setVisible(true);
}

ExchangeRow::ExchangeRow(pf::Widget& row)
    : slots{ExchangeSlot(*row.child<pf::Widget>("item_1")), ExchangeSlot(*row.child<pf::Widget>("item_2"))} {}

// Passes over slots emptied by clear and those whose button blockButton has hidden; the left slot
// wins if both show the template.
pf::WidgetPtr ExchangeRow::buttonFor(int templateId) const {
    for (const ExchangeSlot& slot : slots) {
        if (slot.templateId == templateId && slot.root->isVisible() && slot.button->isVisible()) return slot.button;
    }
    return nullptr;
}

}  // namespace gm::Mall
