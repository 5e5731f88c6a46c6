/*
 * Runs the guild battle screen while it is open. initialize builds the challenge box and the rank
 * panel, starts the timers and ties handlers to the shared battle record and to map events, which
 * drive the screen from then on. It closes when the activity is no longer running or the player
 * confirms leaving. finalize ends the timers, sends request 30107 and resets the rank panel's
 * state and the character's activity state, both set by initialize.
 */
#include "screens/union/union_battle_main_view.h"

#include <cstdint>

#include "model/core/character_data_proxy.h"
#include "model/core/main_state_events.h"
#include "model/core/new_lang.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/union/union_battle_command.h"
#include "model/union/union_battle_lines.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "platform/widgets/label.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/union/union_battle_main_challenge.h"
#include "screens/union/union_battle_main_ranks.h"
#include "screens/union/union_panel.h"
#include "tables/t_map_template_table.h"
#include "ui/chat/chat_bar.h"
#include "ui/dialogs/message_box.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Union {
namespace {

constexpr char RULES_TITLE[] = "玩法说明";
constexpr double RULES_SIZE = 20;
constexpr double SAFE_ZONE_SECONDS = 0.5;

UnionBattleVo& battle() {
    return unionProxy().unionBattleVo;
}

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

SceneManager& scene() {
    return SceneManager::getInstance();
}

/// The range of map x positions where the player's side is safe.
std::optional<Common::NewLang::Range> safeZone() {
    const auto& proxy = unionProxy();
    // The king is looked at first: without one, a single zone holds for everybody. With one,
    // members of the king guild get their own zone and all others the league's.
    const char* key = !battle().kingUnionInfo()  ? "safeZoneNoKing"
                      : proxy.judgeMeKingUnion() ? "safeKing"
                                                 : "safeLeague";
    return Common::NewLang::getInstance().getRange(battleLine.name, key);
}

std::string percentUp(std::int64_t value) {
    return std::to_string(value) + "%↑";
}

}  // namespace

UnionBattleMainView::UnionBattleMainView() : View(std::string(UNION_BATTLE_MAIN_VIEW.name)) {}

UnionBattleMainView::~UnionBattleMainView() = default;

void UnionBattleMainView::initialize() {
    loadLayout("ui/new_unionbattleview.json");
    // Must precede the rank panel, which is built closed, and the refresh timer, which reads this
    // state.
    battle().EXTETND_BTN_STATE = UnionBattleVo::COLLAPSED;
    character().actState = Character::STATE_TYPE::UNION_BATTLE;
    addRules();
    _challenge = std::make_unique<UnionBattleChallengeBox>(*child("challengeBox"));
    child("chat_place")->add<ChatPlugin>(ChatPlugin::Options{});
    // Moved aside beside the open rank panel, the chat box would lie over the field's figures.
    _ranks = std::make_unique<UnionBattleRankPanel>(*this, *child("rankPanel"), [this](bool shown) {
        for (const char* covered : {"buffPanel", "chat_place"}) child(covered)->setVisible(shown);
    });
    // Needs _ranks, which takes the guild's name; a later change of map calls the same handler.
    onEnterMapUpdate();
    startActivityClock();
    _safeZoneTimer = every(SAFE_ZONE_SECONDS, &UnionBattleMainView::showSafeZone);
    _safeZoneTimer.setCallNow();
    onTap("exitBtn", &UnionBattleMainView::askToLeave);
    // Comes after the challenge box and the rank panel are built, since the handlers use both
    // without a check.
    wireEvents();
    _refreshTimer = every(REFRESH_TIME, [] {
        // Ranks are asked for only while the panel is open. Opening it sends the same request at
        // once, so the player need not wait for the next tick.
        if (battle().EXTETND_BTN_STATE == UnionBattleVo::EXPANDED) unionProxy().unionBattleNet().send30106();
    });
    _refreshTimer.setCallNow();
}

void UnionBattleMainView::finalize() {
    if (_ranks) _ranks->finalize();
    // _actTimer and _protectTimer may never have been started; they are invalidated all the same.
    for (auto* timer : {&_refreshTimer, &_actTimer, &_protectTimer, &_safeZoneTimer}) timer->invalidate();
    unionProxy().unionBattleNet().send30107();
    battle().EXTETND_BTN_STATE = UnionBattleVo::COLLAPSED;
    character().actState = Character::STATE_TYPE::NONE;
}

void UnionBattleMainView::addRules() {
    const auto holder = child("panelMapInfo/ruleHolder");
    const auto link =
        UiFactory::createUnderLineText(RULES_TITLE, {.wordSize = RULES_SIZE, .wordColor = LCColor::GREEN}, [] {
            Common::TipBox::show(
                {.text = battleLine(BATTLE_LINE::HOW_TO_PLAY), .buttons = {BUTTON::CLOSE}, .title = RULES_TITLE});
        });
    link->setName("ruleLink");
    link->setPosition(0, holder->height());
    holder->addChild(link);
}

void UnionBattleMainView::wireEvents() {
    auto& record = battle();
    bind(record.currActState, &UnionBattleMainView::onActStateChange);
    bind(record.clearOutNum, &UnionBattleMainView::showBuff);
    bind(record.activeTime, &UnionBattleMainView::onProtection);
    addEventHandler(MAIN_STATE_EVENT.COMMAND_ENTER_NEW_MAP, &UnionBattleMainView::onEnterMapUpdate);
    addEventHandler(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, &UnionBattleMainView::showChangePlayer);
    addEventHandler(MAIN_STATE_EVENT.PLAYER_MOVE, &UnionBattleMainView::onRoleMove);
    addEventHandler(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT, &UnionBattleMainView::onRoleMove);
    addEventHandler(UNION_EVENT.UNION_BATTLE_CLEAR_OUT, &UnionBattleMainView::clearOutNotice);
}

// The clock stops at 00:00:00, however late the end comes.
void UnionBattleMainView::startActivityClock() {
    _secondsLeft = battle().actCloseTime - Util::getServerTime();
    // An end already reached starts no clock and leaves the label untouched.
    if (_secondsLeft <= 0) return;
    _actTimer = every(1, [this] {
        child<pf::Label>("panelTime/actTimeLb")->setText(TimeText::formatTimeToDDMMSS(_secondsLeft));
        // With 2 seconds left the calls show 2, 1 and 0, and the call that shows 0 ends the timer
        // before the count can fall below it.
        if (_secondsLeft <= 0) return _actTimer.invalidate();
        --_secondsLeft;
    });
    // The timer is stored first, as its callback ends it through _actTimer.
    _actTimer.setCallNow();
}

void UnionBattleMainView::onActStateChange(int state) {
    if (state != ACT_STATE::RUNNING) closeView();
}

// A countdown of P calls shows P - 1 at once and "0秒" on the last, which hides the panel. An end that has already
// passed hides a panel that an earlier countdown left showing.
void UnionBattleMainView::onProtection(std::int64_t activeTime) {
    // The old countdown ends before the new time is looked at, so it can neither write the label
    // nor hide the panel later on.
    _protectTimer.invalidate();
    const auto panel = child("protectPanel");
    const std::int64_t calls = activeTime - Util::getServerTime();
    if (calls <= 0) return panel->setVisible(false);
    panel->setVisible(true);
    _protectTimer = every(
        1,
        [this, calls](const fw::Tick& tick) {
            child<pf::Label>("protectPanel/protectTimeLb")->setText(std::to_string(calls - tick.times) + "秒");
            if (tick.left == 0) child("protectPanel")->setVisible(false);
        },
        static_cast<int>(calls));
    _protectTimer.setCallNow();
}

void UnionBattleMainView::showBuff(int clearOutNum) {
    child<pf::Label>("buffPanel/clearOutLb")->setText(std::to_string(clearOutNum));
    // Twice a server's count, which may lie at the ends of int.
    const std::int64_t twice = 2 * std::int64_t{clearOutNum};
    // For a count of 3 the health and attack labels show 6% and the two defence labels 3%.
    child<pf::Label>("buffPanel/hpLb")->setText(percentUp(twice));
    child<pf::Label>("buffPanel/attackLb")->setText(percentUp(twice));
    child<pf::Label>("buffPanel/defenceLb")->setText(percentUp(clearOutNum));
    child<pf::Label>("buffPanel/magicDefenceLb")->setText(percentUp(clearOutNum));
}

void UnionBattleMainView::showSafeZone() {
    const auto* player = scene().curPlayer();
    const auto range = safeZone();
    // Both ends of the range count as inside. The order of the tests matters: player and range are
    // read only once both are known to exist.
    const bool inside = player && range && player->x() >= range->from && player->x() <= range->to;
    child("safeZone")->setVisible(inside);
}

void UnionBattleMainView::onEnterMapUpdate() {
    const auto* map = scene().bgrManager.mapInfo();
    // Without map data nothing changes, and both the map's and the guild's name stay as they are.
    if (!map) return;
    child<pf::Label>("panelMapInfo/mapname")->setText(map->name);
    const auto& proxy = unionProxy();
    // myUnion() is read only when there is a guild; otherwise the layer's name is left alone.
    if (proxy.hasUnion()) _ranks->showUnionName(proxy.myUnion()->name);
}

void UnionBattleMainView::showChangePlayer(const MapPoint& place) {
    _challenge->showAt(place.x, place.y);
}

void UnionBattleMainView::onRoleMove() {
    // Serves both PLAYER_MOVE and MAP_UNABLE_MOVE_CLICK_EVENT; while the map cannot move, the box
    // stays open.
    if (scene().mapCanMove()) _challenge->hide();
}

void UnionBattleMainView::askToLeave() {
    prompts().confirm({.text = battleLine(BATTLE_LINE::LEAVE_ASK),
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle([this](const Answer& answer) {
                           // Leaving goes through closeView, just as the end of the activity does;
                           // any other answer keeps the view open.
                           if (answer.button == 1) closeView();
                       })});
}

}  // namespace gm::Union
