/*
 * Fills one card of the hero list with the player or a hero, and reports taps on it. `show` may be
 * called again for another member: it first settles whose card this is, then redraws the head, the
 * name row and the lower labels over the earlier content. A tap sends the member's roster index as
 * a state event, which the list view handles.
 */
#include "screens/hero/hero_item.h"

#include <fmt/core.h>

#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_info_events.h"
#include "platform/widgets/image.h"
#include "screens/hero/hero_texts.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

// Subtracted from the y of the name's centre: a centre at 200 puts the head at 133.
constexpr double HEAD_BELOW_NAME = 67;
constexpr double TYPE_LEFT_OF_NAME = 78;
// Also stands in for a hero without an ability row.
constexpr int PLAYER_TYPE = 1;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

// The labels are looked up inside `_backPic`, which works because the header declares `_backPic`
// before them and members are initialised in that order.
HeroItem::HeroItem(pf::Widget& item)
    : _backPic(item.child<pf::Widget>("backPic")),
      _name(_backPic->child<pf::Label>("name")),
      _level(_backPic->child<pf::Label>("level")),
      _contract(_backPic->child<pf::Label>("contract")),
      _fight(_backPic->child<pf::Label>("fight")) {
    setItemTouchEvent();
}

void HeroItem::setItemTouchEvent() {
    // The handler keeps `this`, so the card must stay at its address as long as its background can
    // be tapped.
    _backPic->setOnTap([this] { sendStateEvent(HERO_INFO_EVENT.SELECT_HERO_LIST_ITEM, rosterIndex()); });
}

// Found afresh at the tap: the roster may have changed since the card was filled.
int HeroItem::rosterIndex() const {
    // The player's card has no hero id. A hero no longer found in the roster also gives the
    // player's index.
    if (_isPlayer || !_heroId) return PLAYER_INDEX;
    return heroes().getHeroIndexById(*_heroId).value_or(PLAYER_INDEX);
}

void HeroItem::show(const HeroPtr& hero, bool isPlayer) {
    // Must come first: it sets `_isPlayer`, which the other steps test before they dereference
    // `hero`.
    initItemData(hero, isPlayer);
    setItemHeadView(hero);
    setItemUpView(hero);
    setItemDownView(hero);
}

void HeroItem::initItemData(const HeroPtr& hero, bool isPlayer) {
    // A null hero counts as the player even when `isPlayer` is false. Both ids are then empty,
    // which clears what an earlier fill left.
    _isPlayer = isPlayer || !hero;
    _heroId = _isPlayer ? std::nullopt : std::optional(hero->id);
    _templateId = _isPlayer ? std::nullopt : std::optional(hero->templateId);
}

void HeroItem::setItemUpView(const HeroPtr& hero) {
    const CharacterVO& player = Util::getCharacterVO();
    const int quality = _isPlayer ? player.quality : hero->quality;
    _name->setText(_isPlayer ? player.name : heroes().getHeroNameByTemplateId(hero->templateId));
    _name->setTextColor(Common::UIStyle::qualityColor(quality));
    const int style = _isPlayer ? PLAYER_TYPE : (hero->abilitytpl ? hero->abilitytpl->style : PLAYER_TYPE);
    // The picture is created on the first fill and reused afterwards; only its image and place
    // change.
    if (!_typeImg) {
        _typeImg = _backPic->add<pf::Image>(Context::getHeroTypePath(style));
        _typeImg->setName("typeImg");
    }
    std::static_pointer_cast<pf::Image>(_typeImg)->setPicture(Context::getHeroTypePath(style));
    // Measured after the new name is set, so the picture follows it: a centre at x 150 puts it at
    // 72.
    const pf::Rect name = _name->boundingBox();
    _typeImg->setPosition(name.center().x - TYPE_LEFT_OF_NAME, name.center().y);
}

void HeroItem::setItemDownView(const HeroPtr& hero) {
    const CharacterVO& player = Util::getCharacterVO();
    if (_isPlayer) {
        _level->setText(fmt::format("Lv.{}", player.level.get()));
        // Emptied explicitly, as the card may have shown a contracted hero before.
        _contract->setText("");
        _fight->setText(std::to_string(player.estimate.get()));
        return;
    }
    _level->setText(levelAgainstCap(*hero));
    // A plain label: an owner's name never enters markup.
    _contract->setText(hero->isUnderContract() ? contractOwnerName(hero->contractOwner) + "  已签约" : "");
    _fight->setText(std::to_string(hero->estimate));
}

void HeroItem::setItemHeadView(const HeroPtr& hero) {
    const bool isPlayer = _isPlayer;
    // Removes the head of an earlier fill, which would otherwise stay under the new one.
    _backPic->removeChildByName("head");
    const CharacterVO& player = Util::getCharacterVO();
    auto head = isPlayer ? pf::make<Util::UIHeroIcon>(CareerSex{player.career, player.sex}, true)
                         : pf::make<Util::UIHeroIcon>(hero->templateId, true);
    head->setName("head");
    const pf::Rect name = _name->boundingBox();
    head->setPosition(name.center().x, name.center().y - HEAD_BELOW_NAME);
    _backPic->addChild(head);
    head->setQuality(isPlayer ? player.quality : hero->quality);
    head->setStar(isPlayer ? player.starLevel : hero->star);
    // The player always counts as fighting; a hero only with a non-zero position in formation 0.
    head->setOnFight(isPlayer || hero->positionIn(0) != 0);
    const auto& characters = fw::getDataProxy<Character::CharacterDataProxy>();
    // For the player either a possible evolution or a skill ready to level up is enough; for a
    // hero only evolution counts.
    const bool upgradable =
        isPlayer ? characters.isCharacterCanEvolute().possible || characters.isCharacterHasCanLevelUpSkill().has_value()
                 : heroes().isHeroCanEvolute(*hero);
    head->setEnableUpgrade(upgradable);
}

}  // namespace gm::Hero
