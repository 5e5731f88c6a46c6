/*
 * Draws a skill's icon and the badges around it. `setSkillId` finds the table row and passes its
 * icon id to `setIconId`, which replaces the picture; level, type, marks and name are set
 * separately. Grey is a stored state that `showGray` applies again whenever the picture or the
 * type badge changes. `setEmpty` hides the cell and resets the stored values, so that the next
 * skill passes the setters' checks for unchanged values.
 */
#include "ui/icons/skill_icon.h"

#include <utility>

#include <fmt/core.h>

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "tables/t_skill_template_table.h"

namespace gm::Util {
namespace {

constexpr int COMBINE_NONE = 0;
constexpr int COMBINE_INACTIVE = 1;

std::string badgeOf(int iconType) {
    constexpr std::string_view names[] = {"dan", "shuang", "ren", "shou", "xue",  "mo",
                                          "an",  "ao",     "zu",  "e",    "long", "bei"};
    // Type 1 gives "skill_dan.png" and 12 gives "skill_bei.png"; 0, negative types and 13 upwards
    // give an empty name.
    if (iconType < 1 || iconType > std::ssize(names)) return {};
    return fmt::format("skill_{}.png", names[iconType - 1]);
}

}  // namespace

void UISkillIcon::initialize() {
    if (_showBg) addPicture("common_gezi.png", {{}, ORDER::BG});
}

void UISkillIcon::setSkillId(int skillId) {
    if (std::exchange(_skillId, skillId) == skillId) return;
    _info = tables::find(&tables::SkillTemplate::id, skillId);
    if (_info) setIconId(_info->icon);
}

void UISkillIcon::setIconId(const std::string& iconId) {
    if (std::exchange(_iconId, iconId) == iconId) return;
    // Undoes the hiding by `setEmpty`, which also clears `_iconId` so that the same icon can pass
    // the check above.
    setVisible(true);
    drop(_icon);
    _icon = addIcon(iconId);
    // The new picture is greyed itself: a grey copy of the old one left above it would show the skill before.
    showGray();
}

IconBase::ImagePtr UISkillIcon::addIcon(const std::string& iconId) {
    return addPicture(iconId + ".png", {{}, ORDER::ITEM});
}

pf::Size UISkillIcon::iconSize() const {
    return _icon ? _icon->size() : pf::Size();
}

void UISkillIcon::setIconScale(double scaleX, double scaleY) {
    if (_icon) _icon->setScale(scaleX, scaleY);
}

void UISkillIcon::setIconGray(bool gray) {
    if (std::exchange(_gray, gray) != gray) showGray();
}

void UISkillIcon::showGray() {
    if (_icon) _icon->setGrey(_gray);
    // The badge turns grey only for a positive type, even while the icon is grey.
    if (_typeBadge) _typeBadge->setGrey(_gray && _iconType > 0);
}

void UISkillIcon::setLevel(int level) {
    // `_level` starts at -1, so a first level of 0 does reach `showLevel`, with an empty text.
    if (std::exchange(_level, level) != level) showLevel(level > 0 ? fmt::format("Lv.{}", level) : "");
}

void UISkillIcon::showLevel(const std::string& text) {
    if (!_levelText) {
        _levelPlate = addPicture("common_dengjidiban.png", {{12, -25}, ORDER::UPFLAG});
        _levelPlate->setScaleX(0.65);
        _levelText = addText({{33, -35}, ORDER::LEVEL, pf::anchor::BottomRight});
    }
    _levelText->setText(text);
    // The plate is hidden with an empty text, or it would stay behind as a bare strip.
    _levelPlate->setVisible(!text.empty());
}

void UISkillIcon::setIconType(int iconType) {
    if (std::exchange(_iconType, iconType) == iconType) return;
    // The badge is made once without a picture, and later types only swap the picture. It thereby
    // keeps a place given by `setTypeIconPosition`, which has no effect until this call has made
    // the badge.
    showMark(_typeBadge, true, {}, {{35, 35}, ORDER::TYPE});
    _typeBadge->setPicture(badgeOf(iconType));
    showGray();
}

void UISkillIcon::setTypeIconPosition(double x, double y) {
    if (_typeBadge) _typeBadge->setPosition(x, y);
}

void UISkillIcon::setCombineState(int state) {
    showMark(_combineMark, state != COMBINE_NONE, "skill_he.png", {{-35, 35}, ORDER::TYPE});
    // Runs on every call, so a mark that was grey for state 1 turns bright when the state becomes
    // 2.
    if (_combineMark) _combineMark->setGrey(state == COMBINE_INACTIVE);
}

void UISkillIcon::setSkillType(const std::string& type) {
    if (type.empty() && !_kindMark) return;
    showMark(_kindMark, true, {}, {{0, -35}, ORDER::TYPE});
    // Any type other than "passive_skill" gets the second picture.
    _kindMark->setPicture(type == "passive_skill" ? "skill_beidong.png" : "skill_zhudong.png");
}

void UISkillIcon::setEnableUpgrade(bool upgradable) {
    showMark(_upgradeFlag, upgradable, "shengjitishi.png", {upgradeFlagPosition(), ORDER::UPFLAG});
}

void UISkillIcon::setIsCarry(bool carried) {
    showMark(_carryMark, carried, "skill_carry.png", {{-45, -45}, ORDER::CARRY, pf::anchor::BottomLeft});
}

void UISkillIcon::setShownName(const std::string& name) {
    if (!_nameText) _nameText = addCaption({0, -47}, ORDER::LEVEL);
    _nameText->setText(name);
}

void UISkillIcon::setSelect(bool selected) {
    showMark(_selectFrame, selected, "common_selectedCell.png", {{}, ORDER::SELECT});
}

void UISkillIcon::setOnTap(std::function<void()> handler) {
    if (_icon) _icon->setOnTap(std::move(handler));
    setTouchEnabled(true);
}

void UISkillIcon::setOnTouch(std::function<void(const pf::Touch&)> handler) {
    if (_icon) _icon->setOnTouch(std::move(handler));
    setTouchEnabled(true);
}

void UISkillIcon::setTouchEnabled(bool enabled) {
    if (_icon) _icon->setTouchEnabled(enabled);
}

void UISkillIcon::setEmpty() {
    setVisible(false);
    _skillId = _level = _iconType = -1;
    // Cleared directly and not through `setIconId`, which would show the cell again and add a
    // picture.
    _iconId.clear();
    setIconGray(false);
}

}  // namespace gm::Util
