/*
 * Scrolls through any number of rows with a small window of widgets that travels along the
 * content. build measures the prototype and starts a timer that clones the widgets one by one;
 * finishCreation adds a spare at each end and runs the calls that came too early. From then on
 * followScroll compares the scroll position with _showIndex and passes widgets from one end of
 * _itemList to the other, using place for the position and fill for the data. _step tells whether
 * the window is complete, and dropItems resets it before a new build.
 */
#include "ui/lists/circle_list_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/error.h"
#include "framework/scope.h"
#include "framework/util/math.h"
#include "model/core/prompts.h"
#include "platform/base/log.h"

namespace gm::Common {
namespace {

constexpr pf::Size DEFAULT_SIZE{200, 200};
constexpr double FIRST_ITEM_DELAY = 0.2;
constexpr double ITEM_INTERVAL = 0.033;
constexpr double FINISH_DELAY = 0.02;
/// A strip of the viewport narrower than this does not count as room for one more item.
constexpr double SLIVER = 10;
/// How many items beyond an end the widgets without data wait.
constexpr double PARKING_DISTANCE = 1000;
constexpr double REAL_ITEM_REACH = 2000;

void complain(std::string_view operation) {
    pf::log("ui", "error CircleListView delegate has no " + std::string(operation) + " function");
}

/// Puts the operation's name in front of whatever it throws.
void runNamed(std::string_view operation, const std::function<void()>& call) {
    // Only a std::exception is given the name; anything else thrown passes through unchanged.
    try {
        call();
    } catch (const std::exception& error) {
        throw fw::Error("【circleListView " + std::string(operation) + "异常】：" + error.what());
    }
}

}  // namespace

// The base scrolls horizontally in both cases; the direction decides only whether initialize turns
// the list. Without a size, building waits for setDelegate or setAreaSize.
CircleListView::CircleListView(std::optional<Delegate> delegate, std::optional<pf::Size> size,
                               pf::ScrollDirection direction)
    : ScrollView(size.value_or(DEFAULT_SIZE), pf::ScrollDirection::Horizontal),
      _orientation(direction),
      _delegate(std::move(delegate)),
      _sized(size.has_value()) {}

void CircleListView::initialize() {
    if (isVertical()) {
        setRotation(90);
        // Once turned, the x axis runs down the screen, so the two lengths swap: 300 by 500 on the
        // screen is 500 by 300 here. From now on width() is the length along the scroll axis.
        setSize({height(), width()});
    }
    addScrollListener([this](pf::ScrollEvent event) { onScroll(event); });
    if (_delegate && _sized) build();
}

CircleListViewPtr CircleListView::addTo(pf::Node& holder, Delegate delegate, pf::ScrollDirection direction) {
    auto list = pf::make<CircleListView>(std::move(delegate), holder.size(), direction);
    list->cover(holder);
    return list;
}

void CircleListView::cover(pf::Node& holder) {
    // A turned list hangs down from its position, which must therefore be the holder's top edge.
    setPosition(0, isVertical() ? holder.height() : 0);
    holder.addChild(shared());
}

ListDelegate CircleListView::createDelegate() {
    // The null that follows the message is refused by build, so at least this operation has to be
    // replaced before the list can be built.
    return {.getDefaultItem = [] { return complain("getDefaultItem"), pf::WidgetPtr(); },
            .getItemNumber = [] { return complain("getItemNumber"), 0; },
            .initializeItem = [](pf::Widget&, int) { complain("initializeItem"); },
            .setDataToItem = [](pf::Widget&, int) { complain("setDataToItem"); }};
}

void CircleListView::setDelegate(Delegate delegate) {
    // This comes before the new delegate is stored, so that the old widgets are finalized by the
    // delegate that set them up.
    dropItems();
    _delegate = std::move(delegate);
    build();
}

void CircleListView::setAreaSize(pf::Size size) {
    setSize(size);
    if (!_delegate) return;
    dropItems();
    build();
}

void CircleListView::finalize() {
    dropItems();
    removeFromParent();
}

// Creation

void CircleListView::build() {
    _defaultItem = _delegate->getDefaultItem ? _delegate->getDefaultItem() : nullptr;
    if (!_defaultItem || !_delegate->getItemNumber || !_delegate->setDataToItem) {
        throw fw::Error("gm.Common.CircleListView: the delegate must give a default item, a count and the data");
    }
    _itemSpaceWidth = (isVertical() ? _defaultItem->height() : _defaultItem->width()) + _delegate->gap;
    if (_itemSpaceWidth < 1) throw fw::Error("gm.Common.CircleListView: the default item has no size");
    // With a pitch of 100, a viewport of 510 gives 600 / 100 = 6: five full rows and a strip just
    // wide enough to count.
    _showItemNumber = std::max(0, fw::toInt((width() + _itemSpaceWidth - SLIVER) / _itemSpaceWidth));

    storeCount();
    setContentPosition({});
    // There is no row to wait for. Otherwise the prompt stays until createNextItem makes the first
    // widget.
    if (_itemNumber == 0) prompts().closeBusy();
    _step = 1;
    _timer = fw::Timer(fw::makeHandle(this, &CircleListView::onCreationTick), FIRST_ITEM_DELAY);
    _timer.fire();
}

void CircleListView::dropItems() {
    // Stops a creation still under way, since a later tick would clone the prototype that is
    // released below.
    _timer.remove();
    _step = 0;
    _showIndex = 1;
    _finishing = false;
    _defaultItem.reset();
    // The list is emptied before the hooks run, so a lookup from inside one finds nothing.
    // finalizeItem is called here for setDelegate and setAreaSize too. At a first setDelegate
    // there are no items, so the unset delegate is not touched.
    for (const Item& item : std::exchange(_itemList, {})) {
        if (_delegate->finalizeItem) _delegate->finalizeItem(*item.widget);
        item.widget->removeFromParent();
    }
}

int CircleListView::readCount() const {
    return std::max(0, _delegate->getItemNumber());
}

void CircleListView::storeCount() {
    _itemNumber = readCount();
    setContentSize({_itemSpaceWidth * _itemNumber, 0});
}

void CircleListView::onCreationTick() {
    try {
        // With five rows to show, ticks 1 to 5 each make a widget, the sixth only shortens the
        // interval, and the seventh finishes.
        if (_step <= _showItemNumber) {
            _timer.setInterval(ITEM_INTERVAL);
            createNextItem();
        } else if (!std::exchange(_finishing, true)) {
            _timer.setInterval(FINISH_DELAY);
        } else {
            _timer.remove();
            finishCreation();
        }
    } catch (...) {
        // Without this the timer would go on ticking after a failure. _step is not CREATED yet, so
        // the list stays uninitialized.
        _timer.remove();
        throw;
    }
}

void CircleListView::createNextItem() {
    prompts().closeBusy();
    const Item item = makeItem(_step++);
    // Entered before the delegate is called, so that getItemByIndexII finds the widget from inside
    // those calls.
    _itemList.push_back(item);
    place(item, _itemNumber);
    if (_delegate->initializeItem) {
        runNamed("initializeItem", [&] { _delegate->initializeItem(*item.widget, item.index); });
    }
    runNamed("setDataToItem", [&] { fill(item, _delegate->setDataToItem); });
}

void CircleListView::finishCreation() {
    // With five rows to show, the window grows from 1..5 to 0..6. The widgets at its ends are
    // filled ahead of need, so that a row is ready when the scroll reaches it.
    const Item spare = makeItem(0);
    const Item last = makeItem(_showItemNumber + 1);
    _itemList.push_front(spare);
    _itemList.push_back(last);
    for (const Item& item : {spare, last}) {
        place(item, _itemNumber);
        if (_delegate->initializeItem) _delegate->initializeItem(*item.widget, item.index);
    }
    // A held jump fills the whole window anyway.
    if (!_held.jump) fill(last, _delegate->setDataToItem);
    // Set before the held calls run, as they would only be held again.
    _step = CREATED;

    const HeldCalls held = std::exchange(_held, {});
    // The order matters: the jump is limited by the content size that rebuild sets, and it fills
    // with setDataToItem, so a refresh with its own fill has to come last.
    if (held.rebuild) rebuild();
    if (held.jump) jumpToItemByIndex(held.jump->index, held.jump->offset);
    if (held.refresh) refresh(*held.refresh);
    for (const Item& item : _itemList) listenToTaps(*item.widget);
    // The player may have dragged the list meanwhile.
    followScroll();
}

CircleListView::Item CircleListView::makeItem(int index) {
    const auto widget = _defaultItem->cloneAs<pf::Widget>();
    if (isVertical()) {
        // Turned back against the list's own rotation, so that the item stands upright.
        widget->setAnchor(pf::anchor::TopLeft);
        widget->setRotation(-90);
    }
    content().addChild(widget);
    return {widget, index};
}

// Filling and recycling

void CircleListView::place(const Item& item, int count) const {
    // With a pitch of 100 and five items, index 3 lies at 200, index 0 at -100000 and index 6 at
    // 100500. The larger of the two counts is used because a jump passes a freshly read one, and a
    // parked widget must also lie beyond content sized by the stored one.
    const double slot = item.index < 1       ? -PARKING_DISTANCE
                        : item.index > count ? PARKING_DISTANCE + std::max(count, _itemNumber)
                                             : item.index - 1;
    item.widget->setPosition(slot * _itemSpaceWidth, 0);
}

void CircleListView::fill(Item item, const Delegate::ItemCall& setData) const {
    if (item.index < 1 || item.index > _itemNumber) return;
    // The data may have shrunk since the count was stored.
    const bool hasData = item.index <= readCount();
    if (hasData) setData(*item.widget, item.index);
    item.widget->setVisible(hasData);
}

void CircleListView::refresh(Delegate::ItemCall setData) {
    if (!isInited()) {
        _held.refresh = std::move(setData);
        return;
    }
    // Works on a copy, because the fill is the screen's code and may change _itemList by calling
    // back into this list.
    for (const Item& item : std::deque(_itemList)) fill(item, setData ? setData : _delegate->setDataToItem);
}

void CircleListView::rebuild() {
    if (!isInited()) {
        _held.rebuild = true;
        return;
    }
    storeCount();
    for (const Item& item : _itemList) place(item, _itemNumber);
}

void CircleListView::jumpToItemByIndex(int index, double offset) {
    if (!isInited()) {
        _held.jump = {index, offset};
        return;
    }
    const int count = readCount();
    // Of 20 items with five to show, the last possible leading index is 16, so a jump to 18 stops
    // there. With fewer items than fit, it is 1.
    const int target = std::clamp(index, 1, lastShowIndex(count));
    shiftWindow(target, count);
    // Kept within the content, so that an offset past the last row leaves no blank below it.
    setContentPosition({-std::clamp(_itemSpaceWidth * (target - 1) + offset, 0.0, scrollRange().x), 0});
    refresh();
    // The window was placed for the target alone. An offset of 250 at a pitch of 100 leads two
    // items further, and the window has to follow.
    if (offset != 0) followScroll();
}

void CircleListView::reload(int index, double offset) {
    // Must come first: the jump keeps its position within the scroll range, which depends on the
    // content size set here.
    rebuild();
    jumpToItemByIndex(index, offset);
}

void CircleListView::shiftWindow(int showIndex, int count) {
    _showIndex = showIndex;
    // Numbers the widgets anew in their present order, starting one before the leading item. Their
    // data is still the old one, so the callers refresh afterwards.
    int index = showIndex - 1;
    for (Item& item : _itemList) {
        item.index = index++;
        place(item, count);
    }
}

void CircleListView::onScroll(pf::ScrollEvent event) {
    if (!isInited()) return;
    _scrollCallback(*this, event);
    if (event == pf::ScrollEvent::Scrolling) followScroll();
}

/// Catches up at once however far the content has gone, so that a fling shows no blank row.
void CircleListView::followScroll() {
    // At a pitch of 100, a content position of -250 gives 2 + 1 = 3. The tiny addition keeps a
    // quotient that rounding left just under a whole number from counting as the item before.
    const double leading = std::floor(-contentPosition().x / _itemSpaceWidth + 1e-9) + 1;
    const int target = std::clamp(fw::toInt(leading), 1, lastShowIndex(_itemNumber));
    const int distance = target - _showIndex;
    // When no widget of the old window would stay in the new one, all are renumbered and filled
    // once. With seven widgets, a move by 3 recycles three of them, while a move by 8 comes here.
    if (isInited() && std::abs(distance) >= std::ssize(_itemList)) {
        shiftWindow(target, _itemNumber);
        refresh();
        return;
    }
    // Filling runs the screen's code, which may drop the items, so the state is checked before
    // each step.
    for (int moved = 0; moved < std::abs(distance) && isInited(); ++moved) recycle(distance > 0);
}

void CircleListView::recycle(bool forward) {
    _showIndex += forward ? 1 : -1;
    Item item;
    if (forward) {
        // With five rows to show, going from 1 to 2 turns the widget of index 0 into index 7;
        // going back turns 7 into 0. The other widgets keep their place and data.
        item = {_itemList.front().widget, _showIndex + _showItemNumber};
        _itemList.pop_front();
        _itemList.push_back(item);
    } else {
        item = {_itemList.back().widget, _showIndex - 1};
        _itemList.pop_back();
        _itemList.push_front(item);
    }
    place(item, _itemNumber);
    fill(item, _delegate->setDataToItem);
}

// Finding and selecting items

void CircleListView::addEventListenerListView(std::function<void(int)> listener) {
    _selectionListener.set(std::move(listener));
    // During creation nothing is attached yet; finishCreation does it for the whole window.
    if (!isInited()) return;
    for (const Item& item : _itemList) listenToTaps(*item.widget);
}

void CircleListView::listenToTaps(pf::Widget& widget) {
    if (!_selectionListener) return;
    widget.setTouchEnabled(true);
    widget.setOnTouch(fw::makeHandle(this, [this, &widget](const pf::Touch& touch) {
        if (touch.phase != pf::TouchPhase::Ended) return;
        // Looked up at the tap, not when the handler is attached, because recycling gives the
        // widget other indices.
        _itemSelectedIndex = indexOf(widget);
        if (_itemSelectedIndex) _selectionListener(*_itemSelectedIndex);
    }));
}

std::vector<pf::WidgetPtr> CircleListView::getItems() const {
    std::vector<pf::WidgetPtr> widgets;
    for (const Item& item : _itemList) widgets.push_back(item.widget);
    return widgets;
}

pf::WidgetPtr CircleListView::getItemByIndex(int index) const {
    return isInited() && index >= 1 && index <= _itemNumber ? getItemByIndexII(index) : nullptr;
}

// The window keeps no stale slots: a widget is found only while it shows that index.
pf::WidgetPtr CircleListView::getItemByIndexII(int index) const {
    const auto found = std::ranges::find(_itemList, index, &Item::index);
    return found == _itemList.end() ? nullptr : found->widget;
}

pf::WidgetPtr CircleListView::getRealItemByIndex(int position) const {
    for (const Item& item : _itemList) {
        // Position counts down to the match, so 1 is the first and 0 or less finds none. Parked
        // widgets fall outside the reach once the pitch is 2 or more.
        if (std::abs(item.widget->x()) < REAL_ITEM_REACH && --position == 0) return item.widget;
    }
    return nullptr;
}

std::optional<int> CircleListView::indexOf(const pf::Node& node) const {
    const auto found = std::ranges::find_if(_itemList, [&](const Item& item) { return node.isInside(*item.widget); });
    return found == _itemList.end() ? std::nullopt : std::optional(found->index);
}

}  // namespace gm::Common
