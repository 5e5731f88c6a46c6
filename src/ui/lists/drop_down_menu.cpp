/*
 * Keeps title rows in a list and puts the menu rows of one open group directly under its title.
 * refresh and toggleGroup both go through fillRows, which reuses the rows there are, makes those
 * that are lacking and leaves the surplus to trimRows. A touch passes through onRowTouch, which
 * may open or close a group before it tells the provider and then the event function.
 */
#include "ui/lists/drop_down_menu.h"

#include "framework/scope.h"

namespace gm::Util {
namespace {

constexpr double SCROLL_TIME = 0.3;

}  // namespace

void UIMenuList::addParent(pf::Node& parent, pf::Vec2 position, int zOrder) {
    setPosition(position);
    parent.addChild(shared(), zOrder);
}

void UIMenuList::refresh() {
    if (!_titles.provider || !_menu.provider) return;
    fillRows(_titles, CLICK_TITLE_ITEM, 0);
    // Toggling the group that is open closes it, here because its title is gone. With no group
    // open the comparison is false.
    if (_openGroup > std::ssize(_titles.widgets)) toggleGroup(*_openGroup);
    if (_openGroup) fillRows(_menu, CLICK_MENU_ITEM, *_openGroup);
}

void UIMenuList::finalize() {
    trimRows(_titles, 0);
    trimRows(_menu, 0);
    _openGroup.reset();
    removeFromParent();
}

void UIMenuList::fillRows(Rows& rows, EventKind kind, int group) {
    const Provider& provider = *rows.provider;
    const int count = std::max(0, provider.getItemNum(group));
    for (int index = 1; index <= count; ++index) {
        if (index > std::ssize(rows.widgets)) {
            const pf::WidgetPtr row = provider.getItem();
            if (provider.init) provider.init(*row);
            row->setTouchEnabled(true);
            row->setOnTouch(fw::makeHandle(this, [this, kind, index, sender = row.get()](const pf::Touch& touch) {
                onRowTouch(kind, {*sender, touch.phase, index});
            }));
            // Only one group is open, so its title is the list's row of that number.
            insertItem(row, kind == CLICK_TITLE_ITEM ? itemCount() : group + index - 1);
            rows.widgets.push_back(row);
        }
        provider.setItemData(*rows.widgets[index - 1], index, group);
    }
    // Also needed when nothing is surplus, as trimRows lays out the rows just inserted.
    trimRows(rows, count);
}

void UIMenuList::trimRows(Rows& rows, int count) {
    while (std::ssize(rows.widgets) > count) {
        // Surplus rows leave from this fixed place, so those before it keep the index their touch
        // handler captured. Going from five rows to three removes place 3 twice.
        const pf::WidgetPtr row = rows.widgets[count];
        rows.widgets.erase(rows.widgets.begin() + count);
        if (rows.provider->finalize) rows.provider->finalize(*row);
        row->removeFromParent();
    }
    layOutItems();
}

void UIMenuList::toggleGroup(int group) {
    // Menu rows are not carried over to another group, since they stand under the old title.
    trimRows(_menu, 0);
    if (_openGroup == group) return _openGroup.reset();
    _openGroup = group;
    fillRows(_menu, CLICK_MENU_ITEM, group);
    // Scrolls the title to the top: in content 1000 high, a title whose top is at 700 needs an
    // offset of 300. The rows must be laid out by then.
    scrollToOffset({0, contentSize().height - _titles.widgets[group - 1]->boundingBox().top()}, SCROLL_TIME);
}

void UIMenuList::onRowTouch(EventKind kind, const Click& click) {
    const Rows& rows = kind == CLICK_TITLE_ITEM ? _titles : _menu;
    // The function here and the rows below are copied, because a callback may replace the provider
    // or refresh the list.
    const auto onClickItem = rows.provider->onClickItem;
    if (kind == CLICK_MENU_ITEM && !onClickItem) return;
    if (kind == CLICK_TITLE_ITEM && click.phase == pf::TouchPhase::Ended) toggleGroup(click.clickedIdx);

    if (onClickItem) {
        int index = 1;
        for (const pf::WidgetPtr& row : std::vector(rows.widgets)) onClickItem(click, *row, index++);
    }
    _eventFunc(kind, click);
}

}  // namespace gm::Util
