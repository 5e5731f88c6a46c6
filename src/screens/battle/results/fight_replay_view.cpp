/*
 * Shows both sides of a finished battle as rows of heads, with the winner in the first panel, and
 * opens a unit's details on a tap. The viewer's own unit is the key to the screen: its side and
 * remaining health decide which side goes where and which one counts as the viewer's. Within a
 * side the leader is put first, and the name line, the owner's id and the taps all build on that
 * order.
 */
#include "screens/battle/results/fight_replay_view.h"

#include "battle/flow/fight_manager.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/friend/friend_routes.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "tables/t_monster_battle_template_table.h"
#include "ui/icons/hero_icon.h"

namespace gm::Fight {

using namespace Config;
using FightVo::FightUnitBaseVo;

namespace {

constexpr int GUARD_PARTNER_ID = 1;
constexpr int GUARD_CAREER = 4;
constexpr pf::Vec2 FIRST_HEAD{124, 59};
constexpr double HEAD_PITCH = 88;

// Only the low half of the id is the template's number. Monsters use it as a key into their battle
// table.
int templateOf(const FightUnitBaseVo& unit) {
    return static_cast<int>(unit.protoId.low);
}

// Null for units of other types, and for monsters without a row.
const tables::MonsterBattleTemplate* monsterRowOf(const FightUnitBaseVo& unit) {
    return unit.type == UNIT_TYPE_MONSTER ? tables::find(&tables::MonsterBattleTemplate::id, templateOf(unit))
                                          : nullptr;
}

bool isGuard(const FightUnitBaseVo& unit) {
    const auto* row = monsterRowOf(unit);
    return row && row->partner_id == GUARD_PARTNER_ID;
}

bool isViewer(const FightUnitBaseVo& unit) {
    return unit.type == UNIT_TYPE_PLAYER && Util::getCharacterVO().isMe(unit.protoId);
}

Units leadersFirst(int side) {
    Units ordered;
    for (const auto& unit : FightPlugin::unitsOf(FightManager::getInstance().getSideUnitList(side))) {
        const bool leads = unit->vo().type == UNIT_TYPE_PLAYER || isGuard(unit->vo());
        // Leaders go to the front and the rest keep their order: hero, player, hero becomes
        // player, hero, hero.
        ordered.insert(leads ? ordered.begin() : ordered.end(), unit);
    }
    return ordered;
}

std::shared_ptr<Util::UIHeroIcon> makeHead(const FightUnitBaseVo& unit) {
    const auto* monster = monsterRowOf(unit);
    if (unit.type == UNIT_TYPE_PLAYER) return pf::make<Util::UIHeroIcon>(CareerSex{unit.career, unit.sex}, true);
    // A guard always has a row, so monster is not null here. In the last case a monster without a
    // row falls back to its template id.
    if (isGuard(unit)) return pf::make<Util::UIHeroIcon>(CareerSex{GUARD_CAREER, monster->sex}, true);
    return pf::make<Util::UIHeroIcon>(monster ? monster->partner_id : templateOf(unit), true);
}

}  // namespace

void FightReplayView::initialize() {
    loadResultLayout("ui/new_fightreplayview.json", LAYER_NAME::UI_LAYER);
    onTap("Content/ButtonClose", &FightReplayView::closeView);
    onTap("Content/ButtonExit", &FightReplayView::closeView);
    onTap("Content/ButtonResee", &FightReplayView::watchAgain);

    for (const auto& unit : FightManager::getInstance().allUnits()) {
        // Without the viewer among the units, neither panel is filled.
        if (!isViewer(unit->vo())) continue;
        // The viewer's own unit alone decides this; the health of the other units on that side is
        // not looked at.
        const bool won = unit->vo().curHp() > 0;
        const int winnerSide = won ? unit->side() : unit->reverseSide();
        fillSide(*child("Content/PanelUnit1"), winnerSide, won);
        // The two sides are numbers of opposite sign. If the viewer on side 1 has no health left,
        // side -1 fills the first panel and side 1 the second, marked as the viewer's.
        fillSide(*child("Content/PanelUnit2"), -winnerSide, !won);
        break;
    }
}

pf::NodePtr FightReplayView::getPopAnimationNode() {
    return child("Content");
}

void FightReplayView::fillSide(pf::Node& panel, int side, bool isMine) {
    const Units units = leadersFirst(side);
    if (units.empty()) return;
    const auto name = panel.child<pf::Label>("LabelName");
    const auto level = panel.child<pf::Label>("LabelLv");
    name->setText(units.front()->vo().name);
    level->setText(formatText("Lv.%d", {units.front()->vo().lvl}));
    // The level stands 20 behind the end of the name, so the name's text must be set before this.
    level->setX(name->boundingBox().right() + 20);

    std::optional<Id64> ownerId;
    pf::Vec2 place = FIRST_HEAD;
    for (const auto& unit : units) {
        const auto& record = unit->vo();
        // The player comes before the heroes, so the id is known by the time their heads are made.
        // Each tap handler copies it as it stands at that moment.
        if (record.type == UNIT_TYPE_PLAYER) ownerId = record.protoId;
        const auto head = makeHead(record);
        head->setName("head" + std::to_string(record.id));
        head->setPosition(place);
        head->setLevel(record.lvl);
        head->setStar(record.star);
        head->setQuality(record.quality);
        // The handler holds the unit and asks for its record when tapped, rather than keeping the
        // reference from this loop.
        head->setOnTap(makeHandle([=, this] { openDetails(unit->vo(), ownerId, isMine); }));
        panel.addChild(head);
        place.x += HEAD_PITCH;
    }
}

void FightReplayView::openDetails(const FightUnitBaseVo& unit, std::optional<Id64> ownerId, bool isMine) {
    // A monster of a side that no player leads has nobody whose heroes could be shown: it answers as the guard does.
    if (isGuard(unit) || !ownerId) return prompts().toast("无法查看竞技场守卫！");
    // The viewer is checked before the friend case, because the player's own unit opens the panel
    // without a hero to select.
    if (isViewer(unit)) {
        HERO_MAIN_PANEL.open();
    } else if (isMine && unit.type == UNIT_TYPE_FRIEND) {
        const auto index = fw::getDataProxy<Hero::HeroDataProxy>().getHeroIndexById(unit.heroId);
        // The hero screen sorts the roster as it opens: the id keeps it on this hero.
        HERO_MAIN_PANEL.open({.index = index.value_or(Hero::PLAYER_INDEX), .heroId = unit.heroId});
    } else {
        // Reached for the other side's player and heroes alike: a hero there leads to its owner.
        // The check at the top guarantees that the id is set.
        FRIEND_HERO_INFO_VIEW.open(*ownerId);
    }
}

void FightReplayView::watchAgain() {
    // Taken into a local first, so that the restart does not read it through the manager after the
    // view has closed.
    const auto setUp = FightManager::getInstance().vo().msg;
    closeView();
    FightManager::getInstance().enterBattle(*setUp);
}

}  // namespace gm::Fight
