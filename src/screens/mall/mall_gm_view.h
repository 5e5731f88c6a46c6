// The game master's grant panel: every item template from 100000 on, as store offers, narrowed by a search of ids and
// names, and granted by the count picked.
#pragma once

#include <vector>

#include "framework/view.h"
#include "tables/t_mall_items_table.h"
#include "ui/lists/row_list.h"

namespace gm::Mall {

class MallItemView;

class MallGMView : public fw::View {
public:
    static constexpr int ITEM_ID_LOW_BOUND = 100000;

    MallGMView();
    void initialize() override;

    /// Shows the offers whose id in decimal or whose name holds `text` literally; all for an empty text.
    void search(const std::string& text);
    int shownCount() const { return static_cast<int>(_shown.size()); }

private:
    void finalize() override;
    void onCharacterUpdateInfo();
    void onItemViewWillBuy(int templateId);

    std::vector<tables::MallItems> _full;
    std::vector<const tables::MallItems*> _shown;
    std::shared_ptr<Common::RowList<MallItemView>> _list;
};

}  // namespace gm::Mall
