/*
 * Builds the control from a layout and slides its options out and back. setDataList clones an
 * option for each text from the layout's template and hangs it on the select button. A tapped
 * option goes through choose, which stores the index, closes the list and calls back last. The
 * widget pointers are filled in initialize, so it must run before setDataList or setPos.
 */
#include "ui/choices/drop_down_list.h"

#include "framework/scope.h"
#include "framework/tween.h"
#include "framework/util/lists.h"
#include "platform/base/log.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "ui/node_helpers.h"

namespace gm {
namespace {

constexpr double OPTION_PITCH = DropDownList::HEIGHT_ITEM + 4;
constexpr double OPTION_X = 8;
constexpr double OPTION_NARROWING = 17;
constexpr double ARROW_MARGIN = 10;
constexpr double TEXT_MARGIN = 8;

/// Centres the button's text between its left edge and `right`.
void fitText(pf::Node& button, double right) {
    const auto label = button.child<pf::Label>("Lab_Txt");
    label->setArea({right - 2 * TEXT_MARGIN, 0});
    label->setX(right / 2);
}

}  // namespace

DropDownList::DropDownList(bool dictDown, double width, Callback changeCb)
    : _dictDown(dictDown), _itemWidth(width), _onClickCb(std::move(changeCb)) {}

void DropDownList::initialize() {
    const pf::WidgetPtr layout = pf::loadLayout("ui/new_drop_down_list.json");
    addChild(layout);
    _selectedBg = layout->child<pf::Widget>("Btn_Select");
    _selectedBg->setSize({_itemWidth, HEIGHT_ITEM});
    _selectFlag = _selectedBg->child<pf::Widget>("Img_Flag");
    _selectFlag->setX(_itemWidth - _selectFlag->width() / 2 - ARROW_MARGIN);
    // The text gets the room left of the arrow: with a width of 150 and a flag 20 wide, `right` is
    // 120, so the text's area is 104 wide and centred on 60.
    fitText(*_selectedBg, _itemWidth - _selectFlag->width() - ARROW_MARGIN);

    _itemBtn = layout->child<pf::Widget>("Btn_item");
    _itemBtn->setSize({_itemWidth - OPTION_NARROWING, HEIGHT_ITEM});
    fitText(*_itemBtn, _itemBtn->width());

    setTouchEnabled(false);
    setOnTap([this] { setOpen(false); });
    _selectedBg->setOnTap(fw::makeHandle(this, [this] { setOpen(!_itemShowFlag); }));
}

// Where the first option stands, and where all of them gather when closed: y is -18.5 for a list
// that opens downwards, 55.5 for one that opens upwards.
double DropDownList::restY() const {
    return OPTION_PITCH / 2 * (_dictDown ? -1 : 3);
}

void DropDownList::setDataList(std::vector<std::string> texts) {
    for (const pf::WidgetPtr& option : std::exchange(_items, {})) option->removeFromParent();
    setOpen(false);
    _texts = std::move(texts);
    // Without texts the index stays: a 3 set before the list arrives holds when three texts come,
    // and falls back to 1 when two do.
    if (!_texts.empty() && _selectIdx > std::ssize(_texts)) _selectIdx = 1;
    showChosenText();
    for (int index = 1; index <= std::ssize(_texts); ++index) addOption(index);
}

void DropDownList::addOption(int index) {
    const auto option = _itemBtn->cloneAs<pf::Widget>();
    option->setPosition(OPTION_X, restY());
    option->child<pf::Label>("Lab_Txt")->setText(_texts[index - 1]);
    option->setOnTap(fw::makeHandle(this, [this, index] { choose(index); }));
    _selectedBg->addChild(option);
    _items.push_back(option);
}

void DropDownList::setSelectIndex(int index) {
    if (index < 1 || (!_texts.empty() && index > std::ssize(_texts))) return pf::log("ui", "超出索引");
    _selectIdx = index;
    showChosenText();
}

void DropDownList::showChosenText() {
    const std::string* text = fw::elementAt(_texts, _selectIdx);
    _selectedBg->child<pf::Label>("Lab_Txt")->setText(text ? *text : "");
}

void DropDownList::choose(int index) {
    setSelectIndex(index);
    setOpen(false);
    // A copy, since the callback may replace the options.
    if (_onClickCb) _onClickCb(std::string(_texts[index - 1]), index);
}

void DropDownList::setOpen(bool open) {
    _itemShowFlag = open;
    setTouchEnabled(open);
    _selectFlag->setRotation(open ? 90 : 270);

    // Three options open to -18.5, -55.5 and -92.5 downwards, or to 55.5, 92.5 and 129.5 upwards;
    // a pitch of 0 sends them all back to restY.
    const double pitch = !open ? 0 : _dictDown ? -OPTION_PITCH : OPTION_PITCH;
    double y = restY();
    for (const pf::WidgetPtr& option : _items) {
        // Ends the slide from before, whose settle could otherwise hide an option that has just
        // been opened again.
        option->stopAllActions();
        option->setTouchEnabled(false);
        if (open) option->setVisible(true);
        const auto settle = [widget = option.get(), open] { Util::setShown(*widget, open); };
        fw::Tween::to(option, ITEM_SHOW_TIME, {.y = y, .onComplete = settle});
        y += pitch;
    }
}

}  // namespace gm
