// The VIP gift page: for every VIP level a row of its free gift and up to three for sale, over the player's VIP level
// and the recharge still needed for the next.
#pragma once

#include "screens/gift/gift_page.h"
#include "ui/lists/row_list.h"

namespace gm::Gift {

class GiftDataProxy;
struct VipGiftCell;

class VipView : public GiftPage {
public:
    static constexpr const char* NAME = "Gift.VipView";

    /// `host` is closed when the player goes to recharge; it may be null.
    VipView(pf::WidgetPtr content, fw::View* host);
    void initialize() override;

    /// Cells of the list: VIP 0 to 8 below VIP 8, every level from there on.
    int cellCount() const { return _cells; }

private:
    void finalize() override;
    void updateVipDisplay();
    void fillCell(VipGiftCell& cell, int position);

    pf::WidgetPtr _content;
    fw::View* _host;
    GiftDataProxy& _gifts;
    int _cells = 0;
    std::shared_ptr<Common::RowList<VipGiftCell>> _list;
};

}  // namespace gm::Gift
