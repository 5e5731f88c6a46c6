/*
 * Builds a picture with a caption for each name and places them in a row or a column. Taps and
 * callers both go through setSelectedIndex, which swaps the looks of the old and new tab, stores
 * the index and then calls back. The start selection passes through it too, without the callback.
 */
#include "ui/choices/tab_group.h"

#include "framework/scope.h"
#include "framework/util/lists.h"
#include "ui/dialogs/floating_text.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

constexpr double NORMAL_FONT_SIZE = 24;
constexpr double SELECT_FONT_SIZE = 28;
constexpr double ROW_GAP = 6;
constexpr double ROW_TOUCH_HEADROOM = 100;
constexpr double TEXT_MARGIN = 10;
constexpr double NOTICE_INSET = 18;
/// A horizontal tab's text keeps clear of the notice mark at its right, which is about 24 points wide.
constexpr double NOTICE_ROOM = NOTICE_INSET + 14;

}  // namespace

TabGroup::TabGroup(Names btnNameT, Direction direction, std::string normalPic, std::string selectedPic)
    : _tabNameT(std::move(btnNameT)),
      _direction(direction),
      _normalPicPath(std::move(normalPic)),
      _selectPicPath(std::move(selectedPic)) {
    if (_normalPicPath.empty()) _normalPicPath = direction == HORIZONTAL ? "tab_btn_1.png" : "tab_btn_3.png";
    if (_selectPicPath.empty()) _selectPicPath = direction == HORIZONTAL ? "tab_btn_2.png" : "tab_btn_4.png";
}

void TabGroup::initialize() {
    for (const std::string& text : _tabNameT) addTab(text);
    if (_direction == HORIZONTAL && !_tabBtns.empty()) {
        const pf::Rect last = _tabBtns.back().picture->boundingBox();
        // Three default tabs end at 396, so the group is 396 x 148: the tabs' 48 and 100 above.
        setSize({last.right(), last.height + ROW_TOUCH_HEADROOM});
    }
    setSelectedIndex(1, false);
    setTouchEnabled(true);
}

void TabGroup::addTab(const std::string& text) {
    const int before = static_cast<int>(_tabBtns.size());
    const Tab tab{UiFactory::createImage(_normalPicPath), UiFactory::createUiText(text)};
    const pf::Size size = tab.picture->size();
    if (_direction == HORIZONTAL) {
        tab.picture->setAnchor(pf::anchor::Bottom);
        // Tabs 128 wide get their centres at x 64, 198 and 332.
        tab.picture->setPosition(before * (size.width + ROW_GAP) + size.width / 2, 0);
    } else {
        // Tabs 64 high get their centres at y -32, -96 and -160.
        tab.picture->setPosition(0, -(before + 0.5) * size.height);
    }
    tab.picture->setName(CHECK_BOX_BTN_NAME);
    // Gains that float meanwhile leave the tabs to be read and tapped.
    tab.picture->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    tab.picture->setOnTap(fw::makeHandle(this, [this, index = before + 1] {
        // A tap on the selected tab is dropped here, because setSelectedIndex itself would call
        // back again.
        if (index != _selected) setSelectedIndex(index);
    }));

    // A long text shrinks to stay on its tab, clear of the notice mark, and its outline reads on both pictures.
    tab.tabName->setShrinksToFit(true);
    tab.tabName->setAlignment(pf::HAlign::Center, pf::VAlign::Center);
    const double right = _direction == HORIZONTAL ? NOTICE_ROOM : TEXT_MARGIN;
    // On a row's tab 128 wide the area is 128 - 10 - 32 = 86, and its centre moves 11 left to 53,
    // so the text spans 10 to 96. The notice mark, centred on 110, begins at about 98. In a column
    // both margins are 10 and the text stays centred.
    tab.tabName->setArea({size.width - TEXT_MARGIN - right, 0});
    tab.tabName->setOutline(*Common::UIStyle::outlineColor(1), 1.5);
    tab.tabName->setPosition(size.center() - pf::Vec2((right - TEXT_MARGIN) / 2, 0));
    tab.picture->addChild(tab.tabName);

    setLook(tab, false);
    addChild(tab.picture);
    _tabBtns.push_back(tab);
}

void TabGroup::setLook(const Tab& tab, bool selected) const {
    tab.picture->setPicture(selected ? _selectPicPath : _normalPicPath);
    tab.tabName->setTextColor(Util::colorWithId(selected ? FONT_COLOR::WHITE : FONT_COLOR::LIGHT_BROWN));
    tab.tabName->setFontSize(selected ? SELECT_FONT_SIZE : NORMAL_FONT_SIZE);
}

void TabGroup::setSelectedIndex(int index, bool execCallback) {
    const Tab* tab = fw::elementAt(_tabBtns, index);
    if (!tab) return;
    // `_selected` starts at 1 and takes only indexes that were found, so this is in range once the
    // check above has ruled out an empty group. The old look goes first, so that selecting the
    // same tab again leaves it looking selected.
    setLook(_tabBtns[_selected - 1], false);
    setLook(*tab, true);
    _selected = index;
    if (execCallback) _clickCallback(index);
}

pf::WidgetPtr TabGroup::getBtnByIndex(int index) const {
    const Tab* tab = fw::elementAt(_tabBtns, index);
    return tab ? tab->picture : nullptr;
}

std::vector<pf::WidgetPtr> TabGroup::getBtnList() const {
    std::vector<pf::WidgetPtr> tabs;
    for (const Tab& tab : _tabBtns) tabs.push_back(tab.picture);
    return tabs;
}

std::shared_ptr<pf::Label> TabGroup::getTabName(int index) const {
    const Tab* tab = fw::elementAt(_tabBtns, index);
    return tab ? tab->tabName : nullptr;
}

void TabGroup::showNotice(int tabIdx, bool show) {
    if (const pf::WidgetPtr tab = getBtnByIndex(tabIdx)) {
        UiFactory::handleNoticeWidget(tab, show, pf::Vec2(tab->width() - NOTICE_INSET, tab->height() / 2));
    }
}

// Stops taps only: setSelectedIndex still changes the tab and calls back.
void TabGroup::banOnClickEvent() {
    for (const Tab& tab : _tabBtns) tab.picture->setTouchEnabled(false);
}

}  // namespace gm
