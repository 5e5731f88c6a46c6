// The forge's wear tab: the bag's equipment beside what the shown hero wears, to put on and take off.
#pragma once

#include "screens/equipment/piece_list_tab.h"

namespace pf {
class Label;
}

namespace gm::Equipment {

/// A piece of the bag, or one the hero wears (`isOn`); no item stands for an empty bag, and offers the shop.
struct DressEntry {
    Pack::ItemPtr item{};
    bool isOn = false;
};

struct DressRow {
    explicit DressRow(pf::Widget& row);
    /// 1 puts on, 2 takes off, 3 goes to the shop.
    void setBtnEnabled(int mode) const;

    pf::WidgetPtr cell, putOn, putOff, shop, fightTxt, toShop;
    std::shared_ptr<pf::Label> name, fightVal, dressedDesc, suitInfo;
    int index = 0;
};

class EquipTabDress : public PieceListTab<DressEntry, DressRow> {
public:
    EquipTabDress();

    void refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) override;
    void showErrorTxt(int code, bool current) override;
    /// The put-on button of the first row of that template, while the list shows it.
    pf::WidgetPtr getItemPutOnBtnByID(int templateId);

private:
    void fill(DressRow& row, const DressEntry& entry) override;
    void putOn(const DressRow& row);
    void putOff(const DressRow& row);
    void openDetail(const DressRow& row);
    void openSuit(const DressRow& row);

    // The tab's own, not shared by every tab and kept after the forge closes: the forge refreshes a new tab as it
    // opens, and the suit view is handed its wearer.
    std::optional<Hero::Fighter> _hero;
};

}  // namespace gm::Equipment
