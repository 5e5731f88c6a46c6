/*
 * Runs the overlay of the mine war map: preparation countdown, scores, ranking, collect bar, buffs
 * and robberies. `initialize` builds the parts, wires buttons and events, and then resets the
 * display through `onEnterMapUpdate`. From there server pushes and map events update the labels,
 * while timers drive the clock, the area name, the ranking requests and the bar. Map movement is
 * locked during each preparation, and `finalize` must release it together with the player's
 * activity state.
 */
#include "screens/activity/mine_war_battle_view.h"

#include <algorithm>
#include <array>

#include "framework/game/state.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p22.pb.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/map_hud_buttons.h"
#include "screens/activity/mine_war_buff_button.h"
#include "screens/activity/mine_war_challenge_box.h"
#include "screens/activity/mine_war_texts.h"
#include "screens/activity/world_boss_texts.h"
#include "tables/t_mine_warfare_area_table.h"
#include "ui/chat/chat_bar.h"
#include "ui/dialogs/floating_text.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"

namespace gm::Activity {
namespace {

/// What the war's HUD keeps in view, as the town's does: the scores, the collect bar that the player watches fill,
/// the buttons and the chat. The silver each turn brings floats beside them, not over them.
constexpr std::array<std::string_view, 8> KEPT_IN_VIEW = {
    "leftUp", "centerUp", "rightUp", "leftCenter/showBtn", "leftCenter/bg", "center/barBg", "rightDown", "chat_place"};

// Far outside the screen: the layer is moved rather than hidden while the map loads.
constexpr pf::Vec2 OUT_OF_SIGHT{9999, 9999};
constexpr double REVEAL_SECONDS = 2;
constexpr int PREPARE_SECONDS = 6;
constexpr double AREA_SECONDS = 0.2;
constexpr double RANK_SECONDS = 15;
constexpr double RANK_CLOSE_SECONDS = 10;
constexpr double COLLECT_STEP_SECONDS = 0.04;
constexpr int COLLECT_FULL = 100;
constexpr int TOP_RANKS = 5;
constexpr char RANK_LIST[] = "leftCenter/bg/rankListView";

MineWarfareVo& war() {
    return fw::getDataProxy<ActivityDataProxy>().mineWarfareVo;
}

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

SceneManager& scene() {
    return SceneManager::getInstance();
}

bool battleState() {
    return fw::currentState().battleState();
}

}  // namespace

MineWarfareBattleView::MineWarfareBattleView() : View(std::string(MINE_WARFARE_BATTLE_VIEW.name)) {}

MineWarfareBattleView::~MineWarfareBattleView() = default;

// The order matters: `onEnterMapUpdate` comes last because it writes to `_ownSilverPath` and calls
// the challenge box and both buff buttons, which must exist by then.
void MineWarfareBattleView::initialize() {
    character().actState = Character::STATE_TYPE::MINE_WARFARE;
    scene().setMapCanMove(false);
    loadLayout("ui/new_minewarfare_battle_view.json");
    // Out of sight until the map has loaded under it.
    getLayer()->setPosition(OUT_OF_SIGHT);
    after(REVEAL_SECONDS, [this] { getLayer()->setPosition({0, 0}); });
    const bool red = war().camp == MineWarfareVo::RED;
    // The layout holds an own-silver field for both camps; the other camp's is hidden, and
    // `_ownSilverPath` points to the one that stays.
    child(red ? "centerUp/myBlue" : "centerUp/myRed")->setVisible(false);
    _ownSilverPath = red ? "centerUp/myRed/value" : "centerUp/myBlue/value";
    child("chat_place")->add<ChatPlugin>(ChatPlugin::Options{.isMainView = true});
    for (const std::string_view path : KEPT_IN_VIEW) child(path)->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    // This row is the template that `onRankResult` clones, so it stays in the list but hidden.
    child(std::string(RANK_LIST) + "/rankItem")->setVisible(false);
    _challenge = std::make_unique<MineChallengeBox>(*child<pf::Widget>("playerBg"));
    const auto tipParent = getLayer();
    _inspire = std::make_unique<MineBuffButton>(
        *child<pf::Widget>("rightDown/inspire"), *tipParent,
        MineBuffButton::Kind{"btn_guwu.png", MINE_LINE::INSPIRE, MINE_LINE::INSPIRE_TIP,
                             [] { fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INSPIRE); }});
    _hidden = std::make_unique<MineBuffButton>(
        *child<pf::Widget>("rightDown/hidden"), *tipParent,
        MineBuffButton::Kind{"btn_yinshen.png", MINE_LINE::STEALTH, MINE_LINE::STEALTH_TIP,
                             [] { fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_HIDE); }});
    wireButtons();
    wireEvents();
    onEnterMapUpdate();
}

// Undoes what `initialize` set outside the view. The map must be unlocked here because the view
// can close in the middle of a countdown, before `prepareStep` would do it.
void MineWarfareBattleView::finalize() {
    character().actState = Character::STATE_TYPE::NONE;
    _inspire.reset();
    _hidden.reset();
    _challenge.reset();
    scene().setMapCanMove(true);
}

void MineWarfareBattleView::wireButtons() {
    onTap("leftUp/exitBtn", &MineWarfareBattleView::exit);
    // The buttons are named after the present state, not the action: tapping `showBtn` hides the
    // others, and tapping `hideBtn` brings them back.
    onTap("leftUp/showBtn", [this] { showOthers(false); });
    onTap("leftUp/hideBtn", [this] { showOthers(true); });
    onTap("rightUp/gameRule",
          [] { Common::TipBox::show({.text = mineText(MINE_LINE::RULES), .buttons = {BUTTON::OK}}); });
    onTap("rightUp/starMapBtn", &openLineUp);
    onTap("leftCenter/showBtn", [this] { setRankView(true); });
    onTap("leftCenter/bg/hideBtn", [this] { setRankView(false); });
    // Opens the full ranking with the last result received, which is still empty if none has
    // arrived.
    onTap("leftCenter/bg/rank", [this] { MINE_WARFARE_RANK_VIEW.open({_lastRanking}); });
}

void MineWarfareBattleView::wireEvents() {
    addEventHandler(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT, &MineWarfareBattleView::onRoleMove);
    // The challenge box appears once the walk to another player has ended, and `playerMove` hides
    // it again on the next move.
    addEventHandler(MAIN_STATE_EVENT.MOVE_TO_PLAYER_END, [this](const MapPoint& point) { _challenge->show(point); });
    addEventHandler(MAIN_STATE_EVENT.PLAYER_MOVE, &MineWarfareBattleView::playerMove);
    addEventHandler(MAIN_STATE_EVENT.PLAYER_STATUS_CHANGE_EVENT, &MineWarfareBattleView::playerStatusChange);
    addEventHandler(MAIN_STATE_EVENT.MAP_ENTER_COMPLETE, &MineWarfareBattleView::changeMap);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_HIDDEN_UPDATE,
                    [this](const p22::sc_22103& push) { _hidden->update(push.hidden(), push.left_time()); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INSPIRE_UPDATE,
                    [this](const p22::sc_22104& push) { _inspire->update(push.inspire(), push.left_time()); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK_RESULT, &MineWarfareBattleView::onRankResult);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_SILVER_UPDATE, &MineWarfareBattleView::mySilverUpdate);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CAMP_SILVER_UPDATE, &MineWarfareBattleView::campSilverUpdate);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_BE_ROB_INFORM, &MineWarfareBattleView::beRobInform);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ROB_RESULT, &MineWarfareBattleView::robResult);
}

// Puts the display into its starting state: zero scores, ranking closed, no collect bar, no buffs
// and a fresh countdown. It also starts the clock and area timers, so calling it again would add a
// second pair.
void MineWarfareBattleView::onEnterMapUpdate() {
    every(1, [this] { showTimeLeft(); });
    setPrepare();
    showOthersToggle(*child<pf::Widget>("leftUp/showBtn"), *child<pf::Widget>("leftUp/hideBtn"));
    for (const char* path : {"centerUp/red/value", "centerUp/blue/value"}) child<pf::Label>(path)->setText("0");
    child<pf::Label>(_ownSilverPath)->setText("0");
    showArea();
    every(AREA_SECONDS, [this] { showArea(); });
    setRankView(false);
    // Passing true keeps this reset from sending a cancel to the server.
    hideCollectBarView(true);
    _inspire->show(0, 0);
    _hidden->show(0, 0);
    _challenge->hide();
}

void MineWarfareBattleView::showOthers(bool visible) {
    setOthersVisible(*child<pf::Widget>("leftUp/showBtn"), *child<pf::Widget>("leftUp/hideBtn"), visible);
}

void MineWarfareBattleView::showTimeLeft() {
    // Held at 0, so the clock does not turn negative once the end time has passed.
    const std::int64_t left = std::max<std::int64_t>(0, war().actEndTime - Util::getServerTime());
    child<pf::Label>("rightUp/leftTime/value")
        ->setText(mineText(MINE_LINE::TIME_LEFT) + " " + TimeText::formatMMSS(left));
}

// Locks the map and starts the countdown; it also runs after a lost robbery. The old timer is
// stopped first, since two running at once would count down twice as fast.
void MineWarfareBattleView::setPrepare() {
    scene().setMapCanMove(false);
    child("center/enterTip")->setVisible(true);
    _prepareTimer.invalidate();
    _prepareCount = PREPARE_SECONDS;
    _prepareTimer = every(
        1, [this] { prepareStep(); }, PREPARE_SECONDS);
}

// Counts before it shows: from 6 the first step displays 5 and keeps the map locked, and the sixth
// reaches 0, unlocks the map and hides the tip.
void MineWarfareBattleView::prepareStep() {
    --_prepareCount;
    child<pf::Label>("center/enterTip")->setText(mineText(MINE_LINE::GO_COLLECT) + std::to_string(_prepareCount));
    // A battle that ends meanwhile unlocks the map: lock it again until the count is out.
    scene().setMapCanMove(_prepareCount <= 0);
    if (_prepareCount <= 0) child("center/enterTip")->setVisible(false);
}

// The area follows from the player's x alone and is polled every 0.2 seconds. Without a player, or
// outside the known areas, the former texts stay.
void MineWarfareBattleView::showArea() {
    const auto& player = scene().roleManager.player();
    if (!player) return;
    const auto* area = mineAreaAt(player->ui()->x());
    if (!area) return;
    child<pf::Label>("centerUp/areaName")->setText(area->cfg_name);
    child<pf::Label>("centerUp/areaDesc")->setText(area->cfg_desc);
}

// A tap on a locked map during the countdown must not count as a move, so it brings a toast and
// leaves the challenge box as it is.
void MineWarfareBattleView::onRoleMove() {
    if (!scene().mapCanMove()) return prompts().toast(mineText(MINE_LINE::PREPARING));
    playerMove();
}

// Moving breaks off collecting, and the server is told if the bar was running.
void MineWarfareBattleView::playerMove() {
    hideCollectBarView(false);
    _challenge->hide();
}

// The role's status decides whether the bar runs: gaining the collect status starts it, and a
// change without that status ends it. Repeated changes while collecting do no harm, because
// `setCollectBarView` ignores a running bar.
void MineWarfareBattleView::playerStatusChange() {
    const auto& player = scene().roleManager.player();
    if (!player) return;
    const bool collecting = Context::checkStatus(static_cast<std::uint32_t>(player->vo().status), ROLE_STATUS::COLLECT);
    collecting ? setCollectBarView() : hideCollectBarView(false);
}

void MineWarfareBattleView::changeMap(int mapId) {
    // Arriving on another map ends the view; entering the war's own map leaves it open.
    if (mapId != SceneManager::MINE_WARFARE_MAPID) closeView();
}

// Opens the ranking in one of two ways. By hand it asks for the ranking at once and again every 15
// seconds until closed. After a change of leader it just shows what has arrived and closes by
// itself after 10 seconds. Closing stops both timers.
void MineWarfareBattleView::setRankView(bool open, bool byLeaderChange) {
    _rankOpen = open;
    Util::setShown(*child<pf::Widget>("leftCenter/showBtn"), !open);
    child("leftCenter/bg")->setVisible(open);
    for (const char* path : {"leftCenter/bg/hideBtn", "leftCenter/bg/rank"})
        child<pf::Widget>(path)->setTouchEnabled(open);
    if (!open) {
        _rankTimer.invalidate();
        _rankCloseTimer.invalidate();
        return;
    }
    if (byLeaderChange) {
        if (!_rankCloseTimer.isRunning()) _rankCloseTimer = after(RANK_CLOSE_SECONDS, [this] { setRankView(false); });
        return;
    }
    // A request timer that is already running is kept, so that the server is not asked at a
    // doubled rate.
    if (_rankTimer.isRunning()) return;
    const auto ask = [] { fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_RANK); };
    ask();
    _rankTimer = every(RANK_SECONDS, ask);
}

// Rebuilds the short list from the push, at most five rows, and keeps a copy of the whole push for
// the full ranking view.
void MineWarfareBattleView::onRankResult(const p22::sc_22107& ranking) {
    _lastRanking = std::make_shared<p22::sc_22107>(ranking);
    const auto list = child(RANK_LIST);
    const auto item = child<pf::Widget>(std::string(RANK_LIST) + "/rankItem");
    // `rows` is a copy of the children, so removing rows from the list does not disturb the loop.
    // The template is spared because the new rows are cloned from it.
    for (const auto rows = list->children(); const auto& row : rows) {
        if (row != item) row->removeFromParent();
    }
    const int shown = std::min(TOP_RANKS, ranking.ranks_size());
    for (int i = 1; i <= shown; ++i) {
        const auto& entry = ranking.ranks(i - 1);
        const auto row = item->cloneAs<pf::Widget>();
        row->setName("rank" + std::to_string(i));
        row->setVisible(true);
        // Row 1 lies exactly on the hidden template, and row 3 two row heights below it.
        row->setPosition({item->x(), item->y() - item->height() * (i - 1)});  // rows as high as the template
        row->child("kingicon")->setVisible(entry.status() != 0);
        // A status other than 0 marks a leader, who gets the crown and may cause the ranking to
        // open.
        if (entry.status() != 0) noticeLeader(entry.camp(), entry.name());
        row->child<pf::Label>("rank")->setText(std::to_string(i));
        const auto name = row->child<pf::Label>("name");
        name->setText(entry.name());  // another player's words, shown as typed
        name->setTextColor(campColor(entry.camp()));
        row->child<pf::Label>("value")->setText(std::to_string(entry.score()));
        // The fifth row has no separator, as nothing can follow it.
        row->child("line")->setVisible(i != TOP_RANKS);
        list->addChild(row);
    }
}

// Remembers one leader per camp and opens the ranking for a while when the name changes. The same
// leader in the next push does nothing, and neither does a camp other than red or blue. If the
// ranking is already open, the new name is just stored.
void MineWarfareBattleView::noticeLeader(int camp, const std::string& name) {
    std::string& known = camp == MineWarfareVo::RED ? _redLeader : _blueLeader;
    if (camp != MineWarfareVo::RED && camp != MineWarfareVo::BLUE) return;
    if (name == known) return;
    known = name;
    if (!_rankOpen) setRankView(true, true);
}

// Only a rise was collected: a fall is silver that a robber took.
void MineWarfareBattleView::mySilverUpdate(const p22::sc_22111& push) {
    // The first push has nothing to compare with and brings no toast. After that a rise from 120
    // to 150 announces 30.
    if (_lastSilver && !battleState() && push.silver() > *_lastSilver)
        prompts().toast(mineText(MINE_LINE::SILVER_COLLECTED, {push.silver() - *_lastSilver}));
    // Stored even when no toast was shown, so silver gained during a battle is not counted into a
    // later toast.
    _lastSilver = push.silver();
    child<pf::Label>(_ownSilverPath)->setText(std::to_string(push.silver()));
}

void MineWarfareBattleView::campSilverUpdate(const p22::sc_22112& push) {
    child<pf::Label>("centerUp/red/value")->setText(std::to_string(push.red_silver()));
    child<pf::Label>("centerUp/blue/value")->setText(std::to_string(push.blue_silver()));
}

void MineWarfareBattleView::beRobInform() {
    // Being robbed ends the collecting without a cancel from this side, hence the true.
    hideCollectBarView(true);
    _challenge->hide();
}

// Side 1 means that this player was the robber and won. Any other result starts the preparation
// again, which locks the map for another countdown, before the result box is shown.
void MineWarfareBattleView::robResult(const p22::sc_22110& result) {
    const bool won = result.side() == 1;
    if (!won) setPrepare();
    // The other player's name goes into a plain box, which shows it as typed.
    auto show = [text =
                     mineText(won ? MINE_LINE::ROBBED_FROM : MINE_LINE::ROBBED_BY, {result.name(), result.silver()})] {
        Common::MessageBox::show({.text = text, .buttons = {BUTTON::OK}});
    };
    // During a battle the box is handed to the current state's callback list instead of being
    // shown over the fight. The lambda owns its text and does not capture `this`, so it does not
    // depend on this view still being open.
    if (battleState()) return fw::currentState().pushToFightCBList(std::move(show));
    show();
}

// Starts the bar from zero. A bar already running is left alone, because a further status change
// would otherwise throw its progress back.
void MineWarfareBattleView::setCollectBarView() {
    if (_collectTimer.isRunning()) return;
    _collectValue = 0;
    child<pf::LoadingBar>("center/barBg/bar")->setPercent(0);
    child("center/barBg")->setVisible(true);
    collectStep();
    _collectTimer = every(COLLECT_STEP_SECONDS, [this] { collectStep(); });
}

// Purely a display: the silver itself comes through `mySilverUpdate`. The value climbs from 1 to
// 100, and the step after that shows the toast and returns to 0, so a round takes 101 steps of
// 0.04 seconds, about 4 seconds.
void MineWarfareBattleView::collectStep() {
    if (++_collectValue > COLLECT_FULL) {
        prompts().toast(mineText(MINE_LINE::COLLECTED));
        _collectValue = 0;
    }
    child<pf::LoadingBar>("center/barBg/bar")->setPercent(_collectValue);
}

// Hides the bar and, if it was running, stops it. The cancel event goes out just for a running bar
// with `beStop` false, so ordinary walking sends nothing.
void MineWarfareBattleView::hideCollectBarView(bool beStop) {
    child("center/barBg")->setVisible(false);
    if (!_collectTimer.isRunning()) return;
    _collectTimer.invalidate();
    if (!beStop) fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_COLLECT_CANCEL);
}

void MineWarfareBattleView::exit() {
    Common::MessageBox::show({.text = mineText(MINE_LINE::LEAVE_ASK),
                              .buttons = {BUTTON::OK, BUTTON::CANCEL},
                              .onClose = makeHandle([this](const Answer& answer) {
                                  // Any answer other than button 1 leaves the player in the war.
                                  // On button 1 the exit request is sent before the view closes,
                                  // without waiting for the map to change.
                                  if (answer.button != 1) return;
                                  fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_EXIT_MAP);
                                  closeView();
                              })});
}

}  // namespace gm::Activity
