/*
 * Fills one layout from two sources: the character record when _index is PLAYER_INDEX, the hero
 * proxy otherwise. updateInfo settles the index first, then writes the labels and then the skill
 * strip; taps on a skill or on the partner label read the same _index later. setSkills brings the
 * strip back to a blank first page before either filler runs, so that no skill of the previous
 * owner remains. The icons carry state between calls: fillIcon stores a skill id and a level in
 * them, and touchOnSkills and page read these back. _palSkillLevel likewise travels from
 * setHeroSkills to the partner tip.
 */
#include "screens/hero/detail_view.h"

#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hero/hero_routes.h"
#include "platform/widgets/label.h"
#include "screens/hero/pal_tip.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_player_growup_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/icons/skill_icon.h"
#include "ui/node_helpers.h"

namespace gm::Hero {
namespace {

// One fewer than CELLS: a hero never fills the sixth cell, which is why setSkills offers no paging
// for heroes.
constexpr int SKILL_SLOTS_OF_A_HERO = 5;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

std::string number(double value) {
    return fw::numberToText(value);
}

}  // namespace

DetailView::DetailView(HeroTabArgs args) : HeroTabView(std::string(DETAIL_VIEW.name), args) {}

// The order matters: the handlers and updateInfo both use the icons that initComponents creates,
// and updateInfo also puts the strip back to the x recorded there.
void DetailView::initialize() {
    View::initialize();
    initComponents();
    registerTouchHandler();
    updateInfo();
}

// A touch closes the tip before it can close the tab; an event that closes the tab takes the tip along, so that it
// does not stay over another page pointing at a label that is gone.
void DetailView::finalize() {
    PalTip::getInstance().hide();
}

void DetailView::initComponents() {
    loadLayout("ui/new_hero_detail_view.json");
    for (int cell = 1; cell <= CELLS; ++cell) {
        _icons[static_cast<size_t>(cell - 1)] =
            Util::addCentred<Util::UISkillIcon>(*child("frame/skillPanel/skill" + std::to_string(cell)), true);
    }
    // Recorded before page can move the strip. Both page positions are worked out from this value,
    // so repeated taps on a button do not make the strip drift.
    _stripHomeX = child("frame/skillPanel")->x();
}

void DetailView::registerTouchHandler() {
    onTap("frame/skillLeftBtn", [this] { page(false); });
    onTap("frame/skillRightBtn", [this] { page(true); });
    onTap("frame/details/palLable", [this] {
        // Looked up at the time of the tap, since _index may have changed after the handler was
        // set. For an index without a hero template the tap does nothing.
        if (const auto* hero = heroes().getHeroAbilitytplByIndex(_index)) {
            PalTip::getInstance().show(hero->id, *child("frame/details/palLable"), _palSkillLevel);
        }
    });
    for (int cell = 1; cell <= CELLS; ++cell) {
        _icons[static_cast<size_t>(cell - 1)]->setOnTap(makeHandle([this, cell] { touchOnSkills(cell); }));
    }
}

void DetailView::updateInfo(std::optional<int> index) {
    // Without an argument the tab refreshes the owner it already shows.
    if (index) _index = *index;
    // A hero can leave the roster while the tab remembers its index. Falling back to the
    // protagonist here means that the code below deals with PLAYER_INDEX or with an index the
    // roster holds.
    if (_index != PLAYER_INDEX && !heroes().getHeroByIndex(_index)) _index = PLAYER_INDEX;
    child("frame/tip")->setVisible(false);
    child("frame/combotip")->setVisible(false);
    if (_index > PLAYER_INDEX) {
        child("frame/tip")->setVisible(true);
        setHeroDetails();
    } else {
        setCharacterDetails();
    }
    setSkills();
}

// The name is relative to frame/details; a label elsewhere, such as frame/tip, has to be reached
// by its own path.
void DetailView::setText(std::string_view name, const std::string& text) const {
    child<pf::Label>("frame/details/" + std::string(name))->setText(text);
}

void DetailView::setHeroDetails() {
    const auto* hero = heroes().getHeroAbilitytplByIndex(_index);
    // A hero without computed attributes yields a default BattleAttribute, so the labels are still
    // overwritten and do not keep the numbers of the previous owner.
    const BattleAttribute battle = heroes().getHeroBattleAttributeByIndex(_index).value_or(BattleAttribute{});
    const auto* growth = heroes().getHeroAttributeUpByIndex(_index);
    // One choice drives the caption, the aptitude caption and the value, so patk is never shown
    // under the magical caption or matk under the physical one. The aptitude number itself comes
    // from atk_aptitude in both cases.
    const bool physical = attacksPhysically(hero);
    setText("attackname", physical ? "物攻：" : "法攻：");
    setText("attack_growth_name", physical ? "物攻资质：" : "法攻资质：");
    setText("attackvalue", number(physical ? battle.patk : battle.matk));
    setText("healthvalue", number(battle.hp));
    setText("physical_defence_value", number(battle.pdef));
    setText("magical_defence_value", number(battle.mdef));
    setText("attack_growth_value", growth ? number(growth->atk_aptitude) : "0");
    setText("health_growth_value", growth ? number(growth->hp_aptitude) : "0");
    setText("physical_defence_growth_value", growth ? number(growth->pdef_aptitude) : "0");
    setText("magical_defence_growth_value", growth ? number(growth->mdef_aptitude) : "0");
    setText("criticalvalue", number(battle.cri));
    setText("critical_resistance_value", number(battle.re_cri));
    setText("parryvalue", number(battle.block));
    setText("armor_penetrate_value", number(battle.re_block));
    setText("speedvalue", heroes().getHeroSpeedDescribeByValue(battle.speed));
    child<pf::Label>("frame/tip")
        ->setText(
            Util::textWithStringID("TEXT_HERO_DETAILS_FURY_TIP", {heroes().getHeroFuryByIndex(_index).value_or(0)}));
    // Either direction of the partnership is enough: the template has partner information of its
    // own, or it is the partner of another. Without a template the label is hidden, and the
    // look-ups are not reached.
    const bool partner = hero && (heroes().getHeroPalInfo(hero->id) || heroes().getHeroPalOwner(hero->id));
    Util::setShown(child<pf::Widget>("frame/details/palLable"), partner);
}

// The protagonist is always shown with physical attack. The fury tip needs no handling here,
// because updateInfo has already hidden it.
void DetailView::setCharacterDetails() {
    const CharacterVO& player = Util::getCharacterVO();
    const auto* growth = fw::getDataProxy<Character::CharacterDataProxy>().getCharacterLevelUpAttribute();
    setText("attackname", "物攻：");
    setText("attack_growth_name", "物攻资质：");
    setText("attackvalue", number(player.attribute.patk));
    setText("healthvalue", number(player.attribute.hp));
    setText("physical_defence_value", number(player.attribute.pdef));
    setText("magical_defence_value", number(player.attribute.mdef));
    setText("criticalvalue", number(player.attribute.cri));
    setText("critical_resistance_value", number(player.attribute.re_cri));
    setText("parryvalue", number(player.attribute.block));
    setText("armor_penetrate_value", number(player.attribute.re_block));
    setText("speedvalue", heroes().getHeroSpeedDescribeByValue(player.attribute.speed));
    setText("attack_growth_value", growth ? number(growth->atk_aptitude) : "0");
    setText("health_growth_value", growth ? number(growth->hp_aptitude) : "0");
    setText("physical_defence_growth_value", growth ? number(growth->pdef_aptitude) : "0");
    setText("magical_defence_growth_value", growth ? number(growth->mdef_aptitude) : "0");
    Util::setShown(child<pf::Widget>("frame/details/palLable"), false);
}

// The skill strip.

void DetailView::setSkills() {
    // Blanks the cells first because the fillers touch just the cells they have a skill for; a
    // cell they skip must not keep the old icon or react to a tap.
    for (const auto& icon : _icons) {
        icon->setEmpty();
        icon->setTouchEnabled(false);
    }
    child("frame/skillPanel")->setX(_stripHomeX);
    child("frame/skillPanel/skill1")->setVisible(true);
    child("frame/skillPanel/skill6")->setVisible(false);
    // Cleared for both kinds of owner; only setHeroSkills sets it again.
    _palSkillLevel.reset();
    if (_index > PLAYER_INDEX) {
        Util::setShown(child<pf::Widget>("frame/skillLeftBtn"), false);
        Util::setShown(child<pf::Widget>("frame/skillRightBtn"), false);
        setHeroSkills();
    } else {
        Util::setShown(child<pf::Widget>("frame/skillLeftBtn"), false);
        setCharacterSkills();
        Util::setShown(child<pf::Widget>("frame/skillRightBtn"), true);
    }
}

// Learned skills come first, then unlearned ones in grey until five cells are used. With three
// learned and four unlearned skills, cells 1 to 3 are lit, 4 and 5 are grey, and the last two
// unlearned skills are left out.
void DetailView::setHeroSkills() {
    int cell = 1;
    // Five learned skills are shown, but the partner tip takes its level from any learned skill of the combination.
    for (const HeroSkill& skill : heroes().getHeroActiveSkillsByIndex(_index)) {
        const int state = static_cast<int>(heroes().getPalCombineSkillState(skill.skill_id).state);
        // The cell number advances only when an icon is filled, so it stops at 6 however many
        // learned skills follow, and the second loop then breaks at once.
        if (cell <= SKILL_SLOTS_OF_A_HERO) fillIcon(cell++, skill.skill_id, true, state);
        if (state != 0) {
            // If several learned skills have a non-zero combination state, the last one with a
            // template row decides the level.
            if (const auto* row = heroes().getSkillTemplateInfo(skill.skill_id)) _palSkillLevel = row->level;
        }
    }
    for (const int skillId : heroes().getHeroAllDisactiveSkillsByIndex(_index)) {
        if (cell > SKILL_SLOTS_OF_A_HERO) break;
        fillIcon(cell++, skillId, false, static_cast<int>(heroes().getPalCombineSkillState(skillId).state));
    }
}

void DetailView::setCharacterSkills() {
    const std::vector<int>& bar = fw::getDataProxy<Character::CharacterDataProxy>().getCharacterSkills();
    // The position in the bar is the cell, so gaps are kept: a bar of {11, 0, 13} fills cells 1
    // and 3 and leaves cell 2 blank. A shorter bar leaves the remaining cells blank, and entries
    // past the sixth are ignored.
    for (int cell = 1; cell <= CELLS && cell <= std::ssize(bar); ++cell) {
        if (const int skillId = bar[static_cast<size_t>(cell - 1)]; skillId != 0) fillIcon(cell, skillId, true, 0);
    }
}

void DetailView::fillIcon(int cell, int skillId, bool learned, int combineState) {
    const auto& icon = _icons[static_cast<size_t>(cell - 1)];
    icon->setSkillId(skillId);
    // The row belongs to the skill just set, so setSkillId must come first. It may be null; the
    // icon then keeps its type and gets level 0.
    const auto* row = icon->info();
    if (row) icon->setIconType(row->icon_type);
    // Level 0 doubles as the mark of an unlearned skill: touchOnSkills derives .available from it.
    icon->setLevel(learned && row ? row->level : 0);
    icon->setIconGray(!learned);
    icon->setCombineState(combineState);
    icon->setOnTap(makeHandle([this, cell] { touchOnSkills(cell); }));
    // The sixth cell is hidden while the first page shows, and must not take taps there. setSkills
    // hides it before filling, so it starts untouchable and page enables it later.
    icon->setTouchEnabled(cell != CELLS || child("frame/skillPanel/skill6")->isVisible());
}

void DetailView::touchOnSkills(int cell) {
    const auto& icon = _icons[static_cast<size_t>(cell - 1)];
    const int level = icon->level() > 0 ? icon->level() : 0;
    // The protagonist's skills open the fitting view, a hero's the tip, which also receives the
    // hero's star.
    if (_index == PLAYER_INDEX) {
        SKILL_FIT_VIEW.open({.skillId = icon->skillId(), .level = level});
        return;
    }
    SKILL_TIPS_VIEW.open({.skillId = icon->skillId(),
                          .available = level > 0,
                          .level = level,
                          .heroStar = heroes().getHeroStarByIndex(_index)});
}

// Cells 1 and 6 trade places: the right page moves the strip left by PAGE_SHIFT and shows cell 6
// instead of cell 1, while cells 2 to 5 stay visible on both pages.
void DetailView::page(bool right) {
    child("frame/skillPanel")->setX(right ? _stripHomeX - PAGE_SHIFT : _stripHomeX);
    child("frame/skillPanel/skill1")->setVisible(!right);
    // An icon without a skill stays untouchable even on its own page, since a tap would open a
    // view for no skill.
    _icons[0]->setTouchEnabled(!right && _icons[0]->skillId() > 0);
    child("frame/skillPanel/skill6")->setVisible(right);
    _icons[CELLS - 1]->setTouchEnabled(right && _icons[CELLS - 1]->skillId() > 0);
    Util::setShown(child<pf::Widget>("frame/skillLeftBtn"), right);
    Util::setShown(child<pf::Widget>("frame/skillRightBtn"), !right);
}

}  // namespace gm::Hero
