// The compound screen's gem tab: the gem kinds of the bag, the chosen one beside what it makes, and how many to make.
#pragma once

#include "screens/compound/compound_tab.h"
#include "screens/compound/stone_cells.h"
#include "ui/lists/row_list.h"

namespace gm::Util {
class UINumSelect;
}

namespace gm {
struct StoneVo;
}

namespace gm::Compound {

class TabViewI : public Tab {
public:
    explicit TabViewI(DataProxy& proxy);

    void setVisible(bool shown, int zOrder) override;
    void refreshView(int selectIdx) override;
    void showCompoundSuccessEffect() override;
    void finalize() override;

private:
    void buildList();
    void setEmptyTip();
    void updateStoneInfo(const StoneVo& record);
    void compound();
    void goToShop();
    void afterSuccess();

    DataProxy& _proxy;
    pf::WidgetPtr _view;
    StonePanel _left, _right;
    std::shared_ptr<pf::Label> _ratio;
    std::shared_ptr<Util::UINumSelect> _picker;
    std::shared_ptr<Common::RowList<StoneItemI>> _list;
    bool _empty = true;
};

}  // namespace gm::Compound
