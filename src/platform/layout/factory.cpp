/*
 * Turns one `Element` into a widget in two steps. `makeKind` picks a maker by `Kind`, and the
 * makers build on one another, starting from `makePictured` or a plain `make`. `makeWidget` then
 * sets what does not depend on the kind, such as name, scale and opacity. Fields like `picture`,
 * `text`, `fit` and `color` are read differently from kind to kind, so look at the makers before
 * giving one a new use.
 */
#include "platform/layout/factory.h"

#include "platform/render/pictures.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/slider.h"

namespace pf::layout {
namespace {

constexpr double OUTLINE_WIDTH = 1.5;
constexpr double PLACEHOLDER_ALPHA = 130;

// Without an outline colour the width is 0, and black just fills the field.
TextStyle textStyle(const Element& element, Color ink) {
    return {.fontSize = element.fontSize,
            .color = element.color.value_or(ink),
            .outlineColor = element.outline.value_or(colors::Black),
            .outlineWidth = element.outline ? OUTLINE_WIDTH : 0};
}

template <class T>
std::shared_ptr<T> makePictured(const Element& element, const std::string& picture) {
    auto image = make<T>();
    if (element.slice) image->setNineSlice(element.insets);
    if (element.fit) image->setKeepsAspect(true);
    image->setPicture(picture);
    return image;
}

template <class T>
std::shared_ptr<T> makePanel(const Element& element) {
    auto panel = makePictured<T>(element, element.picture);
    if (element.fill) panel->setBackgroundColor(*element.fill);
    return panel;
}

template <class T>
std::shared_ptr<T> makeScroller(const Element& element) {
    auto view = makePanel<T>(element);
    if (element.horizontal) view->setDirection(ScrollDirection::Horizontal);
    // Comes second, so it wins when both flags are set. With neither, the view keeps the direction
    // it was made with.
    if (element.bothWays) view->setDirection(ScrollDirection::Both);
    view->setBounces(!element.noBounce);
    return view;
}

WidgetPtr makeList(const Element& element) {
    auto list = makeScroller<ListView>(element);
    // The gap is taken along the scrolling direction. A list that names no `align` gets 0.5,
    // halfway between start and end.
    list->setItemGap(element.horizontal ? element.gap.x : element.gap.y);
    list->setItemAlignment(element.align.value_or(0.5));
    return list;
}

WidgetPtr makeLabel(const Element& element, Color ink) {
    auto label = make<Label>(element.text, textStyle(element, ink));
    // On a label `fit` shrinks the text, while `makePictured` takes it as keeping the aspect.
    if (element.fit) label->setShrinksToFit(true);
    return label;
}

WidgetPtr makeDigits(const Element& element) {
    Size cell = element.cell;
    // Without a cell size, the picture is taken as ten glyphs side by side: 200 by 30 gives cells
    // of 20 by 30. If the picture is not found, the cell stays empty.
    if (cell.isEmpty()) {
        const FramePtr strip = Engine::current().pictures().find(element.picture);
        if (strip) cell = {strip->size.width / 10, strip->size.height};
    }
    return make<DigitLabel>(element.text, element.picture, cell, element.firstGlyph);
}

template <class T>
std::shared_ptr<T> makeButton(const Element& element, Color ink) {
    auto button = makePictured<T>(element, element.picture);
    button->setPressedPicture(element.pressedPicture);
    button->setDisabledPicture(element.offPicture);
    button->setTitleStyle(textStyle(element, ink));
    button->setTitle(element.text);
    return button;
}

WidgetPtr makeCheckBox(const Element& element, Color ink) {
    auto box = makeButton<CheckBox>(element, ink);
    box->setMarkPicture(element.markPicture);
    box->setTitleBeside(!element.titleInside);
    box->setSelected(element.selected);
    return box;
}

// The widget's own picture is the track here, and the element's `picture` is the part that fills
// it.
template <class T>
std::shared_ptr<T> makeBar(const Element& element) {
    auto bar = makePictured<T>(element, element.trackPicture);
    bar->setFillPicture(element.picture);
    bar->setPercent(element.percent);
    return bar;
}

WidgetPtr makeLoadingBar(const Element& element) {
    auto bar = makeBar<LoadingBar>(element);
    if (element.reverse) bar->setDirection(LoadingBar::Direction::FromRight);
    return bar;
}

WidgetPtr makeSlider(const Element& element) {
    auto slider = makeBar<Slider>(element);
    slider->setThumbPicture(element.thumbPicture);
    return slider;
}

WidgetPtr makeEditBox(const Element& element, Color ink) {
    auto box = makePictured<EditBox>(element, element.picture);
    const Color color = element.color.value_or(ink);
    box->setFontSize(element.fontSize);
    box->setTextColor(color);
    box->setPlaceholderColor(color.withAlpha(PLACEHOLDER_ALPHA));
    // The element's text is the hint of an edit box, not its content.
    box->setPlaceholder(element.text);
    box->setMaxLength(element.maxLength);
    // With several of these flags set, the mode of the last check is the last one set.
    if (element.numeric) box->setMode(EditBox::Mode::Numeric);
    if (element.password) box->setMode(EditBox::Mode::Password);
    if (element.multiline) box->setMode(EditBox::Mode::MultiLine);
    return box;
}

WidgetPtr makeKind(const Element& element, Color ink) {
    switch (element.kind) {
        case Kind::Image: return makePictured<Image>(element, element.picture);
        case Kind::Label: return makeLabel(element, ink);
        case Kind::Digits: return makeDigits(element);
        case Kind::Button: return makeButton<Button>(element, ink);
        case Kind::Check: return makeCheckBox(element, ink);
        case Kind::Slider: return makeSlider(element);
        case Kind::Bar: return makeLoadingBar(element);
        case Kind::Scroll: return makeScroller<ScrollView>(element);
        case Kind::List: return makeList(element);
        case Kind::Edit: return makeEditBox(element, ink);
        // `Panel` leaves the switch for the return below. As there is no default, a compiler can
        // warn about a new `Kind` without a case.
        case Kind::Panel: break;
    }
    return makePanel<Panel>(element);
}

// For these kinds the makers have already used `color` for the text, so `makeWidget` must not tint
// the whole widget with it. `Digits` is not among them: its colour goes to `setColor`.
bool showsText(Kind kind) {
    return kind == Kind::Label || kind == Kind::Button || kind == Kind::Check || kind == Kind::Edit;
}

}  // namespace

WidgetPtr makeWidget(const Element& element, Color ink) {
    // Must come before `makeKind`, as `makeDigits` looks up its picture while the widget is being
    // made.
    if (!element.sheet.empty()) Engine::current().pictures().loadSheet(element.sheet);
    WidgetPtr widget = makeKind(element, ink);
    widget->setName(element.name);
    widget->setTag(element.tag);
    widget->setZOrder(element.zOrder);
    widget->setScale(element.scale);
    widget->setRotation(element.rotation);
    widget->setOpacity(element.opacity);
    widget->setVisible(!element.hidden);
    widget->setGrey(element.grey);
    widget->setFlippedX(element.flipX);
    widget->setFlippedY(element.flipY);
    widget->setTouchableWhenHidden(element.ghost);
    if (element.color && !showsText(element.kind)) widget->setColor(*element.color);
    // Called just when the flag is set, so that otherwise the widget keeps the clipping it was
    // made with.
    if (element.clip) widget->setClipsChildren(true);
    // `ghost` alone turns touch on, but a stated `touch` wins, even when it is false. With
    // neither, the widget keeps its own setting.
    if (element.touch || element.ghost) widget->setTouchEnabled(element.touch.value_or(true));
    if (element.disabled) widget->setEnabled(false);
    return widget;
}

}  // namespace pf::layout
