/*
 * Picks guide rows that suit the player's state, shows each as a card, and on a tap closes the
 * view and opens the screen that the row links to. A row's condition does double duty: it decides
 * whether the row qualifies, and its Finding supplies the card's picture and the hero to open. The
 * condition is evaluated anew for each of these uses, so nothing found while choosing is carried
 * over to the tap.
 */
#include "screens/battle/results/fight_fail_view.h"

#include <map>

#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "model/battle/battle_routes.h"
#include "model/core/head_plugin.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/equipment/equipment_routes.h"
#include "model/hero/hero_routes.h"
#include "model/pack/check_item.h"
#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "screens/battle/results/failure_guide_condition.h"
#include "tables/t_battle_fail_guide_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/models/effect.h"

namespace gm::Fight {
namespace {

using FailureGuideCondition::Finding;

constexpr size_t MAX_GUIDES = 2;
constexpr double CARD_GAP = 50;
constexpr char DEFAULT_PICTURE[] = "head_800400.png";

// Merges "does not hold" with "holds but names nobody", so callers need to check only the fields.
Finding findingOf(const FightFailView::Guide& guide) {
    return FailureGuideCondition::evaluate(guide.condition).value_or(Finding{});
}

}  // namespace

FightFailView::FightFailView() : ResultView(std::string(FIGHT_FAIL_VIEW_NAME)) {}

// A frame is found by its name in whichever sheet holds it, so no totem sheet is loaded before.
std::string FightFailView::pictureOf(const Guide& guide) {
    const std::string& icon = guide.icon;
    // A file name or the player's own head needs no Finding, so the condition is evaluated only
    // for the remaining keywords.
    if (icon.find(".png") != std::string::npos) return icon;
    if (icon == "self_avatar") return fw::HeadPlugin::getInstance().getMyHeadTexture();
    return pictureFor(icon, findingOf(guide));
}

std::string FightFailView::pictureFor(std::string_view icon, const Finding& finding) {
    const auto id = finding.templateId;
    if (!id) return DEFAULT_PICTURE;
    // The keyword decides which table the id is looked up in, so a row's icon and condition must
    // speak of the same kind of thing. An id without a row there ends at the default picture.
    if (icon == "self_skill_icon") {
        if (const auto* skill = tables::find(&tables::SkillTemplate::template_id, *id)) return skill->icon + ".png";
    } else if (icon == "evolve_hero_icon" || icon == "levelup_hero" || icon == "skillup_hero") {
        if (const auto* hero = Util::getHeroInfo(*id)) return hero->portrait + ".png";
    } else if (icon == "upgrade_equip") {
        if (const auto* item = Pack::CheckItem::findTemplate(*id)) return item->icon + ".png";
    }
    return DEFAULT_PICTURE;
}

void FightFailView::initialize() {
    loadResultLayout("ui/new_fightfailview.json");
    const auto content = onTap("Content", &FightFailView::closeView);
    onTap("Content/ButtonClose", &FightFailView::closeView);
    showGuides(chooseGuides());
    Plugin::Effect::addTo(*content, "50031", content->child("title")->position())->playOnce();
    if (inGuildActivity()) after(AUTO_CLOSE_SECONDS, &FightFailView::closeView);
    playJingle("effect_battle_lose");
}

pf::NodePtr FightFailView::getPopAnimationNode() {
    return child("Content");
}

std::vector<const FightFailView::Guide*> FightFailView::chooseGuides() {
    // The map's order is the preference: all of type 1 comes before type 2, and within a type the
    // lower id comes first.
    std::map<std::pair<int, int>, std::vector<const Guide*>> byTypeAndId;
    for (const Guide* row : tables::all<Guide>()) {
        const bool qualifies = (row->type == 1 || row->type == 2) && Util::getCharacterLevel() >= row->min_level &&
                               FailureGuideCondition::evaluate(row->condition);
        if (qualifies) byTypeAndId[{row->type, row->id}].push_back(row);
    }
    std::vector<const Guide*> guides;
    for (auto& [key, group] : byTypeAndId) {
        // Each group may fill only the places still free. If the first group has three rows, two
        // of them are drawn and later groups get none; if it has one, the next group supplies the
        // second card.
        for (const Guide* row : fw::randomList(group, static_cast<int>(MAX_GUIDES - guides.size())))
            guides.push_back(row);
    }
    return guides;
}

void FightFailView::showGuides(const std::vector<const Guide*>& guides) {
    const auto content = child("Content");
    const auto pattern = content->child("GuideItem");
    // The layout's card serves only as a pattern for clones and leaves the screen for good, so
    // this method can run once per loaded layout.
    pattern->removeFromParent();
    content->child("advice")->setVisible(!guides.empty());

    const double pitch = pattern->width() + CARD_GAP;
    // Spreads the cards evenly about the middle. With a pitch of 300, two cards stand 150 to
    // either side of it, and a single card stands on it. The cast comes before the subtraction so
    // that an empty list does not wrap round.
    double x = (content->width() - (static_cast<double>(guides.size()) - 1) * pitch) / 2;
    for (const Guide* guide : guides) {
        const auto card = pattern->clone();
        content->addChild(card);
        fillCard(*card, *guide);
        card->setX(std::exchange(x, x + pitch));
        card->setScale(0);
        card->runAction(pf::scaleTo(0.2, 1));
    }
}

void FightFailView::fillCard(pf::Node& card, const Guide& guide) {
    card.child<pf::Label>("LabelTitle")->setText(guide.title);
    card.child<pf::Label>("LabelDesc")->setText(guide.desc);
    card.child<pf::Image>("ImageIcon")->setPicture(pictureOf(guide));
    card.child<pf::Label>("ButtonGo/Label_btnTitle")->setText(guide.btn_text);
    // The row is captured by reference, so it must outlive the card.
    onTap(card.child<pf::Widget>("ButtonGo"), [this, &guide] { follow(guide); });
}

void FightFailView::follow(const Guide& guide) {
    const auto link = fw::split(guide.link, "|");
    // Everything needed from the row is read before the view closes; after that only locals are
    // used.
    const Finding finding = guide.link_param.empty() ? Finding{} : findingOf(guide);
    closeView();
    if (link.empty()) return;

    ViewOption parameter;
    if (link.size() > 1) {
        // The part after the bar is passed as an integer when it reads as a number and as text
        // otherwise. Without that part the option stays as constructed.
        const auto number = fw::toNumber(link[1]);
        parameter = number ? ViewOption(fw::toInt(*number)) : ViewOption(link[1]);
    }
    // These two name a hero, which the view controller's loose options would lose.
    if (link[0] == HERO_MAIN_PANEL.name) {
        HERO_MAIN_PANEL.open(HeroMainArgs::fromOptions({finding.heroIndex.value_or(1), parameter}));
    } else if (link[0] == EQUIP_MAIN_VIEW.name) {
        EQUIP_MAIN_VIEW.open({EquipMainArgs::fromOptions({parameter}).tabIndex, finding.heroId});
    } else {
        GlobalViewCtl::openViewByName(link[0], {parameter});
    }
}

}  // namespace gm::Fight
