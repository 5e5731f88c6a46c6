// A row of the crystal store's list: two offers side by side. An offer whose opening conditions the player does not
// meet shows them in place of its prices; a limited offer adds today's remaining count to its name.
#pragma once

#include <array>
#include <memory>

#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace p14 {
class mall_info;
}
namespace tables {
struct MallItems;
}
namespace gm::Util {
class UIItemIcon;
}

namespace gm::Mall {

class CrystalStoreItem {
public:
    explicit CrystalStoreItem(pf::Widget& cell);

    /// Fills both slots; a null offer leaves its slot empty and hidden.
    void setData(const tables::MallItems* upper, const tables::MallItems* lower);
    /// Applies the server's entries; a slot without offer or entry stays as it is.
    void setExtraInfo(const tables::MallItems* upper, const p14::mall_info* upperEntry, const tables::MallItems* lower,
                      const p14::mall_info* lowerEntry);
    void setTouchEnabled(bool enabled);

    /// The buy button of the slot that shows that item template, or null.
    pf::WidgetPtr buyButtonFor(int templateId) const;

private:
    struct Slot {
        pf::WidgetPtr root;
        pf::WidgetPtr iconHolder;
        std::shared_ptr<pf::Label> name;
        pf::WidgetPtr canBuyPanel;
        std::shared_ptr<pf::Label> originalPrice;
        std::shared_ptr<pf::Label> currentPrice;
        pf::WidgetPtr originalCurrency;
        pf::WidgetPtr currentCurrency;
        pf::WidgetPtr buy;
        std::array<std::shared_ptr<pf::Label>, 2> conditions;
        std::shared_ptr<Util::UIItemIcon> icon;
        int templateId = 0;
    };

    static Slot bindSlot(pf::Widget& root);
    static void fill(Slot& slot, const tables::MallItems* offer);
    static bool showConditions(Slot& slot, const tables::MallItems& offer);
    static void applyEntry(Slot& slot, const tables::MallItems* offer, const p14::mall_info* entry);

    pf::Widget& _cell;
    std::array<Slot, 2> _slots;
};

}  // namespace gm::Mall
