// The preview's partner block and its three flip panels: portrait, contracts and growth by star.
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/panel.h"
#include "screens/hero/hero_info_panel.h"
#include "screens/hero/hero_portrait.h"
#include "screens/hero/hero_templates.h"
#include "tables/t_combine_skill_table.h"
#include "tables/t_partner_contract_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

// The quality given to the owner's head when the hero on show is the partner, since the list entry
// it replaces describes the partner.
constexpr int PARTNER_OWNER_QUALITY = 2;
constexpr double COMBINE_TEXT_WIDTH = 320;
// The list item is 30 wider than the text that it holds.
constexpr double COMBINE_ITEM_WIDTH = 350;
constexpr double COMBINE_FONT_SIZE = 18;

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

/// A visible copy of a list's hidden prototype.
pf::WidgetPtr cloneItem(const pf::WidgetPtr& prototype) {
    auto item = std::dynamic_pointer_cast<pf::Widget>(prototype->clone());
    item->setVisible(true);
    return item;
}

}  // namespace

void HeroInfoPanel::updatePal() {
    // The heads are children of the "palBg" holder, not of the list, so clearing the list would
    // leave them behind.
    for (const auto& head : _palHeads) head->removeFromParent();
    _palHeads.clear();
    const auto list = child<pf::ListView>("bg/main/bg/palListView");
    list->removeAllItems();

    const tables::CombineSkill* owned = heroes().getHeroPalInfo(_templateId);
    // A partner sees the row that names it, not its owner's first row, which may be a combination without it.
    const tables::CombineSkill* combination = owned ? owned : heroes().getHeroPalOwner(_templateId);
    // The note and the partner block exclude each other: one is shown exactly when the other is
    // hidden.
    child("bg/main/bg/noPal")->setVisible(combination == nullptr);
    child("bg/main/bg/palBg")->setVisible(combination != nullptr);
    list->setVisible(combination != nullptr);
    if (!combination) return;
    // No row of its own means that the row was found through its owner, so the hero on show is the
    // partner.
    addPalDesAndHead(*combination, combination->partner_id, owned == nullptr);
}

// Adds the combined skill's text to the list and one head per entry of the row. `updatePal` must
// have cleared the old heads, because the count of `_palHeads` sets each new head's place.
void HeroInfoPanel::addPalDesAndHead(const tables::CombineSkill& combination, int ownerTemplateId,
                                     bool shownIsPartner) {
    const auto list = child<pf::ListView>("bg/main/bg/palListView");
    list->setItemAlignment(0);
    // The description is that of level 1, keyed as template id times 100 plus 1: 812 gives 81201.
    // If the skill is unknown the text is left out and the heads still appear.
    if (const auto* skill = heroes().getSkillTemplateInfo(combination.skill_template_id * 100 + 1)) {
        const auto item = pf::make<pf::Panel>();
        const auto text = item->add<RichTextField>();
        text->setText("【" + skill->name + "】：" + skill->desc, COMBINE_TEXT_WIDTH, COMBINE_FONT_SIZE, LCColor::BLACK);
        // The height depends on how the text wraps, so it can be read only after `setText`.
        item->setSize({COMBINE_ITEM_WIDTH, text->getSize().height});
        text->setPosition({0, text->getSize().height});
        list->addItem(item);
        list->layOutItems();
    }

    // The heads stand in a row across the middle of the holder, as far apart as its mark "head" is wide and at its
    // scale.
    const auto holder = child("bg/main/bg/palBg");
    const auto mark = holder->child("head");
    const double pitch = mark->width();
    // Centres the row: in a holder 400 wide with a pitch of 100, three heads start at 200 - 100 *
    // 2 / 2 = 100 and stand at 100, 200 and 300.
    const double first = holder->size().width / 2 - pitch * (std::ssize(combination.partner_list) - 1) / 2.0;
    for (const auto& entry : combination.partner_list) {
        // An entry for the hero on show would only repeat it, so the owner takes its place. With
        // partner 7 on show and owner 3, entry 7 becomes a head of hero 3 at quality 2, while
        // other entries keep their own id and quality.
        const bool standsForShown = entry.partner_id == _templateId;
        const int templateId = standsForShown ? ownerTemplateId : entry.partner_id;
        const int quality = standsForShown && shownIsPartner ? PARTNER_OWNER_QUALITY : entry.quality;
        const auto head = holder->add<Util::UIHeroIcon>(templateId, true);
        head->setName("head_" + std::to_string(templateId));
        head->setQuality(quality);
        if (const auto* row = heroes().getHeroInfoByTemplateId(templateId)) head->setStar(row->star);
        head->setScale(mark->scaleX());
        // The list grows at the end of each round, so its size is this head's position counted
        // from 0.
        head->setPosition({first + pitch * std::ssize(_palHeads), holder->size().height / 2});
        // An entry may carry quality 0, but the preview needs at least 1. The values are captured
        // by copy because the loop variables are gone by the time of the tap.
        head->setOnTap(makeHandle([this, templateId, quality] { onHeadTouch(templateId, quality > 0 ? quality : 1); }));
        _palHeads.push_back(head);
    }
}

void HeroInfoPanel::updateDrawPanel() {
    fillPortrait(*this, "bg/draw/", _templateId, _drawStars);
}

void HeroInfoPanel::updateContactPanel() {
    // The items of the previous hero go first; a hero without contracts is left with an empty
    // list.
    child<pf::ListView>("bg/contract/bg/contractListView")->removeAllItems();
    for (const auto* contract : tables::where(&tables::PartnerContract::id, _templateId)) addContactItem(*contract);
    child<pf::ListView>("bg/contract/bg/contractListView")->layOutItems();
}

void HeroInfoPanel::addContactItem(const tables::PartnerContract& contract) {
    const auto item = cloneItem(child("bg/contract/bg/contractItem"));
    item->child<pf::Label>("LabelName")->setText(contract.effect_name);
    item->child<pf::Label>("LabelDetail")->setText(contract.effect_detail);
    const auto holder = item->child<pf::Widget>("ImageHeadBg");
    const auto head = Util::addCentred<Util::UIHeroIcon>(*holder, contract.target_id);
    head->setQuality(contract.target_quality);
    head->setStar(contract.target_star);
    holder->setTouchEnabled(true);
    // Captures the address of the row that the table query returned, not of the loop's pointer, so
    // it stays good after the loop for as long as the table row does.
    onTap(holder, [row = &contract] { CONTRACT_DETAIL_VIEW.open({.contract = row}); });
    child<pf::ListView>("bg/contract/bg/contractListView")->addItem(item);
}

void HeroInfoPanel::updateMoreDetailPanel() {
    child<pf::ListView>("bg/detail/bg/detailListView")->removeAllItems();
    for (const auto* growth :
         tables::where(&tables::PartnerGrowth::id, _templateId, &tables::PartnerGrowth::quality, 1)) {
        addDetailItem(*growth);
    }
    // Laid out once, after the last item has been added.
    child<pf::ListView>("bg/detail/bg/detailListView")->layOutItems();
}

void HeroInfoPanel::addDetailItem(const tables::PartnerGrowth& growth) {
    const auto item = cloneItem(child("bg/detail/bg/detailItem"));
    // Reads `_hero`, so this may run only once `updateHeroByIndex` has set it.
    const Hero::LevelOneValues values = Hero::levelOneValues(*_hero, growth);
    // Here the star is passed too, since each row stands for its own star rather than the
    // template's.
    const auto fight = heroes().getTemplateHeroFight(_templateId, growth.quality, growth.star);
    auto texts = Hero::levelOneTexts(values);
    texts.emplace_back("starLabel", std::to_string(growth.star) + "星");
    texts.emplace_back("fightValue", fight ? std::to_string(*fight) : "");
    // The names in `texts` are looked up inside the clone, so the prototype must have a label for
    // each of them, "starLabel" and "fightValue" included.
    for (const auto& [name, text] : texts) item->child<pf::Label>(name)->setText(text);
    child<pf::ListView>("bg/detail/bg/detailListView")->addItem(item);
}

}  // namespace gm
