// The compound screen's totem tab: the totem elements of the bag, one cell a stack, and compounding the next level.
#pragma once

#include "model/pack/item_vo.h"
#include "protocol/id64.h"
#include "screens/compound/compound_tab.h"

namespace pf {
class ListView;
}

namespace tables {
struct ItemTemplate;
struct TotemMaterial;
}  // namespace tables

namespace gm::Util {
class UINumSelect;
class UIItemIcon;
}  // namespace gm::Util

namespace gm::Compound {

/// One bag stack of a totem element in the list.
class TotemMaterialItem : public fw::Scope {
public:
    using ClickEvent = std::function<void(const Pack::ItemVO&)>;

    TotemMaterialItem();

    const pf::WidgetPtr& ui() const { return _ui; }
    const Pack::ItemVO& data() const { return _data; }
    void setData(const Pack::ItemVO& item);
    void setOnClickEvent(ClickEvent callback) { _onClick = std::move(callback); }
    void updateSelectedState(bool selected) const;

private:
    pf::WidgetPtr _ui;
    Pack::ItemVO _data;
    std::shared_ptr<Util::UIItemIcon> _icon;
    ClickEvent _onClick;
};

class TabViewIII : public Tab {
public:
    explicit TabViewIII(DataProxy& proxy);

    void showCompoundSuccessEffect() override;
    void finalize() override;

private:
    void buildList();
    void toggleEmptyTip(bool visible);
    void showEntry(const Pack::ItemVO& item, bool forced);
    void select(const TotemMaterialItem& cell);
    void compound();

    DataProxy& _proxy;
    pf::WidgetPtr _view;
    std::shared_ptr<pf::ListView> _listView;
    StonePanel _left, _right;
    std::shared_ptr<pf::Label> _ratio;
    std::shared_ptr<Util::UINumSelect> _picker;
    std::vector<std::unique_ptr<TotemMaterialItem>> _cells;
    std::optional<Pack::ItemVO> _selected;
    int _targetId = 0;
    bool _empty = true;
};

}  // namespace gm::Compound
