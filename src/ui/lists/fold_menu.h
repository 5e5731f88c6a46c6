// A two-level menu: a row for each group and, under a group that is unfolded, a row for each of its items.
//
//     _menu = pf::make<UIMenuList<Group, TitleRow, GoodsRow>>(pf::Size(310, 510), groups);
//     _menu->defaultGroup = 1;
//     _menu->addToParent(*child("frame/menu"));
//     bind(_menu->selectedItemChanged, &MarketView::showGoods);
#pragma once

#include "framework/scope.h"
#include "platform/widgets/list_view.h"

namespace gm::Common {

/// The base of a title row or an item row. A row class is made without arguments and has `setData(const Record&)`.
class UIMenuItem : public fw::Scope {
public:
    const pf::WidgetPtr& ui() const { return _ui; }
    /// A title is selected while its group is unfolded.
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// Runs when the row leaves a menu that stays.
    virtual void finalize() { _ui->removeFromParent(); }

protected:
    explicit UIMenuItem(pf::WidgetPtr ui) : _ui(std::move(ui)) {}

    /// Changes the look. It is not called for the first, unselected state.
    virtual void showSelected(bool /*selected*/) {}

private:
    pf::WidgetPtr _ui;
    bool _selected = false;
};

/// The part of `UIMenuList` that knows no record or row class. Groups and items count from 1.
class FoldMenu : public pf::ListView {
public:
    /// Builds the rows, once. Set the options below first.
    void addToParent(pf::Node& parent, pf::Vec2 position = {}, int zOrder = 1);
    void finalize();

    bool showMulti = false;            ///< More than one group may be unfolded.
    bool autoSelectFirstItem = false;  ///< When a tap unfolds a group.
    std::optional<int> defaultGroup;
    std::optional<int> defaultItem;
    /// Hears every phase of a touch on an item; at its end the item is selected already.
    std::function<void(UIMenuItem&, pf::TouchPhase)> itemClickFunc;

    /// Neither tells of a selection that ends because its row is folded or removed.
    fw::Signal<> selectedTitleChanged;
    fw::Signal<> selectedItemChanged;
    void setSelectedTitle(UIMenuItem& title);
    void setSelectedItem(UIMenuItem& item);

protected:
    using RowPtr = std::shared_ptr<UIMenuItem>;

    explicit FoldMenu(pf::Size size) : ListView(size) {}

    virtual int groupCount() const = 0;
    virtual int itemCountOf(int group) const = 0;
    virtual RowPtr makeTitle() const = 0;
    virtual RowPtr makeItem() const = 0;
    virtual void fillTitle(UIMenuItem& row, int group) const = 0;
    virtual void fillItem(UIMenuItem& row, int group, int item) const = 0;

    void refreshAll();
    void refreshGroup(int group);
    std::optional<int> groupOf(const UIMenuItem* title) const;

    UIMenuItem* _selectedTitle = nullptr;
    UIMenuItem* _selectedItem = nullptr;

private:
    struct GroupRows {
        RowPtr title;
        std::vector<RowPtr> items;
    };

    void appendTitle();
    void fillItems(int group);
    void appendItem(int group);
    void trimItems(GroupRows& rows, int count);
    void dropRow(const RowPtr& row);
    void fold(int group);
    void onTitleTap(int group);
    void onItemTouch(UIMenuItem& item, pf::TouchPhase phase);

    std::vector<GroupRows> _rows;
};

/// A `Group` has a vector `items`. `Title` and `Item` are the row classes of a group and of one of those items.
template <class Group, class Title, class Item>
class UIMenuList : public FoldMenu {
public:
    explicit UIMenuList(pf::Size size = {200, 200}, std::vector<Group> groupData = {})
        : FoldMenu(size), _groupData(std::move(groupData)) {}

    const std::vector<Group>& groupData() const { return _groupData; }
    /// The title unfolded last, and the selected item; null for none.
    Title* selectedTitle() const { return static_cast<Title*>(_selectedTitle); }
    Item* selectedItem() const { return static_cast<Item*>(_selectedItem); }

    /// These reuse the rows that they can, and keep each group folded or unfolded.
    void refresh(std::vector<Group> groupData) {
        _groupData = std::move(groupData);
        refreshAll();
    }
    void refreshTitleAtIndex(int index, Group group) {
        _groupData.at(index - 1) = std::move(group);
        refreshGroup(index);
    }
    void refreshSelectedTitle(Group group) {
        if (const auto index = groupOf(_selectedTitle)) refreshTitleAtIndex(*index, std::move(group));
    }

private:
    int groupCount() const override { return static_cast<int>(_groupData.size()); }
    int itemCountOf(int group) const override { return static_cast<int>(_groupData.at(group - 1).items.size()); }
    RowPtr makeTitle() const override { return std::make_shared<Title>(); }
    RowPtr makeItem() const override { return std::make_shared<Item>(); }
    void fillTitle(UIMenuItem& row, int group) const override {
        static_cast<Title&>(row).setData(_groupData.at(group - 1));
    }
    void fillItem(UIMenuItem& row, int group, int item) const override {
        static_cast<Item&>(row).setData(_groupData.at(group - 1).items.at(item - 1));
    }

    std::vector<Group> _groupData;
};

}  // namespace gm::Common
