/*
 * Assembles an item icon from layers that appear when a setter first needs them. `setItemId` is
 * the centre: it looks up the template, rebuilds the picture and derives the quality frame and the
 * fragment mark, while the other setters each look after their own text or mark. Many setters
 * compare with the stored value first, so the fields must stay in step with what is shown.
 * Selection reaches beyond one icon, through a shared map from group name to the icon selected
 * last.
 */
#include "ui/icons/item_icon.h"

#include <utility>

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "framework/runtime.h"
#include "model/pack/check_item.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/icons/item_picture.h"
#include "ui/models/effect.h"
#include "ui/tips/item_info_box.h"

namespace gm::Util {
namespace {

constexpr pf::Color AMBER{235, 116, 0};
constexpr char UNKNOWN_ITEM[] = "common_unknown.png";
// Four digits fit the corner at full size; a longer count is drawn smaller rather than across the picture.
constexpr double COUNT_WIDTH = 44;

// Weak pointers keep the map from prolonging an icon's life; an entry whose icon is gone simply
// fails to lock.
struct SelectionGroups : fw::Singleton<SelectionGroups> {
    std::map<std::string, std::weak_ptr<UIItemIcon>> lastSelected;
};

}  // namespace

std::string UIItemIcon::getQualityResourceById(int quality) {
    constexpr std::string_view colours[] = {"white", "green", "blue", "purple", "orange", "red"};
    // Clamping comes before the index is formed: 0 gives white, 3 gives blue and 9 gives red.
    return fmt::format("quality_{}.png", colours[std::clamp<int>(quality, 1, std::size(colours)) - 1]);
}

std::string UIItemIcon::getEffectIdByQuality(int quality) {
    constexpr const char* effects[] = {"50017", "50016", "50015", "50014", "50013"};
    // Qualities 1 to 5 pick from the array, so 1 gives "50017" and 5 gives "50013". The rest,
    // including the 0 that `playEffectByQuality` defaults to, give "50012".
    return quality >= QUALITY::WHITE && quality <= QUALITY::ORANGE ? effects[quality - 1] : "50012";
}

void UIItemIcon::initialize() {
    showMark(_bg, _showBg, "common_gezi.png", {{}, ORDER::BG});
}

void UIItemIcon::setItemId(int templateId) {
    if (std::exchange(_itemId, templateId) == templateId) return;
    drop(_item);
    const std::string picture = Pack::CheckItem::checkTexture(templateId);
    _item = addPicture(picture.empty() ? UNKNOWN_ITEM : picture, {{}, ORDER::ITEM});
    // The picture is a new object, so the tap handler, the touch switch and the grey state must be
    // applied again from the stored fields.
    _item->setOnTap([this] { showTip(); });
    _item->setTouchEnabled(_hasTip);
    _item->setGrey(!_enabled);

    // A template without a quality leaves the present frame alone.
    if (const auto quality = Pack::CheckItem::checkQuality(templateId)) setQuality(*quality);
    const bool isFragment = Pack::CheckItem::checkSubType(templateId) == HERO_FRAGMENT_SUB_CATEGORY_ID;
    showMark(_fragmentMark, isFragment, "canhunkuang.png", {{7, 11}, ORDER::SOUL});
}

void UIItemIcon::showTip() {
    Common::ItemInfoBox::newpopup(_itemId, _item.get());
}

void UIItemIcon::setCount(std::int64_t count) {
    if (std::exchange(_count, count) == count) return;
    if (!_countText) {
        _countText = addText({{33, -35}, ORDER::COUNT, pf::anchor::BottomRight});
        _countText->setArea({COUNT_WIDTH, 0});
        _countText->setAlignment(pf::HAlign::Right, pf::VAlign::Bottom);
        _countText->setShrinksToFit(true);
    }
    _countText->setText(std::to_string(count));
}

void UIItemIcon::setNumberAndCost(std::int64_t number, std::int64_t cost, std::optional<pf::Color> color) {
    // This is a label apart from the one of `setCount`, so writing one does not clear the other.
    if (!_costText) _costText = addText({{38, -40}, ORDER::COUNT, pf::anchor::BottomRight});
    _costText->setText(fmt::format("{}/{}", number, cost));
    if (color) _costText->setTextColor(*color);
}

void UIItemIcon::setLevel(int level) {
    // `showLevel` is virtual: a hero icon draws the same text on a plate.
    if (std::exchange(_level, level) != level) showLevel(fmt::format("Lv.{}", level));
}

void UIItemIcon::showLevel(const std::string& text) {
    if (!_levelText) _levelText = addText({{-35, 35}, ORDER::COUNT, pf::anchor::TopLeft});
    _levelText->setText(text);
}

void UIItemIcon::setQuality(int quality) {
    if (std::exchange(_quality, quality) == quality) return;
    drop(_qualityImg);
    if (quality > 0) _qualityImg = addPicture(getQualityResourceById(quality), {{}, ORDER::QUALITY});
}

// There is no early return for an unchanged strength, because `zeroShown` can change the result:
// `setStrength(0)` removes the text, and `setStrength(0, true)` shows "+0".
void UIItemIcon::setStrength(int strength, bool zeroShown) {
    _strength = strength;
    if (strength < 0 || (strength == 0 && !zeroShown)) return drop(_strengthText);
    if (!_strengthText)
        _strengthText = addText({{33, 11}, ORDER::STRENGTH, pf::anchor::BottomRight}, 20, pf::colors::Green);
    _strengthText->setText(fmt::format("+{}", strength));
}

std::string UIItemIcon::text() const {
    return _textLabel ? _textLabel->text() : std::string();
}

void UIItemIcon::setText(const std::string& text) {
    if (text.empty()) return drop(_textLabel);
    if (!_textLabel) _textLabel = addText({{}, ORDER::UPGARDE}, 20, AMBER);
    _textLabel->setText(text);
}

void UIItemIcon::setBind(bool bound) {
    showMark(_bindLock, bound, "ersuo.png", {{18, 19}, ORDER::BIND});
    if (_bindLock) _bindLock->setScale(0.5);
}

void UIItemIcon::setEnableUpgrade(bool upgradable) {
    if (!upgradable) return drop(_upgradeText);
    if (!_upgradeText) _upgradeText = addText({{0, 19}, ORDER::UPGARDE}, 20, AMBER);
    _upgradeText->setText("可升阶");
}

void UIItemIcon::setCanLevelUp(bool can) {
    showMark(_levelUpMark, can, "shengjitishi.png", {{26, 26}, ORDER::FLAG});
}

void UIItemIcon::setDiscount(double discount) {
    // Dropped first because `showMark` would keep the old picture when the discount goes from 0.5
    // to 0.2.
    drop(_discountMark);
    // The comparisons are exact, so a computed value such as 1 - 0.8, which is slightly below 0.2
    // as a double, gets no mark.
    const bool half = discount == 0.5;
    showMark(_discountMark, half || discount == 0.2, half ? "5zhekou.png" : "2zhekou.png", {{-12, 10}, ORDER::FLAG});
}

void UIItemIcon::setEnabled(bool enabled) {
    if (!_item) return;
    _enabled = enabled;
    _item->setGrey(!enabled);
}

void UIItemIcon::setHasTip(bool hasTip) {
    if (!_item) return;
    _hasTip = hasTip;
    _item->setTouchEnabled(hasTip);
}

void UIItemIcon::setSelect(bool selected) {
    if (std::exchange(_select, selected) == selected) return;
    if (!groupName.empty()) {
        // The nested `setSelect` may add another group to the map; `last` stays valid, since
        // inserting into a `std::map` does not move its elements.
        auto& last = SelectionGroups::getInstance().lastSelected[groupName];
        if (const auto other = last.lock(); other && other.get() != this) other->setSelect(false);
        if (selected) last = shared<UIItemIcon>();
    }
    showMark(_selectFrame, selected, "common_selectedCell.png", {{}, ORDER::SELECT});
}

void UIItemIcon::setScale(double scale) {
    if (scale == this->scale()) return;
    Node::setScale(scale);
    // Undoes a reduction for the texts: at scale 0.5 they get 2 and keep their size, while at 2
    // they get 1 and grow with the icon. The test for scale > 0 avoids a division by zero.
    const double textScale = scale > 0 ? std::max(1.0, 1 / scale) : 1;
    for (const LabelPtr& label : {_countText, _levelText, _strengthText}) {
        if (label) label->setScale(textScale);
    }
}

void UIItemIcon::playEffectByQuality(int quality) {
    // Ends the previous effect, so that repeated calls do not pile them up.
    if (_qualityEff) _qualityEff->finalize();
    _qualityEff = Plugin::Effect::addTo(*this, getEffectIdByQuality(quality), {5.5, -2.5}, ORDER::EFFECT);
    _qualityEff->play();
}

void UIItemIcon::finalize() {
    SelectionGroups::getInstance().lastSelected.clear();
    groupName.clear();
    if (_qualityEff) std::exchange(_qualityEff, nullptr)->finalize();
    // Comes last, since the parent may hold the last reference to this icon.
    removeFromParent();
}

}  // namespace gm::Util
