// A row of an exchange store's list: two goods side by side, each with its icon, name, price and exchange button.
// The stores share the row's layout; each shows the parts it needs and leaves the others hidden.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Mall {

struct ExchangeSlot {
    explicit ExchangeSlot(pf::Widget& root);

    /// Empties the slot before a fill: no icon, every note hidden, the button without a handler.
    void clear();
    /// Shows the goods: icon (with `count` when above 1), tip and name.
    void showGoods(int templateId, const std::string& goodsName, int count = 1);
    /// The price, red and the button grey while the balance is below it.
    void setPrice(double price, double balance);
    /// Shows the buy part and has the button run `onTap`, by a touch or by the guide; grey beside a red price.
    void enableButton(std::function<void()> onTap);
    /// Hides the button and shows `text` in its place.
    void blockButton(const std::string& text);
    void showCondition(int index, const std::string& text);

    pf::WidgetPtr root;
    pf::WidgetPtr iconHolder;
    std::shared_ptr<pf::Label> name;
    pf::WidgetPtr canBuyPanel;
    std::shared_ptr<pf::Label> desc;
    pf::WidgetPtr money;
    std::shared_ptr<pf::Label> value;
    pf::WidgetPtr button;
    std::shared_ptr<pf::Label> levelLimit;
    std::shared_ptr<pf::Label> limitDesc;
    std::array<std::shared_ptr<pf::Label>, 2> conditions;
    std::shared_ptr<Util::UIItemIcon> icon;
    int templateId = 0;   ///< of the goods shown, 0 when none
    bool covered = true;  ///< the balance covers the price shown
};

struct ExchangeRow {
    explicit ExchangeRow(pf::Widget& row);

    /// The exchange button of the slot that shows that template, or null.
    pf::WidgetPtr buttonFor(int templateId) const;

    std::array<ExchangeSlot, 2> slots;
};

}  // namespace gm::Mall
