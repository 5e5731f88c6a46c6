/*
 * Builds a hero or protagonist head on top of the item icon, reusing its background and level
 * logic. The constructors settle on a picture name, and `initialize` turns it into the head layer.
 * After that each setter adds, replaces or drops one layer, mostly through `showMark` and `drop`.
 * Touch handlers go to whatever `touchLayer` returns, which is the head unless a subclass says
 * otherwise.
 */
#include "ui/icons/hero_icon.h"

#include <utility>

#include <algorithm>

#include "model/core/context.h"
#include "model/core/util.h"
#include "tables/t_partner_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/ui_factory.h"

namespace gm::Util {
namespace {

constexpr double STAR_SPACING = 24;
/// The count comes from the server; no hero has nearly this many.
constexpr int MOST_STARS = 20;

}  // namespace

UIHeroIcon::UIHeroIcon(std::string picture, bool showBg) : UIItemIcon(showBg), _picture(std::move(picture)) {}

UIHeroIcon::UIHeroIcon(CareerSex protagonist, bool showBg) : UIHeroIcon(headPictureOf(protagonist), showBg) {}

// Delegates with the default head first, so a missing row leaves a complete icon whose
// `templateId` stays empty.
UIHeroIcon::UIHeroIcon(int templateId, bool showBg) : UIHeroIcon(DEFAULT_HEAD, showBg) {
    if (const auto* hero = getHeroInfo(templateId)) {
        _templateId = templateId;
        _picture = hero->portrait + ".png";
    }
}

void UIHeroIcon::initialize() {
    UIItemIcon::initialize();
    _head = addPicture(_picture, {{}, ORDER::ITEM});
}

// Replaces the base's corner text, and is reached through `UIItemIcon::setLevel`. Plate and text
// are made together, so testing the text alone is enough.
void UIHeroIcon::showLevel(const std::string& text) {
    constexpr pf::Vec2 position{0, 20};
    if (!_plateText) {
        addPicture("common_dengjidiban.png", {position, ORDER::GRAY});
        _plateText = addText({position, ORDER::COUNT});
    }
    _plateText->setText(text);
}

void UIHeroIcon::setStar(int star) {
    star = std::clamp(star, 0, MOST_STARS);
    if (std::exchange(_star, star) == star) return;
    drop(_starRow);
    _starRow = pf::make<UIStar>(star, STAR_SPACING);
    _starRow->setOpen(star);
    // Each further star moves the row half a spacing to the left, which keeps its middle in place:
    // x is -25 for one star, -49 for three and -73 for five.
    _starRow->setPosition(-25 - STAR_SPACING / 2 * (star - 1), -40);
    addChild(_starRow, ORDER::STAR);
}

void UIHeroIcon::setGray(bool gray) {
    // A repeated value returns here, so a second `setGray(true)` does not reach a badge added
    // since the first.
    if (std::exchange(_gray, gray) == gray) return;
    _head->setGrey(gray);
    if (_raceBadge) _raceBadge->setGrey(gray);
    if (_typeBadge) _typeBadge->setGray(gray);
    if (_starRow) _starRow->setGrey(gray);
}

void UIHeroIcon::setEnableUpgrade(bool upgradable) {
    const auto mark = UiFactory::handleNoticeWidget(shared(), upgradable, pf::Vec2(25, 25));
    if (mark) mark->setZOrder(ORDER::EFFECT);
}

void UIHeroIcon::setOnFight(bool onFight) {
    showMark(_onFightMark, onFight, "txt_onfight.png", {{12, 10}, ORDER::STAR});
}

void UIHeroIcon::setTeamCheer(bool cheering) {
    showMark(_cheerMark, cheering, "txt_zhuzhen.png", {{12, 10}, ORDER::STAR});
}

void UIHeroIcon::setIsContract(bool contracted) {
    showMark(_contractMark, contracted, "qianyuebiaoji.png", {{25, 25}, ORDER::STAR});
}

void UIHeroIcon::setRecommend(bool recommended) {
    // Order 0 puts this mark below the head, unlike the others. The position is that of its top
    // right corner.
    showMark(_recommendMark, recommended, "tuijian2.png", {{-35, 25}, 0, pf::anchor::TopRight});
}

void UIHeroIcon::setLock(bool locked) {
    showMark(_lockMark, locked, "ersuo.png", {{}, ORDER::LOCK});
}

void UIHeroIcon::setStyle(int heroType) {
    if (_typeBadge && _typeBadge->heroType() == heroType) return;
    drop(_typeBadge);
    _typeBadge = pf::make<UIHeroTypeIcon>(heroType);
    _typeBadge->setScale(0.8);
    _typeBadge->setPosition(35, 35);
    addChild(_typeBadge, ORDER::STAR);
}

void UIHeroIcon::setRace(int race) {
    const auto picture = Context::getHeroRaceIcon(race);
    // With no picture for the race the comparison fails, so an old badge is dropped and none is
    // added.
    if (_raceBadge && _raceBadge->picture() == picture) return;
    drop(_raceBadge);
    if (picture) _raceBadge = addPicture(*picture, {{-35, 35}, ORDER::STAR});
}

void UIHeroIcon::setShownName(const std::string& name) {
    if (!_nameText) _nameText = addCaption({0, -56}, ORDER::COUNT);
    _nameText->setText(name);
}

void UIHeroIcon::setOnTap(std::function<void()> handler) {
    if (touchLayer()) touchLayer()->setOnTap(std::move(handler));
    setTouchEnabled(true);
}

void UIHeroIcon::setOnTouch(std::function<void(const pf::Touch&)> handler) {
    if (touchLayer()) touchLayer()->setOnTouch(std::move(handler));
    setTouchEnabled(true);
}

void UIHeroIcon::setTouchEnabled(bool enabled) {
    if (touchLayer()) touchLayer()->setTouchEnabled(enabled);
}

}  // namespace gm::Util
