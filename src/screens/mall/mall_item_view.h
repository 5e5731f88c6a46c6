// A cell of the GM grant panel: two offers, an upper and a lower one, each with its description, a limit panel and a
// rush-sale countdown that the server's entries fill.
#pragma once

#include <array>
#include <memory>
#include <string>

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

/// "hh:mm:ss" of a rush sale's remaining seconds; the finished text at 0 or below.
std::string secondsToStrCountdown(std::int64_t seconds);

class MallItemView {
public:
    explicit MallItemView(pf::Widget& cell);

    /// Fills both slots; an absent offer leaves its slot empty and hidden.
    void setData(const tables::MallItems* upper, const tables::MallItems* lower);
    /// Applies the server's entries; a slot without offer or entry stays as it is.
    void setExtraInfo(const tables::MallItems* upper, const p14::mall_info* upperEntry, const tables::MallItems* lower,
                      const p14::mall_info* lowerEntry);
    void setTouchEnabled(bool enabled);

private:
    struct Slot {
        pf::WidgetPtr root;
        pf::WidgetPtr itemPlace;
        std::shared_ptr<pf::Label> name;
        std::shared_ptr<pf::Label> originalPrice;
        pf::WidgetPtr originalCurrency;
        std::shared_ptr<pf::Label> currentPrice;
        pf::WidgetPtr currentCurrency;
        pf::WidgetPtr buy;
        pf::WidgetPtr snapping;
        std::shared_ptr<pf::Label> snappingTip;
        std::shared_ptr<pf::Label> countdown;
        pf::WidgetPtr limitPanel;
        std::shared_ptr<pf::Label> limit;
        std::shared_ptr<pf::Label> limitCount;
        std::shared_ptr<pf::Label> description;
        std::shared_ptr<Util::UIItemIcon> icon;
    };

    static Slot bindSlot(pf::Widget& root);
    static void fill(Slot& slot, const tables::MallItems* offer);
    static void applyEntry(Slot& slot, const tables::MallItems* offer, const p14::mall_info* entry);

    pf::Widget& _cell;
    std::array<Slot, 2> _slots;
};

}  // namespace gm::Mall
