/*
 * Shows who holds the contract on the hero at the tab's index: the holder's head, name and level,
 * with the contract's effect and background. updateInfo finds the holder, the player or another
 * hero, and keeps that holder's index. A tap on the head or the owner image reads the kept index
 * and sends it as an event.
 */
#include "screens/hero/be_contract_view.h"

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "platform/widgets/label.h"
#include "screens/hero/contract_rows.h"
#include "screens/hero/hero_texts.h"
#include "tables/t_partner_contract_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"

namespace gm::Hero {
namespace {

// Takes the place of a holder's template id when the player is the holder.
constexpr int PROTAGONIST_CONTRACTS = 1;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

BeContractView::BeContractView(HeroTabArgs args) : HeroTabView(std::string(BE_CONTRACT_VIEW.name), args) {}

void BeContractView::initialize() {
    View::initialize();
    loadLayout("ui/new_hero_be_contract_view.json");
    child<pf::Widget>("frame/ImageHeadBg")->setTouchEnabled(true);
    onTap("frame/ImageHeadBg", &BeContractView::gotoHolder);
    onTap("frame/ImageOwner", &BeContractView::gotoHolder);
    updateInfo();
}

// Without an index it redraws for the one already held.
void BeContractView::updateInfo(std::optional<int> index) {
    if (index) _index = *index;
    const auto holderBox = child("frame/ImageHeadBg");
    holderBox->removeAllChildren();
    // Cleared before the early returns below, so that a tap cannot lead to the previous hero's
    // holder.
    _holderIndex.reset();
    child<pf::Label>("frame/LabelDetail")->setText("");
    child<pf::Label>("frame/LabelBackground")->setText("");
    const HeroPtr hero = heroes().getHeroByIndex(_index);
    if (!hero || _index == PLAYER_INDEX) return;

    std::string name, level;
    std::shared_ptr<Util::UIHeroIcon> head;
    const tables::PartnerContract* contract = nullptr;
    std::optional<int> holderIndex;
    // The owner field holds either this marker or a hero's id, so the marker is tested before the
    // field is looked up as an id.
    if (hero->contractOwner == PLAYER_AS_CONTRACT_OWNER) {
        const CharacterVO& player = Util::getCharacterVO();
        name = player.name;
        level = "Lv." + std::to_string(player.level.get());
        head = Util::addCentred<Util::UIHeroIcon>(*holderBox, CareerSex{player.career, player.sex});
        head->setQuality(player.quality);
        head->setStar(player.starLevel);
        contract = findContract(PROTAGONIST_CONTRACTS, hero->templateId);
        holderIndex = PLAYER_INDEX;
    } else if (const HeroPtr holder = heroes().getHeroById(hero->contractOwner)) {
        name = heroes().getHeroNameByTemplateId(holder->templateId);
        level = levelAgainstCap(*holder);
        head = Util::addCentred<Util::UIHeroIcon>(*holderBox, holder->templateId);
        head->setQuality(holder->quality);
        head->setStar(holder->star);
        contract = findContract(holder->templateId, hero->templateId);
        // The owner is known by id, but the event in gotoHolder carries an index.
        holderIndex = heroes().getHeroIndexById(holder->id);
    }
    // With no holder found, both strings are still empty and wipe the previous hero's name and
    // level.
    child<pf::Label>("frame/LabelHeroName")->setText(name);
    child<pf::Label>("frame/LabelHeroLevel")->setText(level);
    // Without a contract row the tab has no holder to go to.
    if (!contract) return;
    child<pf::Label>("frame/LabelDetail")->setText(contract->effect_name);
    child<pf::Label>("frame/LabelBackground")->setText(contract->background);
    _holderIndex = holderIndex;
}

void BeContractView::gotoHolder() const {
    if (_holderIndex) fw::sendStateEvent(HEROS_EVENT.GOTO_HERO_INDEX, *_holderIndex);
}

}  // namespace gm::Hero
