// A scroll view that lines its items up, from the top or from the left.
#pragma once

#include "platform/widgets/scroll_view.h"

namespace pf {

/// Every item exists as a node. Indices count from 0. An item that changes its size is made room for at the next frame.
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    void setDirection(ScrollDirection direction) override;
    void setItemGap(double gap);
    /// Across the list: 0 is the left or top, 0.5 the middle, 1 the other side.
    void setItemAlignment(double share);

    void addItem(NodePtr item) { insertItem(std::move(item), itemCount()); }
    void insertItem(NodePtr item, int index);
    /// Does nothing for an index without an item.
    void removeItem(int index);
    void removeAllItems();

    std::vector<NodePtr> items() const;
    int itemCount() const { return static_cast<int>(items().size()); }
    /// Null for an index without an item.
    NodePtr item(int index) const;
    /// Of the item that is, or holds, that node.
    std::optional<int> indexOf(const Node& node) const;

    /// Lines the items up and sizes the content now.
    void layOutItems();

    /// The item on which a touch began last.
    std::optional<int> selectedIndex() const { return _selected; }
    /// Runs when an item, or a widget in it, is tapped.
    void setOnItemTap(std::function<void(int index)> handler) { _onItemTap.set(std::move(handler)); }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<ListView>(*this); }
    void onCloned(const Node& original) override;
    void onFrame(double dt) override;
    void onSizeChanged() override;
    void onTouchWithin(const Touch& touch) override;

private:
    bool isSideways() const { return direction() == ScrollDirection::Horizontal; }
    double itemsLength() const;

    std::vector<std::weak_ptr<Node>> _items;
    double _gap = 0;
    double _alignment = 0;
    double _length = 0;
    std::optional<int> _selected;
    Handler<void(int)> _onItemTap;
};

}  // namespace pf
