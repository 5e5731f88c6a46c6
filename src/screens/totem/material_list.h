// The bag's elements of one type, best first, from which the totem tab inlays one in a position.
#pragma once

#include "framework/view.h"
#include "model/totem/totem_routes.h"
#include "ui/lists/row_list.h"

namespace pf {
class Label;
}

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Totem {

/// Two elements side by side.
struct MaterialRow {
    struct Cell {
        pf::WidgetPtr root;
        std::shared_ptr<pf::Label> name, lv;
        std::shared_ptr<Util::UIItemIcon> icon;
        Pack::ItemPtr item;
    };

    explicit MaterialRow(pf::Widget& widget);

    std::array<Cell, 2> cells;
};

class MaterialList : public fw::View {
public:
    explicit MaterialList(MaterialListArgs args);
    void initialize() override;

    const Pack::ItemList& items() const { return _items; }
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return findChild("Panel/ButtonClose"); }
    /// The first built cell that shows that element.
    pf::WidgetPtr getTargetItemByIndex(int templateId);

private:
    void fill(MaterialRow& row, int index);
    void choose(const Pack::ItemPtr& item);

    Pack::ItemList _items;
    int _raceOrCommon;
    std::function<void(const Pack::ItemVO&)> _selectedCallback;
    std::shared_ptr<Common::RowList<MaterialRow>> _list;
};

}  // namespace gm::Totem
