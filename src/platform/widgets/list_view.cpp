/*
 * Lines up nodes that live in the scroll view's content, in the order of a separate list of weak
 * pointers. `items` filters that list at each call, so indices count only nodes that are still
 * children of the content. `layOutItems` measures the items, sizes the content and places them; it
 * runs after changes to the list or the view, and `onFrame` repeats it when the items' total
 * length has changed.
 */
#include "platform/widgets/list_view.h"

#include <algorithm>

namespace pf {
namespace {

/// The room an item takes does not depend on its scale, so one may pop or pulse without pushing the others.
double lengthOf(const Node& item, bool sideways) {
    return sideways ? item.width() : item.height();
}

}  // namespace

ListView::ListView(Size size, ScrollDirection direction) : ScrollView(size, direction) {}

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    layOutItems();
}

void ListView::setItemGap(double gap) {
    _gap = gap;
    layOutItems();
}

void ListView::setItemAlignment(double share) {
    _alignment = share;
    layOutItems();
}

void ListView::insertItem(NodePtr item, int index) {
    auto all = items();
    content().addChild(item);
    // An index out of range is moved to the nearest end: with 3 items, -1 inserts at the front and
    // 9 at the back.
    all.insert(all.begin() + std::clamp(index, 0, static_cast<int>(all.size())), std::move(item));
    _items.assign(all.begin(), all.end());
    layOutItems();
}

void ListView::removeItem(int index) {
    // Leaving the content is enough, as `items` then skips the node.
    if (const NodePtr node = item(index)) node->removeFromParent();
    layOutItems();
}

void ListView::removeAllItems() {
    for (const NodePtr& node : items()) node->removeFromParent();
    _items.clear();
    layOutItems();
}

/// An item that was taken out of the content by any means is no item any more.
std::vector<NodePtr> ListView::items() const {
    std::vector<NodePtr> present;
    for (const auto& each : _items) {
        if (NodePtr node = each.lock(); node && node->parent() == &content()) present.push_back(std::move(node));
    }
    return present;
}

NodePtr ListView::item(int index) const {
    const auto all = items();
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

std::optional<int> ListView::indexOf(const Node& node) const {
    const auto all = items();
    const auto found = std::ranges::find_if(all, [&](const NodePtr& each) { return node.isInside(*each); });
    return found == all.end() ? std::nullopt : std::optional(static_cast<int>(found - all.begin()));
}

void ListView::layOutItems() {
    const bool sideways = isSideways();
    _length = itemsLength();
    // The side given as 0 is widened to the view's by `setContentSize`, and so is a list shorter
    // than the view.
    setContentSize(sideways ? Size(_length, 0) : Size(0, _length));
    double along = 0;
    for (const NodePtr& node : items()) {
        const double across = _alignment * (sideways ? height() - node->height() : width() - node->width());
        const double left = sideways ? along : across;
        // Positions count upwards but a vertical list runs down from the top. In a content 300
        // high, an item 40 high that starts 100 along has its bottom at 160.
        const double bottom = contentSize().height - (sideways ? across : along) - node->height();
        // A node is placed by its anchor, so the anchor's share of the size is added to the lower
        // left corner.
        node->setPosition(left + node->width() * node->anchor().x, bottom + node->height() * node->anchor().y);
        along += lengthOf(*node, sideways) + _gap;
    }
}

double ListView::itemsLength() const {
    // Starts one gap short because n items have n - 1 gaps: three items of 50 with a gap of 10
    // give 170. An empty list would end at minus the gap, hence the limit at 0.
    double length = -_gap;
    for (const NodePtr& node : items()) length += lengthOf(*node, isSideways()) + _gap;
    return std::max(length, 0.0);
}

void ListView::onCloned(const Node& original) {
    ScrollView::onCloned(original);
    const auto& source = static_cast<const ListView&>(original);
    const auto& sourceChildren = source.content().children();
    _items.clear();
    for (const NodePtr& node : source.items()) {
        // The copied weak pointers still refer to the original's nodes. Each item is looked up by
        // its place among the original's children and taken from the same place in the clone's
        // content, so both must have the same order.
        _items.push_back(content().children()[std::ranges::find(sourceChildren, node) - sourceChildren.begin()]);
    }
}

void ListView::onFrame(double dt) {
    // Comparing the sum with that of the last layout spares placing the items in each frame.
    if (itemsLength() != _length) layOutItems();
    ScrollView::onFrame(dt);
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layOutItems();
}

void ListView::onTouchWithin(const Touch& touch) {
    ScrollView::onTouchWithin(touch);
    if (touch.phase == TouchPhase::Began) {
        const auto all = items();
        const auto hit = std::ranges::find_if(all, [&](auto& each) { return each->containsWorldPoint(touch.start); });
        // A touch between the items clears the selection, so its end runs no tap handler.
        _selected = hit == all.end() ? std::nullopt : indexOf(**hit);
    } else if (touch.phase == TouchPhase::Ended && _selected && !isDragging()) {
        _onItemTap(*_selected);
    }
}

}  // namespace pf
