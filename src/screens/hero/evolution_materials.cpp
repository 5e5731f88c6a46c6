// The evolution tab's materials: the items and fragments it needs against what the bag holds, and the material hero,
// chosen from a list of those that qualify; a hero bound by a contract or at guild work is refused or asked about.
#include "model/core/character_vo.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/label.h"
#include "screens/hero/evolution_view.h"
#include "screens/hero/hero_grid.h"
#include "screens/hero/hero_templates.h"
#include "screens/hero/hero_texts.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

// These are ids for Util::colorWithId, not colour values. A count is red while the need is unmet
// and white once it is met.
constexpr int WHITE_FONT = 4;
constexpr int RED_FONT = 11;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

// Starts from "nothing is missing" and lets each slot withdraw that. Item shortages go to
// _isAllowToEvolution, a missing hero to _hasSelectHero, so both must be looked at. A refill also
// forgets the hero chosen before.
void EvolutionView::fillMaterials(const std::vector<std::pair<std::string, std::vector<int>>>& tuples) {
    _isAllowToEvolution = true;
    _hasSelectHero = true;
    _hasSelectHeroInfo.reset();
    // Slots count from 1, so 0 is free to mean "none" here and in _heroSlot.
    _noAllowIndex = 0;
    _heroSlot = 0;
    int slot = 0;
    for (const auto& [kind, tuple] : tuples) {
        // The slot advances before the tuple is checked: a tuple that is too short leaves its own
        // slot unfilled, and the next one does not move up into it.
        if (++slot > SLOTS) break;
        if (kind == "item" || kind == "adv_fragment") {
            // Items and fragments give template id and amount: {501, 3} asks for three of item
            // 501. Any other kind is taken as a hero, with template, star and level at positions
            // 0, 1 and 3.
            if (tuple.size() >= 2) fillItemSlot(slot, kind, tuple[0], tuple[1]);
        } else if (tuple.size() >= 4) {
            fillHeroSlot(slot, tuple[0], tuple[1], tuple[3]);
        }
    }
}

void EvolutionView::fillItemSlot(int slot, const std::string& kind, int templateId, int needed) {
    HeroGrid& cell = *_cells[slot - 1];
    cell.initialize(slot, templateId, HeroGrid::ITEM, needed);
    cell.number().setText(" ");
    cell.setTouchEnabled(true);
    pf::Widget& holder = slotWidget(slot);
    holder.setVisible(true);
    // Fragments are counted on the character record and not in the bag, so for them the template
    // id only serves the picture.
    const int owned = kind == "item" ? fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(templateId)
                                     : Util::getCharacterVO().advanceFrag();
    const auto count = holder.child<pf::Label>("count");
    count->setVisible(true);
    count->setText(std::to_string(owned) + "/" + std::to_string(needed));
    count->setTextColor(Util::colorWithId(owned >= needed ? WHITE_FONT : RED_FONT));
    if (owned < needed) {
        _isAllowToEvolution = false;
        // Keeps the first shortage: if slots 2 and 3 are both short, the value stays 2.
        if (_noAllowIndex == 0) _noAllowIndex = slot;
    }
}

// Keeps the requirement in members because touchOnAddHero builds the candidate list from them
// later. There is one set of them, so with two hero tuples the later one would replace the
// earlier.
void EvolutionView::fillHeroSlot(int slot, int templateId, int star, int level) {
    _needTemplateId = templateId;
    _needStar = star;
    _needHeroLevel = level;
    _hasSelectHero = false;
    _heroSlot = slot;
    pf::Widget& holder = slotWidget(slot);
    holder.setVisible(true);
    const auto count = holder.child<pf::Label>("count");
    count->setVisible(true);
    count->setText("0/1");
    count->setTextColor(Util::colorWithId(RED_FONT));
    Util::setShown(holder.child<pf::Widget>("addHeroBtn"), true);
    // Template id 0 means that any hero will do: star 3 gives "3星紫色英雄", while a given template
    // puts its name in place of "英雄".
    holder.child<pf::Label>("detail")->setText(std::to_string(star) +
                                               (templateId != 0 ? "星紫色" + templateName(templateId) : "星紫色英雄"));
}

void EvolutionView::touchOnAddHero() {
    HERO_SINGLE_LIST_VIEW.open(
        {.heroes = heroes().getHeroMaterialList(_needStar, MATERIAL_QUALITY, _heroId, _needTemplateId, _needHeroLevel),
         .callback = makeHandle([this](Id64 id) { onPickHero(id); }),
         .title = "满足材料条件的英雄列表",
         .material = true});
}

// The list hands back an id, which is resolved to a roster index only now; an id the roster does
// not hold is ignored. The contract is checked before guild work, so a hero with both is refused
// and not asked about.
void EvolutionView::onPickHero(Id64 id) {
    const auto index = heroes().getHeroIndexById(id);
    const HeroPtr hero = index ? heroes().getHeroByIndex(*index) : nullptr;
    if (!hero || _heroSlot == 0) return;
    // Escaped once here, because both messages below put it between colour marks.
    const std::string name = escapeMarkup(templateName(hero->templateId));
    if (hero->isUnderContract()) {
        const std::string owner = contractOwnerName(hero->contractOwner);
        // The protagonist's name is what the player typed: it goes into markup only escaped.
        prompts().confirm(
            {.text = "#Y" + name + "#n已被#Y" + escapeMarkup(owner) + "#n签约，无法作为进化材料，请先解除契约再进化！",
             .buttons = {BUTTON::OK},
             .body = Confirm::Body::RICH});
        return;
    }
    if (hero->isWorking()) {
        prompts().confirm(
            {.text = "#Y" + name + "#n处于公会打工状态，是否结束打工，用来进化？（打工奖励随即结算，进化后此英雄消失）",
             .buttons = {BUTTON::OK, BUTTON::CANCEL},
             .onClose = makeHandle([this, hero](const Answer& box) {
                 // Any answer other than button 1 leaves the slot as it was.
                 if (box.button == 1) chooseHero(hero);
             }),
             .body = Confirm::Body::RICH});
        return;
    }
    chooseHero(hero);
}

void EvolutionView::chooseHero(const HeroPtr& hero) {
    // Checked again because this can run from the answer to a prompt, and fillMaterials may have
    // set the slot to 0 while the prompt was open.
    if (_heroSlot == 0) return;
    HeroGrid& cell = *_cells[_heroSlot - 1];
    cell.initialize(_heroSlot, hero->templateId, HeroGrid::HERO, hero->quality, hero->level, hero->star);
    cell.setTouchEnabled(false);
    pf::Widget& holder = slotWidget(_heroSlot);
    Util::setShown(holder.child<pf::Widget>("addHeroBtn"), false);
    holder.child<pf::Label>("detail")->setText("");
    const auto count = holder.child<pf::Label>("count");
    count->setText("1/1");
    count->setTextColor(Util::colorWithId(WHITE_FONT));
    // Meets the hero requirement until the next fillMaterials. Choosing records the hero and
    // redraws the slot, but changes nothing on the hero itself.
    _hasSelectHero = true;
    _hasSelectHeroInfo = hero;
}

}  // namespace gm::Hero
