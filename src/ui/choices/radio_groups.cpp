/*
 * Both groups keep the chosen index, counted from 1, and change it in setSelection alone, which
 * first releases the previous option, then stores the new index, turns off that option's touches
 * and calls back. The check box group works on boxes it is handed and leaves the ticking to the
 * box or to setSelectIndex. The text group builds its own options, and shows the choice by making
 * a background visible. An index outside the list changes nothing.
 */
#include "ui/choices/radio_groups.h"

#include "framework/util/lists.h"
#include "platform/base/log.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

constexpr pf::Size OPTION_TEXT_SIZE{110, 28};
constexpr double OPTION_FONT_SIZE = 22;

/// Complains on the console when it is not.
bool isOption(int index, std::size_t count) {
    if (index >= 1 && index <= static_cast<int>(count)) return true;
    pf::log("ui", "按钮索引值越界！" + std::to_string(index) + std::to_string(count));
    return false;
}

}  // namespace

RadioButtonGroup::RadioButtonGroup(std::vector<BoxPtr> btnList, std::function<void(int)> callBack,
                                   std::function<bool(int)> beforeClickCB)
    : _btnList(std::move(btnList)), _callBack(std::move(callBack)), _beforeClickCB(std::move(beforeClickCB)) {
    initTouchEvent();
}

// `index++` runs as each handler is made, so each keeps its own number. The handlers come from
// `_scope`, which ends with the group, since the boxes are shared and may outlive it.
void RadioButtonGroup::initTouchEvent() {
    int index = 1;
    for (const BoxPtr& box : _btnList) {
        box->setTouchEnabled(true);
        // The box ticks itself after this handler.
        box->setOnTap(_scope.makeHandle([this, index = index++] {
            if (!_beforeClickCB || _beforeClickCB(index)) setSelection(_btnList[index - 1]);
        }));
    }
}

// If the callback for 2 selects 3, the inner call unticks box 2, stores 3 and ticks box 3; back
// here, 2 no longer equals the stored index, so box 2 stays unticked.
void RadioButtonGroup::setSelectIndex(int index) {
    const BoxPtr box = getBtnByIndex(index);
    if (!box || index == _selectIndex) return;
    setSelection(box);
    // The callback may have selected another.
    box->setSelected(index == _selectIndex);
}

void RadioButtonGroup::setSelection(const BoxPtr& box) {
    const int index = fw::indexOf(_btnList, box);
    if (!isOption(index, _btnList.size())) return;
    if (const BoxPtr previous = getSelection()) {
        previous->setSelected(false);
        previous->setTouchEnabled(true);
    }
    _selectIndex = index;
    // A tap on the selected box would toggle it off, so it takes none until another is chosen.
    box->setTouchEnabled(false);
    // Comes last, so that the callback already finds the new index and may itself select another.
    // `_callBack` must be set, as an empty std::function throws when called; `_beforeClickCB` may
    // be empty.
    _callBack(index);
}

RadioButtonGroup::BoxPtr RadioButtonGroup::getSelection() const {
    // Asks for no box while nothing is selected, since isOption would log an index out of range.
    return _selectIndex ? getBtnByIndex(*_selectIndex) : nullptr;
}

RadioButtonGroup::BoxPtr RadioButtonGroup::getBtnByIndex(int index) const {
    return isOption(index, _btnList.size()) ? _btnList[index - 1] : nullptr;
}

void RadioButtonGroup::setTouchEnabled(bool enabled) {
    for (const BoxPtr& box : _btnList) box->setTouchEnabled(enabled);
}

RadioTextGroup::RadioTextGroup(Texts textList, std::function<void(int)> callBack, ORIENTATION orientation, double gap)
    : _textList(std::move(textList)), _callBack(std::move(callBack)), _orientation(orientation), _gap(gap) {}

void RadioTextGroup::initialize() {
    const pf::Vec2 pitch = _orientation == ORIENTATION::HORIZONTAL ? pf::Vec2(_gap, 0) : pf::Vec2(0, _gap);
    for (int index = 0; index < std::ssize(_textList); ++index) {
        const pf::Vec2 place = pitch * index;
        const auto background = UiFactory::createImage("text_btn_bg.png", {.x = place.x, .y = place.y});
        background->setVisible(false);
        // The backgrounds of unselected options are hidden yet must take the taps that select
        // them.
        background->setTouchableWhenHidden(true);
        // Here the index counts from 0, as it goes straight into `_backgrounds`; setSelection
        // works out the number from 1.
        background->setOnTap(fw::makeHandle(this, [this, index] { setSelection(_backgrounds[index]); }));
        addChild(background, 1);
        _backgrounds.push_back(background);

        const auto label = UiFactory::createUiText(_textList[index], OPTION_FONT_SIZE, FONT_COLOR::BROWN);
        label->setShrinksToFit(true);  // a long caption keeps to its option's area rather than run into the next
        label->setArea(OPTION_TEXT_SIZE);
        label->setAlignment(pf::HAlign::Center, pf::VAlign::Center);
        label->setPosition(place);
        addChild(label, 2);
        _labels.push_back(label);
    }
}

void RadioTextGroup::setSelectIndex(int index) {
    if (isOption(index, _backgrounds.size()) && index != _selectIndex) setSelection(_backgrounds[index - 1], true);
}

void RadioTextGroup::setSelection(const pf::WidgetPtr& background, bool notCallBack) {
    const int index = fw::indexOf(_backgrounds, background);
    if (!isOption(index, _backgrounds.size())) return;
    // The previous one is reset before the new one is set, so choosing the same option again still
    // ends with it highlighted and its touches off.
    if (const pf::WidgetPtr previous = getSelection()) {
        previous->setTouchEnabled(true);
        previous->setVisible(false);
    }
    _selectIndex = index;
    background->setTouchEnabled(false);
    background->setVisible(true);
    if (!notCallBack) _callBack(index);
}

pf::WidgetPtr RadioTextGroup::getSelection() const {
    // 0 is no option's number, so with nothing selected this gives null, and without a log, as
    // elementAt does the check.
    return getBtnByIndex(_selectIndex.value_or(0));
}

pf::WidgetPtr RadioTextGroup::getBtnByIndex(int index) const {
    const auto* background = fw::elementAt(_backgrounds, index);
    return background ? *background : nullptr;
}

void RadioTextGroup::setTouchEnabled(bool enabled) {
    for (const pf::WidgetPtr& background : _backgrounds) background->setTouchEnabled(enabled);
}

void RadioTextGroup::showNotice(int index, bool show) {
    if (const auto* label = fw::elementAt(_labels, index)) {
        // On the top right corner: a caption of five characters fills the whole area.
        const pf::Vec2 place{OPTION_TEXT_SIZE.width + 2, OPTION_TEXT_SIZE.height};
        UiFactory::handleNoticeWidget(*label, show, place);
    }
}

}  // namespace gm
