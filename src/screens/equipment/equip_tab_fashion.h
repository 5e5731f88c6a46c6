// The forge's fashion tab: the player's two fashion slots, and the fashions worn, in the bag and on sale.
#pragma once

#include <map>

#include "screens/equipment/piece_list_tab.h"

namespace pf {
class Label;
}

namespace tables {
struct MallItems;
}

namespace gm::Equipment {

enum class FashionRowType { WORN = 1, IN_BAG = 2, ON_SALE = 3 };

struct FashionEntry {
    FashionRowType onType = FashionRowType::WORN;
    Pack::ItemVO item{};  ///< a sale row holds only the template's id, quality and power, its id being the template
    const tables::MallItems* mallInfo = nullptr;
};

struct FashionRow {
    explicit FashionRow(pf::Widget& row);

    pf::WidgetPtr cell, preview, putOn, putOff, buy;
    std::shared_ptr<pf::Label> name, fightVal;
    int index = 0;
};

class EquipTabFashion : public PieceListTab<FashionEntry, FashionRow> {
public:
    static constexpr int SUIT = 11;
    static constexpr int RING = 12;

    EquipTabFashion();

    void refreshView(const Hero::Fighter& hero, const Pack::ItemPtr& equip, std::optional<int> cellPos) override;
    void showErrorTxt(int code, bool current) override;
    std::optional<int> getCellPos() const { return _cellPos; }
    void clearSelected();
    /// Gives the panel the player's own look back, and forgets the previews.
    void endPreviews();

private:
    void showSlots();
    void onSlot(int position);
    std::vector<FashionEntry> saleRows(std::optional<int> position) const;
    void showEmptyTip();
    void fill(FashionRow& row, const FashionEntry& entry) override;
    void onPreview(const FashionRow& row);
    void onPutOn(const FashionRow& row);
    void onPutOff(const FashionRow& row);
    void onCell(const FashionRow& row);

    // The rows and previews are the tab's own, not shared by every tab and kept after the forge closes: a preview
    // kept would title its row "还原" on the next forge, whose panel shows the player's own look.
    std::optional<int> _cellPos;
    std::map<int, Pack::ItemPtr> _slotFashions;
    std::map<int, Id64> _previews;  ///< by sub-category, the row shown on the model
    double _tipX = 0;
};

}  // namespace gm::Equipment
