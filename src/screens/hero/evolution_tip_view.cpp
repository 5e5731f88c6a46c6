/*
 * Compares the present values of a hero or the protagonist with those after the next evolution
 * step, in rows of "before" and "after". updateInfo picks the owner; showHero and showCharacter
 * then look up the HeroUpgrade row for the current star and quality, and close the view if there
 * is none. The "after" column is mostly the current value plus a gain from the proxies, while
 * aptitudes and fury are read from the growth row of the target step. Rows that do not apply are
 * emptied, and the power row moves up into the gap.
 */
#include "screens/hero/evolution_tip_view.h"

#include <algorithm>

#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/label.h"
#include "tables/t_hero_upgrade_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_player_growup_table.h"
#include "ui/gauges/stars.h"

namespace gm::Hero {
namespace {

using tables::HeroUpgrade;

// The protagonist's steps share the HeroUpgrade table with the heroes, whose req_user is their
// template id; the protagonist's rows stand under this value.
constexpr int PROTAGONIST_ROWS = 1;
constexpr double STAR_SPACING = 25;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

std::string number(double value) {
    return fw::numberToText(value);
}

/// The aptitudes of two rows of a growth table, before and after, for `set(row name, before, after)`.
template <class Growth, class Set>
void showAptitudes(const Growth* now, const Growth* next, const Set& set) {
    // A missing growth row shows as "0" on its own side, so the other side can still be compared.
    const auto shown = [](const Growth* row, double Growth::*aptitude) { return row ? number(row->*aptitude) : "0"; };
    set("AttackGrowth", shown(now, &Growth::atk_aptitude), shown(next, &Growth::atk_aptitude));
    set("HpGrowth", shown(now, &Growth::hp_aptitude), shown(next, &Growth::hp_aptitude));
    set("PdefGrowth", shown(now, &Growth::pdef_aptitude), shown(next, &Growth::pdef_aptitude));
    set("MdefGrowth", shown(now, &Growth::mdef_aptitude), shown(next, &Growth::mdef_aptitude));
}

}  // namespace

EvolutionTipView::EvolutionTipView(EvolutionTipArgs args)
    : View(std::string(EVOLUTION_TIP_VIEW.name)), _selectedIndex(args.index) {}

// The layout must be loaded before updateInfo writes to its labels. updateInfo may already close
// the view here, when there is no further step.
void EvolutionTipView::initialize() {
    View::initialize();
    loadLayout("ui/new_hero_evolution_info.json");
    setModal(true);
    onTap("frame/okBtn", &EvolutionTipView::closeView);
    updateInfo();
}

// An index that the roster no longer holds stands for the protagonist, as it does on the evolution tab.
void EvolutionTipView::updateInfo() {
    if (_selectedIndex != PLAYER_INDEX && heroes().getHeroByIndex(_selectedIndex)) return showHero();
    showCharacter();
}

// The name completes the node path: "Hp" writes to frame/rowHp/before and frame/rowHp/after.
void EvolutionTipView::setRow(const char* name, const std::string& before, const std::string& after) {
    child<pf::Label>("frame/row" + std::string(name) + "/before")->setText(before);
    child<pf::Label>("frame/row" + std::string(name) + "/after")->setText(after);
}

// Clears the parts but leaves the row node in place, so that moveRow can still read its height on
// the screen.
void EvolutionTipView::emptyRow(const char* name) {
    for (const char* part : {"caption", "before", "after"}) {
        child<pf::Label>("frame/row" + std::string(name) + "/" + part)->setText("");
    }
    child("frame/row" + std::string(name) + "/arrow")->setVisible(false);
}

/// A row that an emptied one leaves room for takes its place.
void EvolutionTipView::moveRow(const char* name, const char* into) {
    // Copies only the y position, and the target row stays where it is; it has to be emptied as
    // well, or the two would overlap.
    child("frame/row" + std::string(name))->setY(child("frame/row" + std::string(into))->y());
}

// Each call adds a gauge and removes none.
void EvolutionTipView::setStars(const char* panel, int count) {
    const auto holder = child("frame/rowLevel/" + std::string(panel));
    auto stars = holder->add<Util::UIStar>(count, STAR_SPACING);
    stars->setOpen(count);
    // The centre lies half of the count's spacings from the left: three stars give 3 * 25 / 2 =
    // 37.5. The row of stars thus grows to the right as the count rises, instead of spreading
    // around the middle of the holder.
    stars->centreOn({count * STAR_SPACING / 2, holder->height() / 2});
}

void EvolutionTipView::showHero() {
    const HeroPtr hero = heroes().getHeroByIndex(_selectedIndex);
    // Star and quality together identify the step; no match means that the hero has nowhere
    // further to evolve.
    const HeroUpgrade* step = tables::find(&HeroUpgrade::req_user, hero->templateId, &HeroUpgrade::star, hero->star,
                                           &HeroUpgrade::quality, hero->quality);
    if (!step) return closeView();
    const auto* now = heroes().getHeroAttributeUp(hero->templateId, hero->quality, hero->star);
    const auto* next = heroes().getHeroAttributeUp(hero->templateId, step->to_quality, step->to_star);
    const AttributeGains gains = heroes()
                                     .getHeroAttributeUpByEvolute(_selectedIndex, step->to_quality, step->to_star)
                                     .value_or(AttributeGains{});
    const BattleAttribute& values = hero->attribute;
    const bool physical = attacksPhysically(hero->abilitytpl);
    // The same flag selects the gain added below, so value and gain are of the same kind of
    // attack.
    const double attack = physical ? values.patk : values.matk;
    // A step raises the star or it does not, and this decides the layout: star steps show stars
    // and speed, other steps show the level cap and drop the speed row.
    const bool starStep = step->to_star > hero->star;
    // The cap is never shown below the level already reached: a limit of 40 for a hero at level 42
    // shows 42. If no limit is found, the hero's own level stands in.
    const int cap = std::max(heroes().getHeroLevelLimit(*hero).value_or(0), hero->level);
    if (starStep) {
        child<pf::Label>("frame/rowLevel/caption")->setText(Util::textWithStringID("TEXT_HERO_EVOLVE_STAR_LEVEL_FONT"));
        setStars("beforeStars", hero->star);
        setStars("afterStars", step->to_star);
        // The stars sit in the level row, so its number labels must be blank beneath them.
        setRow("Level", "", "");
    } else {
        const int afterCap = std::max(
            heroes().getHeroLevelLimitByStarAndQuality(hero->star, hero->quality + 1).value_or(0), hero->level);
        setRow("Level", std::to_string(cap), std::to_string(afterCap));
    }
    setRow("Attack", number(attack), number(static_cast<double>(attack) + (physical ? gains.patk : gains.matk)));
    setRow("Hp", number(values.hp), number(static_cast<double>(values.hp) + gains.hp));
    setRow("Pdef", number(values.pdef), number(static_cast<double>(values.pdef) + gains.pdef));
    setRow("Mdef", number(values.mdef), number(static_cast<double>(values.mdef) + gains.mdef));
    showAptitudes(now, next, [this](const char* row, const std::string& before, const std::string& after) {
        setRow(row, before, after);
    });
    setRow("Fury", "+" + std::to_string(now ? now->fury : 0), "+" + std::to_string(next ? next->fury : 0));
    // Widened before the addition, so that a large estimate plus its gain does not overflow an
    // int.
    setRow("Power", std::to_string(hero->estimate), std::to_string(std::int64_t{hero->estimate} + gains.estimate));
    if (starStep) {
        // The gain is added to the number before it is turned into a description, since two
        // descriptions could not be added.
        setRow("Speed", heroes().getHeroSpeedDescribeByValue(static_cast<int>(values.speed)),
               heroes().getHeroSpeedDescribeByValue(static_cast<int>(values.speed) + gains.speed));
    } else {
        emptyRow("Speed");
        // Speed is empty on this path, so power takes its line and no gap is left.
        moveRow("Power", "Speed");
    }
}

void EvolutionTipView::showCharacter() {
    const CharacterVO& player = Util::getCharacterVO();
    const HeroUpgrade* step = tables::find(&HeroUpgrade::req_user, PROTAGONIST_ROWS, &HeroUpgrade::star,
                                           player.starLevel, &HeroUpgrade::quality, player.quality);
    if (!step) return closeView();
    auto& characters = fw::getDataProxy<Character::CharacterDataProxy>();
    // Star comes before quality in these calls, the reverse of getHeroAttributeUp and
    // getHeroAttributeUpByEvolute in showHero; take care when copying between the two methods.
    const auto* now = characters.getCharacterAttribute(player.starLevel, player.quality);
    const auto* next = characters.getCharacterAttribute(step->to_star, step->to_quality);
    const Character::EvolutionGains gains = characters.getAttributeUpByEvolute(step->to_star, step->to_quality);
    const BattleAttribute& values = player.attribute;
    // The protagonist's step is always presented as a star step, with no branch for a level cap.
    child<pf::Label>("frame/rowLevel/caption")->setText(Util::textWithStringID("TEXT_HERO_EVOLVE_STAR_LEVEL_FONT"));
    setStars("beforeStars", player.starLevel);
    setStars("afterStars", step->to_star);
    setRow("Level", "", "");
    // Physical attack without a choice, as on the attribute tab.
    setRow("Attack", number(values.patk), number(static_cast<double>(values.patk) + gains.attack));
    setRow("Hp", number(values.hp), number(static_cast<double>(values.hp) + gains.hp));
    setRow("Pdef", number(values.pdef), number(static_cast<double>(values.pdef) + gains.pdef));
    setRow("Mdef", number(values.mdef), number(static_cast<double>(values.mdef) + gains.mdef));
    showAptitudes(now, next, [this](const char* row, const std::string& before, const std::string& after) {
        setRow(row, before, after);
    });
    setRow("Power", std::to_string(player.estimate()),
           std::to_string(std::int64_t{player.estimate()} + gains.estimate));
    emptyRow("Fury");
    emptyRow("Speed");
    // Two rows are empty here, and power goes to the place of fury, not to that of speed as it
    // does for a hero.
    moveRow("Power", "Fury");
}

}  // namespace gm::Hero
