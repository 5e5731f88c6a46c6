// The dialog that asks how many to sell, use, buy or exchange.
//
//     const auto picker = pf::make<NumberPicker>(1, item.amount());
//     picker->setItemInfo(item.templateId());
//     const auto info = picker->getInfoLabel();
//     picker->setCallback(makeHandle(&PackView::sell), [info](int count) { info->setText(saleText(count)); });
//     picker->show();
//
// A callback must not hold the picker itself by `shared_ptr`; a plain pointer is safe there.
#pragma once

#include "platform/widgets/loading_bar.h"
#include "ui/pickers/picker_dialog.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Common {

class NumberPicker : public PickerDialog {
public:
    enum class LAYOUT_TYPE {
        PICKER_ONLY = 2,
        ITEM_AND_PICKER = 4,
        PICKER_AND_INFO = 8,
        PICKER_AND_INFO_AND_EXP = 16,
        ALL = 32,
    };
    enum class PANEL { UPPER = 64, PICKER = 128, LOWER = 256, EXP = 512 };

    /// The widgets of the experience preview, which the caller fills.
    struct ExpComponent {
        pf::WidgetPtr currentPanel;
        pf::WidgetPtr futurePanel;
        std::shared_ptr<pf::Label> currentLv;
        std::shared_ptr<pf::LoadingBar> currentExp;
        std::shared_ptr<pf::Label> futureLv;
        std::shared_ptr<pf::LoadingBar> futureExp;
    };

    /// Throws when `min` is above `max`. The count always starts at 1, and goes from 1 to `max` in steps of 1.
    NumberPicker(int min, int max);

    /// Shows the item's icon and name, with `count` on the icon when it is above 1. No id hides the item panel.
    void setItemInfo(std::optional<int> itemTemplateID, int count = 1);
    /// Shows the information panel, and answers its label for the caller to write.
    std::shared_ptr<pf::Label> getInfoLabel(bool showExp = false);
    /// Replaces that label, for good, by a struck-out price, the price to pay and a remark.
    void setDiscountInfo(std::string price, std::string disPrice, std::string tip);
    ExpComponent getExpComponent() const;

    LAYOUT_TYPE getNewLayout(PANEL panelWillDisplay, bool showExp = false) const;
    void setLayoutType(LAYOUT_TYPE type);

protected:
    void initialize() override;

private:
    int _max;
    pf::WidgetPtr _panelUpper, _panelLower, _panelExp;
    std::shared_ptr<Util::UIItemIcon> _itemPreview;
    double _upperY = 0;
    double _lowerY = 0;
    double _expY = 0;
};

}  // namespace gm::Common
