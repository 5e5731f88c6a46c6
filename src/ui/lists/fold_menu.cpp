/*
 * Rows are built here from the counts and row objects that the virtual calls supply, and a tap on
 * a title folds or unfolds its group. A refresh reuses rows by position, appends the missing ones
 * and drops the surplus from the end, so the group number held by a title's tap handler stays
 * right. Folding removes a group's item rows and keeps its title. A removed row goes through
 * `dropRow`, which also clears the raw selection pointers.
 */
#include "ui/lists/fold_menu.h"

#include "framework/runtime.h"
#include "platform/base/log.h"

namespace gm::Common {

void UIMenuItem::setSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    showSelected(selected);
}

void FoldMenu::addToParent(pf::Node& parent, pf::Vec2 position, int zOrder) {
    if (groupCount() == 0) pf::log("ui", "分组数据为空!");  // under the toolkit's console tag, as all its lines
    refreshAll();
    if (const int group = defaultGroup.value_or(0); group >= 1 && group <= groupCount()) {
        setSelectedTitle(*_rows[group - 1].title);
        fillItems(group);
        const auto& items = _rows[group - 1].items;
        if (const int item = defaultItem.value_or(0); item >= 1 && item <= std::ssize(items)) {
            setSelectedItem(*items[item - 1]);
        }
    }
    setPosition(position);
    parent.addChild(shared(), zOrder);
}

void FoldMenu::finalize() {
    itemClickFunc = {};
    removeFromParent();
}

// Leaves the title selected before as it is, since with `showMulti` several groups stay unfolded;
// folding the old one is up to the caller. It fills in no items either.
void FoldMenu::setSelectedTitle(UIMenuItem& title) {
    if (_selectedTitle == &title) return;
    title.setSelected(true);
    _selectedTitle = &title;
    selectedTitleChanged.notify();
}

void FoldMenu::setSelectedItem(UIMenuItem& item) {
    if (_selectedItem == &item) return;
    if (_selectedItem) _selectedItem->setSelected(false);
    item.setSelected(true);
    _selectedItem = &item;
    selectedItemChanged.notify();
}

void FoldMenu::refreshAll() {
    while (std::ssize(_rows) > groupCount()) {
        trimItems(_rows.back(), 0);
        dropRow(_rows.back().title);
        _rows.pop_back();
    }
    for (int group = 1; group <= groupCount(); ++group) {
        if (group > std::ssize(_rows)) appendTitle();
        refreshGroup(group);
    }
    layOutItems();
}

void FoldMenu::refreshGroup(int group) {
    // No rows exist until `addToParent` has built them, though the data may be replaced earlier.
    if (group > std::ssize(_rows)) return;
    UIMenuItem& title = *_rows[group - 1].title;
    fillTitle(title, group);
    if (title.selected()) fillItems(group);
}

std::optional<int> FoldMenu::groupOf(const UIMenuItem* title) const {
    for (int group = 1; group <= std::ssize(_rows); ++group) {
        if (_rows[group - 1].title.get() == title) return group;
    }
    return std::nullopt;
}

void FoldMenu::appendTitle() {
    const RowPtr title = makeTitle();
    _rows.push_back({title, {}});
    const int group = static_cast<int>(_rows.size());
    title->ui()->setTouchEnabled(true);
    title->ui()->setOnTap(title->makeHandle([this, group] { onTitleTap(group); }));
    addItem(title->ui());
}

void FoldMenu::fillItems(int group) {
    GroupRows& rows = _rows[group - 1];
    const int count = itemCountOf(group);
    for (int item = 1; item <= count; ++item) {
        if (item > std::ssize(rows.items)) appendItem(group);
        fillItem(*rows.items[item - 1], group, item);
    }
    trimItems(rows, count);
}

void FoldMenu::appendItem(int group) {
    GroupRows& rows = _rows[group - 1];
    const RowPtr item = makeItem();
    rows.items.push_back(item);
    item->ui()->setTouchEnabled(true);
    // The handler holds a raw pointer: a `RowPtr` in it would make the row and its widget keep
    // each other alive.
    item->ui()->setOnTouch(
        item->makeHandle([this, row = item.get()](const pf::Touch& touch) { onItemTouch(*row, touch.phase); }));
    // The new row is counted already: under a title at 4 with two items, the third goes to 4 + 3 =
    // 7.
    insertItem(item->ui(), indexOf(*rows.title->ui()).value_or(0) + static_cast<int>(rows.items.size()));
}

void FoldMenu::trimItems(GroupRows& rows, int count) {
    for (; std::ssize(rows.items) > count; rows.items.pop_back()) dropRow(rows.items.back());
    layOutItems();
}

void FoldMenu::dropRow(const RowPtr& row) {
    row->finalize();
    row->endScope();
    // Repeated here because a row class may override `finalize` without removing the widget.
    row->ui()->removeFromParent();
    if (_selectedTitle == row.get()) _selectedTitle = nullptr;
    if (_selectedItem == row.get()) _selectedItem = nullptr;
    // The row's own handler may be running.
    fw::Runtime::current().releaseLater(row);
}

void FoldMenu::fold(int group) {
    GroupRows& rows = _rows[group - 1];
    trimItems(rows, 0);
    rows.title->setSelected(false);
    if (_selectedTitle == rows.title.get()) _selectedTitle = nullptr;
}

void FoldMenu::onTitleTap(int group) {
    const RowPtr title = _rows[group - 1].title;
    if (title->selected()) return fold(group);
    if (const auto open = groupOf(_selectedTitle); open && !showMulti) fold(*open);

    fillItems(group);
    if (const auto& items = _rows[group - 1].items; autoSelectFirstItem && !items.empty()) {
        setSelectedItem(*items.front());
    }
    // A listener of `selectedItemChanged` may have refreshed the menu and dropped this row; the
    // local `title` keeps it alive for this check.
    if (!title->hasEnded()) setSelectedTitle(*title);
}

void FoldMenu::onItemTouch(UIMenuItem& item, pf::TouchPhase phase) {
    if (phase == pf::TouchPhase::Ended) setSelectedItem(item);
    // Called through a copy, so that a callback that runs `finalize`, which empties
    // `itemClickFunc`, does not destroy itself while it runs.
    if (const auto callback = itemClickFunc) callback(item, phase);
}

}  // namespace gm::Common
