/*
 * Compares the present values of the protagonist or a hero with those after the next evolution
 * step, and sends the request to take that step. updateInfo picks the entry, clears the frame and
 * calls display, while a bag update runs display alone. display hands over to showHero or
 * showCharacter, which look up a HeroUpgrade row by star and quality: without a row they end in
 * showTop, with one they go through showAfter to the values, the required level and the materials.
 * touchOnEvolution checks the resulting state before it sends, and _waiting blocks a second
 * request until the answer or a timer clears it.
 */
#include "screens/hero/evolution_view.h"

#include <algorithm>

#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "model/pack/pack_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p17.pb.h"
#include "screens/hero/evolution_tip_view.h"
#include "screens/hero/hero_grid.h"
#include "screens/hero/hero_templates.h"
#include "tables/t_hero_upgrade_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/gauges/stars.h"
#include "ui/icons/skill_icon.h"
#include "ui/motion/text_effect.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

using tables::HeroUpgrade;

// The req_user value of the protagonist's rows in HeroUpgrade; a hero's rows carry the hero's
// template id in that column instead.
constexpr int PROTAGONIST_ROWS = 1;
constexpr int RED_FONT = 11;
constexpr int BROWN_FONT = 1;
constexpr double ANSWER_WAIT_SECONDS = 10;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

Character::CharacterDataProxy& characters() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

// Takes a double so that a caller can add two ints as doubles first, where an int sum could
// overflow.
std::string number(double value) {
    return fw::numberToText(value);
}

/// Each tuple of a material list, in order, with the kind of the record that holds it.
std::vector<std::pair<std::string, std::vector<int>>> tuplesOf(const decltype(HeroUpgrade::partner_mat_list)& list) {
    // The list nests groups, members and tuples. Flattening repeats the member's name for each of
    // its tuples: a member with two tuples gives two pairs of the same name, and one without
    // tuples gives none.
    std::vector<std::pair<std::string, std::vector<int>>> tuples;
    for (const auto& group : list) {
        for (const auto& member : group) {
            for (const auto& tuple : member.value) tuples.emplace_back(member.name, tuple);
        }
    }
    return tuples;
}

}  // namespace

EvolutionView::EvolutionView(HeroTabArgs args) : HeroTabView(std::string(EVOLUTION_VIEW.name), args) {}

// Defaulted here and not in the header, where HeroGrid is only declared: the unique_ptrs in _cells
// need the complete type to delete their grids.
EvolutionView::~EvolutionView() = default;

// updateInfo has to come last, since it writes to the layout's children, to _cells and to
// _skillIcon, which initComponents creates.
void EvolutionView::initialize() {
    View::initialize();
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &EvolutionView::updateItems);
    addEventHandler(HEROS_EVENT.HEROS_EVOLUTION_RESPOND, &EvolutionView::onHerosEvolutionRespond);
    initComponents();
    updateInfo();
}

void EvolutionView::finalize() {
    if (_txtImg) _txtImg->finalize();
    _txtImg.reset();
}

void EvolutionView::initComponents() {
    loadLayout("ui/new_hero_evolution_view.json");
    for (int slot = 1; slot <= SLOTS; ++slot) {
        pf::Widget& holder = *slotWidget(slot).child<pf::Widget>("cell");
        const pf::WidgetPtr grid = pf::loadLayout(HeroGrid::LAYOUT);
        holder.addChild(grid);
        // Slots count from 1, as the names in the layout do, while _cells counts from 0:
        // "frame/slot1" belongs to _cells[0].
        auto& cell = _cells[slot - 1] = std::make_unique<HeroGrid>(*grid);
        cell->setEmpty();
        cell->addTouchEventListener([this](HeroGrid& touched, const pf::Touch& touch) {
            if (touch.phase == pf::TouchPhase::Began) return touched.setSelected();
            if (touch.phase != pf::TouchPhase::Ended) return;
            touched.setUnselected();
            // Letting go of a cell also takes away the tip that touchOnEvolution may have put
            // under a slot.
            child("frame/notEnoughTip")->setVisible(false);
            if (const auto templateId = touched.getTemplateId()) {
                ITEM_INFO_VIEW.open({.templateId = *templateId, .buttons = {PackConst::BTN_CLOSE}});
            }
        });
        onTap(slotWidget(slot).child<pf::Widget>("addHeroBtn"), &EvolutionView::touchOnAddHero);
    }
    _skillIcon = Util::addCentred<Util::UISkillIcon>(*child("frame/skillFrame"), true);
    _evolutionButton = onTap("frame/evolutionBtn", &EvolutionView::touchOnEvolution);
    // The tip's place under slot 1, read once before touchOnEvolution moves the tip. Reading it at
    // the tap instead would add the offset of the tap before.
    _tipHomeX = child("frame/notEnoughTip")->x();
    onTap("frame/linkPanel", [this] {
        // At the top there is no next step to compare, so the popup stays shut.
        if (!_hasStep) return;
        EVOLUTION_TIP_VIEW.open({_index});
    });
}

pf::Widget& EvolutionView::slotWidget(int slot) const {
    return *child<pf::Widget>("frame/slot" + std::to_string(slot));
}

// Refreshing.

void EvolutionView::updateInfo(std::optional<int> index) {
    // Without an index the present entry is drawn again. An index that no longer yields a hero
    // falls back to the protagonist, so that display does not meet a missing hero.
    if (index) _index = *index;
    if (_index != PLAYER_INDEX && !heroes().getHeroByIndex(_index)) _index = PLAYER_INDEX;
    resetDisplay();
    display();
}

void EvolutionView::updateItems() {
    display();
}

// Brings the frame back to a state without a step before another entry is drawn. _evolutionType
// matters most here: showHero and showCharacter set it to 1 for a star step but do not set it back
// to 0.
void EvolutionView::resetDisplay() {
    child("frame/skillFrame")->setVisible(false);
    _needTemplateId = 0;
    _needStar = 1;
    _needHeroLevel = 1;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        slotWidget(slot).setVisible(false);
        slotWidget(slot).child("count")->setVisible(false);
        Util::setShown(slotWidget(slot).child<pf::Widget>("addHeroBtn"), false);
        slotWidget(slot).child<pf::Label>("detail")->setText("");
    }
    for (const char* name : {"Level", "Attack", "Hp", "Power", "Pdef", "Mdef"}) {
        child("frame/rise" + std::string(name))->setVisible(false);
    }
    child("frame/beforeStars")->removeAllChildren();
    child("frame/afterStars")->removeAllChildren();
    child("frame/skillCaption")->setVisible(true);
    child<pf::Label>("frame/skillPointText")->setText(" ");
    _evolutionType = 0;
    child<pf::Image>("frame/evolutionBtn/btnText")->setPicture("jinhua.png");
    child("frame/notEnoughTip")->setVisible(false);
}

void EvolutionView::display() {
    const bool hero = _index != PLAYER_INDEX;
    // A first choice by kind of entry; showHero replaces this caption when the hero's next step
    // raises the star.
    child<pf::Label>("frame/levelCaption")
        ->setText(
            Util::textWithStringID(hero ? "TEXT_HERO_EVOLVE_LEVEL_LIMIT_FONT" : "TEXT_HERO_EVOLVE_STAR_LEVEL_FONT"));
    child<pf::Label>("frame/skillCaption")
        ->setText(
            Util::textWithStringID(hero ? "TEXT_HERO_EVOLVE_GET_SKILL_FONT" : "TEXT_HERO_EVOLVE_GET_SKILLPOINT_FONT"));
    // The material hero belongs to the step that was on show, so it has to be picked again after
    // each redraw.
    _hasSelectHeroInfo.reset();
    if (hero) {
        showHero();
    } else {
        showCharacter();
    }
}

// In the place of the level's value, from its left edge, as the values are; five stars still fit. The stars stand as
// far apart as the layout's mark "star" is wide, at its scale.
void EvolutionView::setStars(const char* panel, int count) {
    const auto mark = child("frame/star");
    const double pitch = mark->width(), scale = mark->scaleX();
    const auto holder = child(std::string("frame/") + panel);
    holder->removeAllChildren();
    auto stars = holder->add<Util::UIStar>(count, pitch);
    stars->setOpen(count);
    stars->setScale(scale);
    // The row is count * pitch * scale wide, and half of that as the centre puts its left edge at
    // 0. With a pitch of 30 and a scale of 0.5, four stars span 60 and are centred at x = 30.
    stars->centreOn({count * pitch * scale / 2, holder->height() / 2});
}

void EvolutionView::setCompare(const char* name, const std::string& before, const std::string& after, bool rises) {
    child<pf::Label>("frame/before" + std::string(name))->setText(before);
    child<pf::Label>("frame/after" + std::string(name))->setText(after);
    child("frame/rise" + std::string(name))->setVisible(rises);
}

void EvolutionView::compareValues(const Values& now, const std::optional<Values>& gains) {
    // Adds as doubles, so that a large value and its gain do not overflow an int. Value 100 with
    // gain 20 gives "100", "120" and a rise mark; gain 0 gives the same number twice without a
    // mark; no gains leave the second label empty.
    const auto compare = [&](const char* name, int value, int gain) {
        setCompare(name, number(value), gains ? number(static_cast<double>(value) + gain) : "", gains && gain > 0);
    };
    compare("Attack", now.attack, gains ? gains->attack : 0);
    compare("Hp", now.hp, gains ? gains->hp : 0);
    // Power is summed in 64 bits for the same reason, but written as a plain integer and not
    // through number().
    setCompare("Power", std::to_string(now.power), gains ? std::to_string(std::int64_t{now.power} + gains->power) : "",
               gains && gains->power > 0);
    compare("Pdef", now.pdef, gains ? gains->pdef : 0);
    compare("Mdef", now.mdef, gains ? gains->mdef : 0);
}

// The end state when no HeroUpgrade row matches. Callers return right after it, so the slots
// hidden here are not filled again, and clearing _hasStep stops the tap on linkPanel.
void EvolutionView::showTop(const char* textId, int quality) {
    _hasStep = false;
    child("frame/topTip")->setVisible(true);
    child<pf::Label>("frame/topTip/topText")->setText(Util::textWithStringID(textId));
    const auto afterName = child<pf::Label>("frame/afterName");
    afterName->setText(Util::textWithStringID(textId));
    afterName->setTextColor(Util::colorWithQualityId(quality));
    for (const char* name : {"Level", "Attack", "Hp", "Power", "Pdef", "Mdef"}) {
        child("frame/after" + std::string(name))->setVisible(false);
        child("frame/arrow" + std::string(name))->setVisible(false);
        child("frame/rise" + std::string(name))->setVisible(false);
    }
    child("frame/skillCaption")->setVisible(false);
    child("frame/requireText")->setVisible(false);
    Util::setShown(_evolutionButton, false);
    Util::setShown(child<pf::Widget>("frame/linkPanel"), false);
    for (int slot = 1; slot <= SLOTS; ++slot) slotWidget(slot).setVisible(false);
}

// Undoes what showTop hid, apart from the rise marks, the skill caption and the slots. The marks
// follow from setCompare and the caption from resetDisplay. As it shows "afterLevel" again,
// callers that put stars there must hide that label afterwards.
void EvolutionView::showAfter(int toQuality) {
    _hasStep = true;
    child("frame/topTip")->setVisible(false);
    for (const char* name : {"Level", "Attack", "Hp", "Power", "Pdef", "Mdef"}) {
        child("frame/after" + std::string(name))->setVisible(true);
        child("frame/arrow" + std::string(name))->setVisible(true);
    }
    child("frame/requireText")->setVisible(true);
    Util::setShown(_evolutionButton, true);
    Util::setShown(child<pf::Widget>("frame/linkPanel"), true);
    child<pf::Label>("frame/afterName")->setTextColor(Util::colorWithQualityId(toQuality));
}

void EvolutionView::showRequirement(const char* textId, int required, int level) {
    const auto text = child<pf::Label>("frame/requireText");
    text->setText(Util::textWithStringID(textId, {required}));
    text->setTextColor(Util::colorWithId(level < required ? RED_FONT : BROWN_FONT));
    // Doubles as the lock that touchOnEvolution reads. With 30 required, level 25 gives red text
    // and 30 here; level 30 gives brown text and 0, which lets the tap through.
    _reachLevel = level < required ? required : 0;
}

void EvolutionView::showHero() {
    const HeroPtr hero = heroes().getHeroByIndex(_index);
    if (!hero) return;
    _heroId = hero->id;
    // Cells keep their content between redraws, so the items of the former step are emptied, and
    // their touch is switched off until the cell has something to show.
    for (const auto& cell : _cells) {
        cell->setEmpty();
        cell->setTouchEnabled(false);
    }
    // Decides which attack is shown. The present value and the gain below must both follow it, or
    // a magical attack would be added to a physical one.
    const bool physical = attacksPhysically(hero->abilitytpl);
    const std::string name = templateName(hero->templateId);
    const auto beforeName = child<pf::Label>("frame/beforeName");
    beforeName->setText(name);
    beforeName->setTextColor(Util::colorWithQualityId(hero->quality));
    // The cap is never shown below the hero's own level: a limit of 40 at level 12 gives 40, and
    // without a known limit it gives 12.
    const int cap = std::max(heroes().getHeroLevelLimit(*hero).value_or(0), hero->level);
    const BattleAttribute& values = hero->attribute;
    child("frame/beforeLevel")->setVisible(true);
    child<pf::Label>("frame/beforeLevel")->setText(std::to_string(cap));
    // The row is keyed by the state before the step, so its to_quality and to_star describe the
    // state after it. No row means that nothing follows.
    const HeroUpgrade* step = tables::find(&HeroUpgrade::req_user, hero->templateId, &HeroUpgrade::star, hero->star,
                                           &HeroUpgrade::quality, hero->quality);
    const Values now{physical ? values.patk : values.matk, values.hp, values.pdef, values.mdef, hero->estimate};
    if (!step) {
        compareValues(now, std::nullopt);
        _skillIcon->setTouchEnabled(false);
        return showTop("TEXT_HERO_EVOLVE_GET_THE_TOP_QUALITY_FONT", hero->quality);
    }
    showAfter(step->to_quality);
    child<pf::Label>("frame/afterName")->setText(name);
    int afterCap = cap;
    // A star step shows stars where the level caps would stand, with the caption and button
    // picture to match. The level labels are hidden after showAfter, which has just made
    // "afterLevel" visible.
    if (step->to_star > hero->star) {
        _evolutionType = 1;
        child<pf::Image>("frame/evolutionBtn/btnText")->setPicture("zhuansheng.png");
        child<pf::Label>("frame/levelCaption")->setText(Util::textWithStringID("TEXT_HERO_EVOLVE_STAR_LEVEL_FONT"));
        setStars("beforeStars", hero->star);
        setStars("afterStars", step->to_star);
        child("frame/beforeLevel")->setVisible(false);
        child("frame/afterLevel")->setVisible(false);
    } else {
        afterCap = std::max(heroes().getHeroLevelLimitByStarAndQuality(hero->star, hero->quality + 1).value_or(0),
                            hero->level);
        child("frame/beforeLevel")->setVisible(true);
        child("frame/afterLevel")->setVisible(true);
    }
    // Without known gains they count as zero, so both columns show the same numbers and no rise
    // marks.
    const AttributeGains gains =
        heroes().getHeroAttributeUpByEvolute(_index, step->to_quality, step->to_star).value_or(AttributeGains{});
    setCompare("Level", std::to_string(cap), std::to_string(afterCap), _evolutionType == 1 || afterCap > hero->level);
    compareValues(now, Values{physical ? gains.patk : gains.matk, gains.hp, gains.pdef, gains.mdef, gains.estimate});
    showRequirement("TEXT_HERO_EVOLVE_HERO_LEVEL_LIMIT", step->partner_req_level, hero->level);
    showSkill(hero->templateId, hero->star, hero->quality);
    fillMaterials(tuplesOf(step->partner_mat_list));
}

void EvolutionView::showSkill(int templateId, int star, int quality) {
    // The skill comes from the growth row of the star and quality passed in, and the first of its
    // list is shown. Without a row or a skill the caption goes too, so that it does not stand over
    // an empty place.
    const auto* growth = heroes().getHeroAttributeUp(templateId, quality, star);
    if (!growth || growth->show_skill_list.empty()) {
        child("frame/skillCaption")->setVisible(false);
        return;
    }
    const int skillId = growth->show_skill_list.front();
    child("frame/skillFrame")->setVisible(true);
    _skillIcon->setSkillId(skillId);
    if (const auto* row = _skillIcon->info()) _skillIcon->setIconType(row->icon_type);
    _skillIcon->setIconGray(false);
    _skillIcon->setTouchEnabled(true);
    _skillIcon->setOnTap(makeHandle([this, skillId] {
        // The star is read at the tap and not captured here, so the popup gets the one that the
        // hero has by then.
        const auto star = heroes().getHeroStarByIndex(_index);
        SKILL_TIPS_VIEW.open({.skillId = skillId, .available = false, .heroStar = star});
    }));
}
void EvolutionView::showCharacter() {
    const CharacterVO& player = Util::getCharacterVO();
    _heroId = player.id;
    _skillIcon->setTouchEnabled(false);
    const auto beforeName = child<pf::Label>("frame/beforeName");
    beforeName->setText(player.name);
    beforeName->setTextColor(Util::colorWithQualityId(player.quality));
    child("frame/beforeLevel")->setVisible(false);
    child("frame/afterLevel")->setVisible(false);
    setStars("beforeStars", player.starLevel);
    const BattleAttribute& values = player.attribute;
    const int estimate = player.estimate();
    // The same lookup as for a hero, with the fixed req_user of the protagonist in place of a
    // template id.
    const HeroUpgrade* step = tables::find(&HeroUpgrade::req_user, PROTAGONIST_ROWS, &HeroUpgrade::star,
                                           player.starLevel, &HeroUpgrade::quality, player.quality);
    const Values now{values.patk, values.hp, values.pdef, values.mdef, estimate};
    if (!step) {
        compareValues(now, std::nullopt);
        return showTop("TEXT_HERO_EVOLVE_CHARACTER_GET_THE_TOP_QUALITY_FONT", player.quality);
    }
    showAfter(step->to_quality);
    child<pf::Label>("frame/afterName")->setText(player.name);
    setStars("afterStars", step->to_star);
    // Hidden a second time because showAfter has just shown it, and the text would lie over the
    // stars.
    child("frame/afterLevel")->setVisible(false);
    if (step->to_star > player.starLevel) {
        _evolutionType = 1;
        child<pf::Image>("frame/evolutionBtn/btnText")->setPicture("zhuansheng.png");
    }
    const Character::EvolutionGains gains = characters().getAttributeUpByEvolute(step->to_star, step->to_quality);
    // The level labels are hidden for the protagonist, so this call matters for the rise mark
    // alone: going from 2 stars to 3 shows it, a step of quality does not.
    setCompare("Level", "", "", step->to_star > player.starLevel);
    compareValues(now, Values{gains.attack, gains.hp, gains.pdef, gains.mdef, gains.estimate});
    child<pf::Label>("frame/skillPointText")->setText("技能点 +" + std::to_string(gains.skillPoint));
    showRequirement("TEXT_HERO_EVOLVE_CHARACTER_LEVEL_LIMIT", step->user_req_level, player.level());
    for (const auto& cell : _cells) {
        cell->setEmpty();
        cell->setTouchEnabled(false);
    }
    fillMaterials(tuplesOf(step->user_mat_list));
}

// Evolving.

void EvolutionView::touchOnEvolution() {
    // The checks run from the level through the materials to the chosen hero, and the first that
    // fails tells the player why. A request that is still out ends the tap silently.
    if (_reachLevel > 0) return prompts().toast("需要英雄" + std::to_string(_reachLevel) + "级");
    if (!_isAllowToEvolution) {
        const auto tip = child("frame/notEnoughTip");
        tip->setVisible(true);
        // Counts from slot 1: a shortage in slot 2 moves the tip by 1 * 115 from its home, one in
        // slot 1 by 0.
        tip->setX(_tipHomeX + (_noAllowIndex - 1) * SLOT_PITCH);
        return;
    }
    if (!_hasSelectHero) return prompts().toast("请选择一个英雄作为进化材料");
    if (_waiting) return;
    // The protagonist is sent as a default id and not as _heroId, which showCharacter fills with
    // the player's id.
    HeroEvolution request{_index == PLAYER_INDEX ? Id64{} : _heroId};
    if (_hasSelectHeroInfo) request.selectHeroID = _hasSelectHeroInfo->id;
    // Set before the event goes out. Were it set afterwards, an answer handled during the send
    // would clear it too early and the button would stay blocked.
    _waiting = true;
    // An answer that never comes frees the button again, or it would stay dead until the tab is reopened.
    _answerWait = after(ANSWER_WAIT_SECONDS, [this] { _waiting = false; });
    sendStateEvent(HEROS_EVENT.HEROS_EVOLUTION, request);
}

void EvolutionView::onHerosEvolutionRespond(const p17::sc_17011& answer) {
    // Cleared for every result, so that the player can try again after a refusal; the timer goes
    // with it, or it could later free the button under a newer request.
    _waiting = false;
    _answerWait.invalidate();
    switch (answer.result()) {
        case 0: {
            // An effect that still plays is ended before its pointer is replaced. The values in
            // the frame are not redrawn here; that is left to updateInfo and updateItems.
            if (_txtImg) _txtImg->finalize();
            prompts().playSound("effect_hero_powup");
            _txtImg = Util::UITextEffect::play(
                *getLayer(), _evolutionType == 0 ? "50004_a" : "50004_b",
                {.style = "s2b,hide", .effectId = "50070_a", .endCb = makeHandle([this] { _txtImg.reset(); })});
            return;
        }
        case 1: return prompts().toast(Util::textWithStringID("TEXT_HERO_EVOLVE_FAILED_HERO_NOT_EXIST_TIP"));
        case 2: return prompts().toast(Util::textWithStringID("TEXT_HERO_EVOLVE_FAILED_MATERIAL_NOT_ENOUGH_TIP"));
        case 3:
            return prompts().toast(
                Util::textWithStringID("TEXT_HERO_EVOLVE_FAILED_HERO_ALREADY_REACH_LIMIT_QUALITY_TIP"));
        case 4:
            return prompts().toast(Util::textWithStringID("TEXT_HERO_EVOLVE_FAILED_HERO_LEVEL_NOT_REACH_REQUIRE_TIP"));
        case 5:
            return prompts().toast(Util::textWithStringID("TEXT_HERO_EVOLVE_FAILED_HERO_CAN_NOT_INCREASE_STAR_TIP"));
        default: return;
    }
}

}  // namespace gm::Hero
