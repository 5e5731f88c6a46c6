/*
 * Arranges a quantity dialog whose item, information and experience panels come and go around one
 * selector. initialize() builds it from the layout file and records the panels' original heights,
 * which setLayoutType() then offsets. When a panel is to appear, getNewLayout() chooses the
 * arrangement from the panels that are visible already, so visibility is the state that carries
 * over between calls. Setting an item and asking for the information label therefore ends in ALL,
 * in either order.
 */
#include "ui/pickers/number_picker.h"

#include "framework/error.h"
#include "tables/lookup.h"
#include "tables/t_item_template_table.h"
#include "ui/icons/item_icon.h"

namespace gm::Common {
namespace {

// Only the y lasts: before initialize() ends, setLayoutType() replaces the x by the upper panel's
// x plus SELECTOR_INDENT.
constexpr pf::Vec2 SELECTOR_PLACE{90, 245};
constexpr pf::Vec2 ICON_PLACE{205, 50};
constexpr double SELECTOR_INDENT = 10;
constexpr double INFO_DROP = 10;

/// Without a height the panel is hidden where it is.
void showAt(pf::Node& panel, std::optional<double> y) {
    panel.setVisible(y.has_value());
    if (y) panel.setY(*y);
}

}  // namespace

// NumberPicker(1, 0) throws, while NumberPicker(0, 0) is accepted and opens with OK disabled.
NumberPicker::NumberPicker(int min, int max) : _max(max) {
    if (min > max) throw fw::Error("bad argument #1 #2 to NumberPicker.ctor (min should <= max)");
}

void NumberPicker::initialize() {
    const auto selector = pf::make<Util::UINumSelect>();
    selector->setMaxCount(_max);
    build("ui/new_number_picker.json", selector, SELECTOR_PLACE);
    _panelUpper = _panelForeground->child<pf::Widget>("panel_upper");
    _panelLower = _panelForeground->child<pf::Widget>("panel_lower");
    _panelExp = _panelForeground->child<pf::Widget>("Panel_expPreview");
    // Taken once, before a panel moves, so that repeated layout changes start from the file's
    // positions and their offsets do not add up.
    _upperY = _panelUpper->y();
    _lowerY = _panelLower->y();
    _expY = _panelExp->y();
    setLayoutType(LAYOUT_TYPE::PICKER_ONLY);
}

void NumberPicker::setItemInfo(std::optional<int> itemTemplateID, int count) {
    // The old icon goes first, so a second call replaces it instead of stacking another on top.
    if (_itemPreview) std::exchange(_itemPreview, nullptr)->finalize();
    const auto name = _panelUpper->child<pf::Label>("lbl_item_name");
    // An id that the table lacks leaves this blank, not the previous item's name.
    name->setText(" ");
    if (!itemTemplateID) {
        return setLayoutType(_panelLower->isVisible() ? LAYOUT_TYPE::PICKER_AND_INFO : LAYOUT_TYPE::PICKER_ONLY);
    }

    _itemPreview = _panelUpper->add<Util::UIItemIcon>();
    _itemPreview->setItemId(*itemTemplateID);
    if (count > 1) _itemPreview->setCount(count);
    _itemPreview->setPosition(ICON_PLACE);
    if (const auto* item = tables::find(&tables::ItemTemplate::template_id, *itemTemplateID)) name->setText(item->name);
    // Comes after the icon is made, because the layout also switches that icon's tip.
    setLayoutType(getNewLayout(PANEL::UPPER));
}

std::shared_ptr<pf::Label> NumberPicker::getInfoLabel(bool showExp) {
    setLayoutType(getNewLayout(PANEL::LOWER, showExp));
    return _panelLower->child<pf::Label>("lbl_info");
}

// Fills the lower panel without showing it: getInfoLabel() is what makes that panel visible.
void NumberPicker::setDiscountInfo(std::string price, std::string disPrice, std::string tip) {
    const auto showText = [this](std::string_view name, std::string text) {
        auto label = _panelLower->child<pf::Label>(name);
        label->setText(std::move(text));
        label->setVisible(true);
        return label;
    };
    _panelLower->child("lbl_info")->setVisible(false);
    const auto struckOut = showText("lbl_price", std::move(price));
    showText("lbl_dis_price", std::move(disPrice));
    showText("lbl_tip", std::move(tip));

    // The line strikes the old price through, whatever the length of its text.
    const pf::NodePtr line = _panelLower->child("line");
    line->setSize({struckOut->textSize().width, line->height()});
    line->setVisible(true);
}

NumberPicker::ExpComponent NumberPicker::getExpComponent() const {
    constexpr auto LEVEL = "Label_lv";
    constexpr auto BAR = "Image_progressBg/ProgressBar_exp";
    const auto current = _panelExp->child<pf::Widget>("Panel_current");
    const auto future = _panelExp->child<pf::Widget>("Panel_future");
    return {.currentPanel = current,
            .futurePanel = future,
            .currentLv = current->child<pf::Label>(LEVEL),
            .currentExp = current->child<pf::LoadingBar>(BAR),
            .futureLv = future->child<pf::Label>(LEVEL),
            .futureExp = future->child<pf::LoadingBar>(BAR)};
}

NumberPicker::LAYOUT_TYPE NumberPicker::getNewLayout(PANEL panelWillDisplay, bool showExp) const {
    using enum LAYOUT_TYPE;
    // The experience preview wins over the other questions, and its layout hides the item panel
    // even if an item is set.
    if (showExp) return PICKER_AND_INFO_AND_EXP;
    if (panelWillDisplay == PANEL::UPPER) return _panelLower->isVisible() ? ALL : ITEM_AND_PICKER;
    if (panelWillDisplay == PANEL::LOWER) return _panelUpper->isVisible() ? ALL : PICKER_AND_INFO;
    return PICKER_ONLY;
}

// A height left empty hides its panel. With an upper panel 90 high, `third` is 30: PICKER_AND_INFO
// puts the selector at 245 + 60 = 305 and lifts the information panel by 30.
void NumberPicker::setLayoutType(LAYOUT_TYPE type) {
    const double third = _panelUpper->height() / 3;
    const double lowerHeight = _panelLower->height();
    double selectorY = SELECTOR_PLACE.y;
    std::optional<double> upperY, lowerY, expY;
    switch (type) {
        case LAYOUT_TYPE::ALL:
            upperY = _upperY;
            lowerY = _lowerY + _panelExp->height() / 2 - INFO_DROP;
            break;
        case LAYOUT_TYPE::ITEM_AND_PICKER:
            upperY = _upperY - lowerHeight / 2;
            selectorY -= lowerHeight / 2;
            break;
        case LAYOUT_TYPE::PICKER_AND_INFO:
            selectorY += 2 * third;
            lowerY = _lowerY + third;
            break;
        case LAYOUT_TYPE::PICKER_AND_INFO_AND_EXP:
            selectorY += 2 * third;
            lowerY = _lowerY + third - INFO_DROP;
            expY = _expY + third;
            break;
        default: selectorY = _lowerY + lowerHeight + _uiNumSelect->height() / 2;
    }
    showAt(*_panelUpper, upperY);
    showAt(*_panelLower, lowerY);
    showAt(*_panelExp, expY);
    _uiNumSelect->setPosition(_panelUpper->x() + SELECTOR_INDENT, selectorY);
    if (_itemPreview) _itemPreview->setHasTip(upperY.has_value());
}

}  // namespace gm::Common
