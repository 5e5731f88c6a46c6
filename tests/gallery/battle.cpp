#include <ranges>

#include "battle/flow/fight_manager.h"
#include "battle/flow/special_event.h"
#include "gallery/entry.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "practice_server/rules/battle_extras.h"
#include "practice_server/rules/roles.h"
#include "screens/battle/events/panel_event.h"
#include "screens/battle/panels/trusteeship_views.h"
#include "support/app/battle_journey.h"
#include "support/app/party_journey.h"
#include "support/battle/battle_units.h"
#include "tables/lookup.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_duplicate_template_table.h"

namespace gm {
namespace {

namespace COMBAT = test::COMBAT;

constexpr int LATE_STAGE = 20501;
const Dungeons::Items LOOT = {{302001, 3}, {400001, 1}, {1, 5000}, {302999, 10}, {101002, 1}};

/// What the practice server deals for that many stars of the stage: the first cards of its star award.
Dungeons::Items wonCards(int stageId, int stars) {
    Dungeons::Items won;
    for (const auto& award : tables::get(&tables::DuplicateTemplate::id, stageId).pass_award) {
        if (award.stars != stars) continue;
        for (const auto& card : tables::get(&tables::DropTemplate::id, award.drop_id).extra_client_display) {
            if (std::ssize(won) < stars) won.push_back({card.template_id, card.least});
        }
    }
    return won;
}

/// An event of the battle is no view: it shows once the battle holds it.
std::function<bool()> eventIsOn(std::string_view name) {
    return [name] {
        const auto& event = FightManager::getInstance().specialEvent();
        return event && event->name() == name;
    };
}

/// An event with a panel shows once the panel does: it stays hidden while its pictures are decoded.
std::function<bool()> panelIsShown(std::string_view name) {
    return [name] {
        const auto event =
            std::dynamic_pointer_cast<FightSpecialEvent::PanelEvent>(FightManager::getInstance().specialEvent());
        return event && event->name() == name && event->isShown();
    };
}

practice::Team monsters(test::Journey& journey, int count, int level = 40, bool boss = false) {
    return practice::monstersOfLevel(journey.server().world(), level, count, boss);
}

/// A battle with every panel, at the player's first turn.
void startFullBattle(test::Journey& journey) {
    auto own = practice::teamOf(test::serverSelf(journey));
    for (auto& unit : own) {
        unit.set_cur_fury(22);
        unit.add_totem(1);
        unit.set_beast_lv(1);
        unit.set_beast_hire_time(journey.server().world().now() - 600);
        if (unit.type() == Fight::Config::UNIT_TYPE_PLAYER) unit.mutable_attr()->set_speed(9999);
    }
    test::startBattle(journey,
                      {.combatId = COMBAT::NORMAL,
                       .own = own,
                       .waves = {monsters(journey, 5, 60, true), monsters(journey, 2)},
                       .encouragedTimes = 3,
                       .encouragedPercent = 15},
                      false);
    journey.awaitText("请选择主角技能", 60);
}

}  // namespace

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME) {
    startFullBattle(*this);
    closes = false;
}

// Nine against nine, as the benchmarks fight it: the names and bars of neighbours in their slots.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "nine_against_nine") {
    p13::sc_13001 setUp = test::nineAgainstNine(17);
    Util::getCharacterVO().id.writeTo(*setUp.mutable_unit_list(0)->mutable_proto_id());
    auto& manager = FightManager::getInstance();
    manager.enterBattle(setUp);
    await(
        "the fight", [&] { return manager.inBattle() == BattleState::STATE_FIGHTING; }, 30);
    settleSeconds = 1;
    closes = false;
}

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "aiming") {
    startFullBattle(*this);
    pilot::pressAt(pilot::findOnScreen("skill_5_container")->worldBox().center());
    pilot::moveTo({850, 262});
    step(0.3);
    pilot::moveTo({855, 265});
    settleSeconds = 0.3;
    closes = false;
}

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "trusteeship") {
    startFullBattle(*this);
    tap("btnauto");
    fw::addView<Fight::FightTrusteeshipView>();
    FightManager::getInstance().setTrusteeship(5);
    tap("beast");
    settleSeconds = 0.3;
    closes = false;
}

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "team") {
    test::startBattle(*this, {.combatId = COMBAT::TEAM, .waves = {monsters(*this, 8)}});
    settleSeconds = 0.5;
    closes = false;
}

// The first chapter's fights of three, as the stages send them: the foes' names and bars beside their neighbours.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "boars_and_wolf") {
    test::startBattle(*this, {.combatId = 20101}, false);
    settleSeconds = 3;
    closes = false;
}

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "wolf_pack") {
    test::startBattle(*this, {.combatId = 120102}, false);
    settleSeconds = 3;
    closes = false;
}

// The drag lesson's four in 1-6, the beast king among them.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "beast_king") {
    test::startBattle(*this, {.combatId = 20107}, false);
    settleSeconds = 3;
    closes = false;
}

// 1-6's second fight: the beast king turned into the dragon, alone.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "dragon") {
    test::startBattle(*this, {.combatId = 120107}, false);
    settleSeconds = 3;
    closes = false;
}

// The third chapter's waves of five: a boss with his escort in 1-10 of 公主与兽王, and five cultists and wolves.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "boss_and_four") {
    test::startBattle(*this, {.combatId = 20310, .waves = {practice::wavesOf(server().world(), 20310).back()}}, false);
    settleSeconds = 3;
    closes = false;
}

// The fourth chapter's boss wave: the golem, too tall for the bottom row, stands beside the boss at the top.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "tall_escort") {
    test::startBattle(*this, {.combatId = 20401, .waves = {practice::wavesOf(server().world(), 20401).back()}}, false);
    settleSeconds = 3;
    closes = false;
}

// The crusade's boss wave, and a wave of five that the server picks, the tall at the top.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "crusade_boss") {
    test::startBattle(
        *this, {.combatId = COMBAT::CRUSADE, .waves = {practice::monstersOfLevel(server().world(), 40, 3, true)}},
        false);
    settleSeconds = 3;
    closes = false;
}

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "picked_five") {
    test::startBattle(
        *this, {.combatId = COMBAT::CRUSADE, .waves = {practice::monstersOfLevel(server().world(), 60, 5)}}, false);
    settleSeconds = 3;
    closes = false;
}

// The dark abyss's last fight of a floor on the server's grid: the lava king at the top, four on the fourth row and
// beside him.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "abyss_boss") {
    test::startBattle(*this, {.combatId = 10025}, false);
    settleSeconds = 3;
    closes = false;
}

// The dark abyss's team fight: two residents joined to the demo's five where they crowd the team least.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "abyss_team") {
    auto team = practice::teamOf(test::serverSelf(*this));
    for (practice::Player* resident : practice::residents(server().world()) | std::views::take(2)) {
        practice::join(team, practice::fighterUnit(*resident, resident->self));
    }
    test::startBattle(*this, {.combatId = 10001, .own = team}, false);
    settleSeconds = 3;
    closes = false;
}

// 9-10's boss wave: the frost dragon at the top, drawn small enough to stay below the boss's bar.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "frost_dragon") {
    test::startBattle(*this, {.combatId = 20910, .waves = {practice::wavesOf(server().world(), 20910).back()}}, false);
    settleSeconds = 3;
    closes = false;
}

// Waves of five with four figures too tall for the bottom row: 8-2's oak warriors and 10-1's abyss knights.
GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "four_tall") {
    test::startBattle(*this, {.combatId = 20802}, false);
    settleSeconds = 3;
    closes = false;
}

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "four_knights") {
    test::startBattle(*this, {.combatId = 21001, .waves = {practice::wavesOf(server().world(), 21001).back()}}, false);
    settleSeconds = 3;
    closes = false;
}

GALLERY(FIGHT_SKILL_BAR_VIEW_NAME, "five") {
    test::startBattle(*this, {.combatId = 20308}, false);
    settleSeconds = 3;
    closes = false;
}

GALLERY(BATTLE_RESULT_VIEW_NAME) {
    const auto reward = [](auto&, auto&) {
        return std::vector<practice::Goods>{{302001, 3}, {400001, 1}, {1, 5000}, {4, 12850}};
    };
    test::startBattle(*this, {.combatId = COMBAT::NORMAL, .waves = {monsters(*this, 1, 1)}, .onEnd = reward});
    awaitView(BATTLE_RESULT_VIEW_NAME, 60);
    closes = false;
}

// The first task's win points at its potions with a bubble.
GALLERY(BATTLE_RESULT_VIEW_NAME, "first_task") {
    featureLinks().mainTaskId = [] { return 1; };
    const auto reward = [](auto&, auto&) { return std::vector<practice::Goods>{{302001, 3}, {1, 5000}}; };
    test::startBattle(*this, {.combatId = COMBAT::NORMAL, .waves = {monsters(*this, 1, 1)}, .onEnd = reward});
    awaitView(BATTLE_RESULT_VIEW_NAME, 60);
    settleSeconds = 3;
    closes = false;
}

// A won combat of the dark abyss, whose reward a triple-reward point makes three times as large.
GALLERY(BATTLE_RESULT_VIEW_NAME, "abyss") {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    test::leadTwoResidents(*this);
    HERO_ROAD_VIEW.open({10101});
    step(1);
    tap("generalImg");
    awaitView(BATTLE_RESULT_VIEW_NAME, 180);
    closes = false;
}

GALLERY(FIGHT_FAIL_VIEW_NAME) {
    test::startBattle(*this, {.combatId = COMBAT::NORMAL});
    push<p13::sc_13003>("result: 2");
    awaitView(FIGHT_FAIL_VIEW_NAME, 60);
    closes = false;
}

GALLERY("Fight.FightReplayView") {
    test::startBattle(*this, {.combatId = COMBAT::ARENA, .waves = {monsters(*this, 4, 5)}, .isReplay = true});
    awaitView("Fight.FightReplayView", 120);
    closes = false;
}

GALLERY("FightSpecialEvent.Shop") {
    shows = panelIsShown("FightSpecialEvent.Shop");
    test::startBattle(*this,
                      {.combatId = COMBAT::NORMAL, .waves = {monsters(*this, 1, 1)}, .extra = practice::sendMerchant});
    awaitText("神秘商人", 60);
    closes = false;
}

GALLERY("FightSpecialEvent.TigerMachine") {
    shows = panelIsShown("FightSpecialEvent.TigerMachine");
    test::startBattle(
        *this, {.combatId = COMBAT::NORMAL, .waves = {monsters(*this, 1, 1)}, .extra = practice::sendSlotMachine});
    tap("BtnStar", 60);
    awaitText("收下奖励", 20);
    closes = false;
}

GALLERY("FightSpecialEvent.Boss") {
    shows = eventIsOn("FightSpecialEvent.Boss");
    const auto bossWave = [this](practice::Player& player) {
        practice::sendBossWave(player, monsters(*this, 1, 1, true), {{302001, 3}});
        return true;
    };
    test::startBattle(*this, {.combatId = COMBAT::NORMAL, .waves = {monsters(*this, 1, 1)}, .extra = bossWave}, false);
    await(
        "the box", [] { return pilot::findOnScreen("boss_gift_hint") != nullptr; }, 90);
    settleSeconds = 0.5;
    closes = false;
}

GALLERY(TRUSTEESHIP_VIEW) {
    TRUSTEESHIP_VIEW.open({LATE_STAGE});
}

GALLERY(TURN_REWARD_VIEW) {
    TURN_REWARD_VIEW.open({LATE_STAGE, 3, LOOT});
    step(2);
    tap("cardbg2");
}

GALLERY(TURN_REWARD_VIEW, "done") {
    TURN_REWARD_VIEW.open({LATE_STAGE, 2, wonCards(LATE_STAGE, 2)});
    tap("自动翻牌");
    awaitText("双倍奖励");
}

GALLERY(EXTRACT_BOX_VIEW) {
    EXTRACT_BOX_VIEW.open({LOOT});
    settleSeconds = 3;
}

}  // namespace gm
