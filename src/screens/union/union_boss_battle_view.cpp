/*
 * Drives the overlay of the guild boss maps by reacting to the shared boss record and to scene
 * events. initialize stores the layout's places, creates the automatic walk and wires everything;
 * from then on the stage decides whether the kill counts or the boss panel show. The walk goes on
 * after a won fight, after the revive countdown or on its own event, and isReviveState in the
 * shared record holds it back while the player waits to revive. Work that must not cover a battle
 * goes through afterBattle. finalize puts back the shared state that would otherwise outlast the
 * view.
 */
#include "screens/union/union_boss_battle_view.h"

#include <array>
#include <string>

#include "framework/game/state.h"
#include "model/core/character_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/map_links.h"
#include "model/core/prompts.h"
#include "model/core/town_links.h"
#include "model/core/util.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_events.h"
#include "model/union/union_routes.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "scene/role/map_player.h"
#include "scene/role/role_monster.h"
#include "scene/scene_manager.h"
#include "screens/union/union_panel.h"
#include "tables/t_guild_boss_buff_table.h"
#include "tables/t_guild_boss_table.h"
#include "tables/t_map_template_table.h"
#include "tables/t_monster_template_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"

namespace gm::Union {
namespace {

constexpr std::array SHEETS{"ui/applegarden.plist", "ui/guide.plist", "ui/battle.plist", "ui/text.plist"};
constexpr int KILL_TARGET = 150;
constexpr int RUNNING = 1;
constexpr double FOLD_SHIFT = 216;
constexpr double SLIDE_SECONDS = 0.3;
constexpr double SHOW_DELAY = 0.1;
constexpr pf::Vec2 OFF_SCREEN{9999, 9999};
constexpr int HAND_Z = 100;
constexpr char HAND_PICTURE[] = "guide_handRight.png";

namespace BOSS_TEXT {
constexpr int REVIVING = 14;
constexpr int SECOND_STAGE_OPEN = 15;
constexpr int WAITING = 16;
}  // namespace BOSS_TEXT

UnionBossVo& boss() {
    return unionProxy().unionBossVo;
}

SceneManager& scene() {
    return SceneManager::getInstance();
}

// Returns a copy, so the panel can keep its entry while the list changes. A template that is not
// in the list gives nullopt.
std::optional<UnionBossInfo> entryFor(int templateId) {
    const auto& monsters = boss().monsterInfoList();
    const auto found = monsters.find(templateId);
    return found == monsters.end() ? std::nullopt : std::optional(found->second);
}

// An id without a text toasts an empty string.
void toastBossText(int id) {
    prompts().toast(UnionBossCfg(id).value_or(""));
}

// The two moves cancel out, so the node does not drift however long it repeats: {-20, 0} goes 20
// left in half a second and comes back in the next half.
pf::Action sway(pf::Vec2 offset) {
    return pf::repeatForever(pf::sequence(pf::moveBy(0.5, offset), pf::moveBy(0.5, {-offset.x, -offset.y})));
}

pf::Action slideTo(pf::Vec2 place) {
    return pf::ease(pf::Ease::BackIn, pf::moveTo(SLIDE_SECONDS, place));
}

}  // namespace

UnionBossBattleView::UnionBossBattleView() : View(std::string(UNION_BOSS_BATTLE_VIEW.name)) {}

void UnionBossBattleView::initialize() {
    loadLayout("ui/new_unionbossbattleview.json");
    for (const char* sheet : SHEETS) pf::Engine::current().pictures().loadSheet(sheet);
    fw::getDataProxy<Character::CharacterDataProxy>().actState = Character::STATE_TYPE::UNION_BOSS;
    // Must exist before the buttons are wired, as onTouchCancel and autoFindPath use it without a
    // check.
    _walk.emplace(*child<pf::Widget>("panelFindPath/autoBtn"), *child<pf::Widget>("panelFindPath/cancleBtn"), true);
    boss().killMaxNum = KILL_TARGET;
    // The flag lives in the shared record and not in the view, so one left set by an earlier visit
    // would block the walk from the start.
    boss().isReviveState = false;
    // Comes before the bindings, because setComponentVisible can send the walk buttons to
    // OFF_SCREEN. Places read after that would be stored as 9999 and the buttons could not come
    // back.
    rememberPlaces();
    child("arrowPanel/arrow")->runAction(sway({-20, 0}));
    showFoldArrows();
    wireControls();
    wireBindings();
    wireEvents();
    // Called by hand for the map the player is already on; later maps arrive through the event.
    onEnterMapUpdate();
}

void UnionBossBattleView::rememberPlaces() {
    _autoPlace = child("panelFindPath/autoBtn")->position();
    _cancelPlace = child("panelFindPath/cancleBtn")->position();
    _bossPanelPlace = child("panelMonster/bg")->position();
}

void UnionBossBattleView::wireControls() {
    onTap("exitBtn", &UnionBossBattleView::closeView);
    onTap("panelMapInfo/ruleBtn", [this] {
        // Until updateStage has delivered a stage the tap does nothing, since the rules are opened
        // for a given stage.
        if (_currStage != -1) UNION_BOSS_RULE_VIEW.open({_currStage});
    });
    onTap("panelFindPath/autoBtn", &UnionBossBattleView::onTouchAuto);
    onTap("panelFindPath/cancleBtn", &UnionBossBattleView::onTouchCancel);
    child<pf::Widget>("panelMonster/bg/click")->setOnTouch(makeHandle([this](const pf::Touch& touch) {
        // A swipe works like a tap. One drag can report many moves, but _isRunAction lets the
        // first through and drops the rest until the slide is over.
        if (touch.phase == pf::TouchPhase::Ended || touch.phase == pf::TouchPhase::Moved) onTouchExtendBtn();
    }));
}

void UnionBossBattleView::wireBindings() {
    // The button bar is reached for just when the main view exists; without it the walk buttons
    // keep their places.
    if (fw::getViewByName(fw::MAIN_VIEW_NAME))
        bind(MainButtonBar::getInstance().isExtend, &UnionBossBattleView::setComponentVisible);
    bind(boss().unionKillAllNum, &UnionBossBattleView::updateKillCounts);
    bind(boss().selfKillNum, &UnionBossBattleView::updateKillCounts);
    bind(boss().monsterInfoList, &UnionBossBattleView::updateBossInfoList);
    // Bound ahead of passStageNpc, because onOpenTwiceStageMap drops an id unless _currStage is
    // already 1. In the other order an id delivered on binding would be lost.
    bind(boss().currStage, &UnionBossBattleView::updateStage);
    bind(mapLinks().passStageNpc, &UnionBossBattleView::onOpenTwiceStageMap);
    bind(boss().currActState, &UnionBossBattleView::onActStateChange);
}

void UnionBossBattleView::wireEvents() {
    addEventHandler(MAIN_STATE_EVENT.COMMAND_ENTER_NEW_MAP, &UnionBossBattleView::onEnterMapUpdate);
    addEventHandler(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT, &UnionBossBattleView::onRoldMove);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_UNION_BOSS_FIGHT_RES, &UnionBossBattleView::showLoseTip);
    addEventHandler(MAIN_STATE_EVENT.COMMAND_REMOVE_MONSTER_COMPLETE, &UnionBossBattleView::removeMonsterComplete);
    addEventHandler(MAIN_STATE_EVENT.COMMAND_ADD_MONSTER_COMPLETE, &UnionBossBattleView::updateBossInfoList);
    addEventHandler(UNION_EVENT.UNION_BOSS_AUTO_FIND_PATH, &UnionBossBattleView::autoFindPathAgain);
}

// Only what this view queued is taken back: other features' work after the battle stays.
void UnionBossBattleView::finalize() {
    getState()->removeFromFightCBList(this);
    // The fold state is in the shared record but the panel's position is not. Going back to
    // EXTENDED keeps the two in step when a new view loads its layout unfolded.
    boss().EXTETND_BTN_STATE = UnionBossVo::EXTENDED;
    scene().setMapCanMove(true);
    removeFindPathPic();
    _revive.end();
    fw::getDataProxy<Character::CharacterDataProxy>().actState = Character::STATE_TYPE::NONE;
    unionProxy().net().send30306();
}

void UnionBossBattleView::afterBattle(std::function<void()> work) {
    fw::State& state = *getState();
    // The work is queued under this view, the same key that finalize uses to remove it. With no
    // battle running it is done before this method returns.
    if (state.battleState()) return state.pushToFightCBList(makeHandle(std::move(work)), this);
    work();
}

void UnionBossBattleView::onEnterMapUpdate() {
    const tables::MapTemplate* map = scene().bgrManager.mapInfo();
    // Without map information the last id and name stay on screen.
    if (!map) return;
    _currMapID = map->map_id;
    _currMapName = map->name;
    child<pf::Label>("panelMapInfo/mapname")->setText(_currMapName);
}

// While the bar is out its buttons would lie over these two, so they leave the screen.
void UnionBossBattleView::setComponentVisible(bool isPanelEntranceExtended) {
    child("panelFindPath")->setVisible(!isPanelEntranceExtended);
    child("panelFindPath/autoBtn")->setPosition(isPanelEntranceExtended ? OFF_SCREEN : _autoPlace);
    child("panelFindPath/cancleBtn")->setPosition(isPanelEntranceExtended ? OFF_SCREEN : _cancelPlace);
}

// Bound to both counters, so a change of either redraws both: 37 guild kills show as 37/150.
void UnionBossBattleView::updateKillCounts() {
    child<pf::Label>("panelKillInfo/uKillNum")
        ->setText(std::to_string(boss().unionKillAllNum()) + "/" + std::to_string(boss().killMaxNum));
    child<pf::Label>("panelKillInfo/mKillNum")->setText(std::to_string(boss().selfKillNum()));
}

void UnionBossBattleView::updateStage(int currStage) {
    // Stored first, because the pass and arrow handlers and the rules button all read it. Stage 1
    // shows the kills, stage 2 the boss panel, another value neither. Reaching stage 2 also ends
    // the automatic walk.
    _currStage = currStage;
    child("panelKillInfo")->setVisible(currStage == 1);
    child("panelMonster")->setVisible(currStage == 2);
    if (currStage != 2) return;
    removeFindPathPic();
    child<pf::Widget>("panelMonster/bg/click")->setTouchEnabled(true);
}

void UnionBossBattleView::onActStateChange(int state) {
    if (state != RUNNING) closeView();
}

// The automatic walk.

void UnionBossBattleView::onTouchAuto() {
    autoFindPath();
}

void UnionBossBattleView::onTouchCancel() {
    // Refused during the countdown, so a walk that was on stays on and is taken up again when the
    // countdown ends. A tap on the map is different: onRoldMove switches it off even then.
    if (boss().isReviveState) return toastBossText(BOSS_TEXT::WAITING);
    _walk->cancel();
}

void UnionBossBattleView::autoFindPath() {
    if (boss().isReviveState) return toastBossText(BOSS_TEXT::WAITING);
    // On even when no monster is free: the next monster list walks again.
    _walk->switchOn();
    BossMapAutoWalk::walk();
}

void UnionBossBattleView::autoFindPathAgain() {
    // Does nothing while a battle runs; after a won one showLoseTip queues the walk itself.
    if (isAutoFightMonster() && !getState()->battleState()) autoFindPath();
}

void UnionBossBattleView::removeFindPathPic() {
    // The walk is empty until initialize has run, and finalize comes through here too.
    if (_walk) _walk->switchOff();
}

void UnionBossBattleView::showLoseTip(int battleResult) {
    // A win without the automatic walk falls through to the next line and ends there, as it is not
    // a loss.
    if (battleResult == UnionBossVo::WON && isAutoFightMonster()) return afterBattle([this] { autoFindPath(); });
    if (battleResult != UnionBossVo::LOST) return;
    // Seconds until the player may act again: an activeTime of 1030 at server time 1000 gives 30.
    // Zero or less means the wait is already over and no countdown starts.
    const std::int64_t cd = boss().activeTime - Util::getServerTime();
    if (cd > 0) startReviveCountDown(cd);
}

void UnionBossBattleView::startReviveCountDown(std::int64_t seconds) {
    boss().isReviveState = true;
    const auto time = child<pf::Label>("panelInfo/cdTime1");
    time->setText(std::to_string(seconds));
    time->setVisible(true);
    child("panelInfo/cdTip1")->setVisible(true);
    // The callback carries its own count of calls. From 3 seconds the label reads 2, then 1, and
    // the third call sets 0, hides both labels and lifts the wait.
    _revive.start(
        [this, seconds, ticks = std::int64_t{0}]() mutable {
            ++ticks;
            child<pf::Label>("panelInfo/cdTime1")->setText(std::to_string(seconds - ticks));
            if (ticks < seconds) return;
            child("panelInfo/cdTime1")->setVisible(false);
            child("panelInfo/cdTip1")->setVisible(false);
            // Must be cleared before autoFindPath below, which would otherwise show the waiting
            // toast and return.
            boss().isReviveState = false;
            _revive.end();
            if (isAutoFightMonster()) autoFindPath();
        },
        static_cast<int>(seconds));
}

// A tap on the locked map also ends the automatic walk, so that it does not go on after the countdown.
void UnionBossBattleView::onRoldMove() {
    if (boss().isReviveState) toastBossText(BOSS_TEXT::REVIVING);
    removeFindPathPic();
}

// The way into the second stage. The scene forgets it when its role leaves, so a kept id always names a role.

void UnionBossBattleView::onOpenTwiceStageMap(std::optional<int> passNpcId) {
    if (_currStage != 1) return;
    _passNpc = passNpcId;
    // The arrow follows the new id at once, while the hand and the message box wait for the battle
    // to end. An empty id hides the arrow and makes the later step do nothing.
    onArrowVisible();
    afterBattle([this] { decoratePassNpc(); });
}

void UnionBossBattleView::decoratePassNpc() {
    // Looked up again because this may run long after it was queued: the id can have been cleared
    // or the role can have left by then.
    if (!_passNpc) return;
    const auto passNpc = scene().roleManager.getMonsterById(*_passNpc);
    if (!passNpc) return;
    // Lets the arrow follow the role as it comes into sight and goes out of it.
    bind(passNpc->visibleChanged, &UnionBossBattleView::onArrowVisible);
    createHandCircleWidget(*passNpc);
    Common::MessageBox::show(
        {.text = UnionBossCfg(BOSS_TEXT::SECOND_STAGE_OPEN).value_or(""), .buttons = {BUTTON::OK}});
}

void UnionBossBattleView::onArrowVisible() {
    if (_currStage != 1) return;
    const auto passNpc = _passNpc ? scene().roleManager.getMonsterById(*_passNpc) : nullptr;
    // Shown just while the role stands on the map but out of sight. Once it is visible, the hand
    // on the role itself marks the way.
    child("arrowPanel/arrow")->setVisible(passNpc && !passNpc->visible());
}

void UnionBossBattleView::createHandCircleWidget(Role::RoleMonster& passNpc) {
    const auto hand = pf::make<pf::Image>(HAND_PICTURE);
    hand->setName("passHand");
    hand->setAnchor({0, 0});
    hand->runAction(sway({15, -15}));
    // Hung on the role's own node, so it moves along with the role.
    passNpc.ui()->addChild(hand, HAND_Z);
}

// The boss panel of the second stage.

void UnionBossBattleView::resetShowMonsterID() {
    const Role::RoleMonster* leftmost = nullptr;
    for (const auto& [id, monster] : scene().getMonsterList()) {
        // Positions 300, 120 and 500 pick the monster at 120; on a tie the first one met stays.
        // With no monster on the map the former id is kept, so 0 means that none has been seen
        // yet.
        if (!leftmost || monster->vo().posX < leftmost->vo().posX) leftmost = monster.get();
    }
    if (leftmost) _currShowMonsterID = leftmost->vo().templateId;
}

void UnionBossBattleView::updateBossInfoList() {
    if (boss().monsterInfoList().empty()) return;
    resetShowMonsterID();
    if (_currShowMonsterID == 0) return;
    // Becomes empty when the list has no entry for this monster, and updateBossInfoView then
    // leaves the panel as it was.
    _showInfoMonster = entryFor(_currShowMonsterID);
    updateBossInfoView();
}

// Outside a battle the panel follows at once; during one, when its screens close. Queued outside a battle, it would
// name a boss that another member has already beaten until the player's own next fight ended.
void UnionBossBattleView::removeMonsterComplete() {
    resetShowMonsterID();
    if (_currShowMonsterID == 0) return;
    // Stored now but drawn later: the queued work reads the field when it runs, so it shows the
    // newest entry and not the one from the time of queueing.
    _showInfoMonster = entryFor(_currShowMonsterID);
    afterBattle([this] { runUpdateAction(); });
}

// A boss without a row of its own is named from the monster table and shows no bonus lines.
void UnionBossBattleView::updateBossInfoView() {
    if (!_showInfoMonster) return;
    const auto* row = tables::find(&tables::GuildBoss::npc_id, _showInfoMonster->id);
    const auto* buff = tables::find(&tables::GuildBossBuff::id, _showInfoMonster->buff);
    const auto* monster = tables::find(&tables::MonsterTemplate::cfg_monster_id, _showInfoMonster->id);
    child<pf::Label>("panelMonster/bg/bossName")->setText(row ? row->monster_desc : monster ? monster->cfg_name : "");
    child<pf::Label>("panelMonster/bg/num")->setText(std::to_string(_showInfoMonster->num));
    const std::string desc = buff ? buff->desc : "";
    // The '#' parts the two bonus lines: "A#B" fills them with A and B. Without one, the whole
    // text goes to the first line and the second is blank.
    const auto split = desc.find('#');
    child<pf::Label>("panelMonster/bg/bossState1")->setText(desc.substr(0, split));
    child<pf::Label>("panelMonster/bg/bossState2")->setText(split == std::string::npos ? "" : desc.substr(split + 1));
    const auto cell = child("panelMonster/bg/cellBg");
    // Cleared before the return below, so a boss without a row does not keep the previous one's
    // head.
    cell->removeAllChildren();
    if (!row) return;
    const auto head = pf::make<pf::Image>(row->monster_head_icon + ".png");
    head->setPosition({cell->width() / 2, cell->height() / 2});
    cell->addChild(head);
}

void UnionBossBattleView::runUpdateAction() {
    // A second slide on the same node would pull against the first, so a request during one is
    // dropped.
    if (_isRunAction) return;
    // A folded panel is refilled where it is, without sliding out.
    if (boss().EXTETND_BTN_STATE != UnionBossVo::EXTENDED) return updateBossInfoView();
    _isRunAction = true;
    const auto flip = [this] {
        // Changing the sign works because EXTENDED and FOLDED are used here as opposite numbers;
        // other values for them would break this.
        boss().EXTETND_BTN_STATE = -boss().EXTETND_BTN_STATE;
        showFoldArrows();
    };
    // Folds the panel, waits, fills in the new boss while it is folded, then slides back: 0.3 +
    // 0.1 + 0.3, about 0.7 seconds. The state is flipped after each slide, so it ends EXTENDED as
    // it began.
    child("panelMonster/bg")
        ->runAction(pf::sequence(slideTo({foldedX(), _bossPanelPlace.y}), pf::call(makeHandle(flip)),
                                 pf::delay(SHOW_DELAY), pf::call(makeHandle([this] { updateBossInfoView(); })),
                                 slideTo(_bossPanelPlace), pf::call(makeHandle([this, flip] {
                                     // Released at the very end, so that taps on the fold button
                                     // cannot cut into the sequence.
                                     _isRunAction = false;
                                     flip();
                                 }))));
}

void UnionBossBattleView::onTouchExtendBtn() {
    if (_isRunAction) return;
    const bool extended = boss().EXTETND_BTN_STATE == UnionBossVo::EXTENDED;
    // The state and the arrows change before the slide starts; the flag alone waits for its end.
    boss().EXTETND_BTN_STATE = extended ? UnionBossVo::FOLDED : UnionBossVo::EXTENDED;
    showFoldArrows();
    _isRunAction = true;
    const pf::Vec2 to = extended ? pf::Vec2{foldedX(), _bossPanelPlace.y} : _bossPanelPlace;
    child("panelMonster/bg")->runAction(pf::sequence(slideTo(to), pf::call(makeHandle([this] {
                                                         _isRunAction = false;
                                                     }))));
}

void UnionBossBattleView::showFoldArrows() {
    const bool extended = boss().EXTETND_BTN_STATE == UnionBossVo::EXTENDED;
    child("panelMonster/bg/left")->setVisible(extended);
    child("panelMonster/bg/right")->setVisible(!extended);
}

double UnionBossBattleView::foldedX() const {
    // Measured from the remembered place and not from the current one, so repeated folding does
    // not add up: a panel at 300 always folds to 84.
    return _bossPanelPlace.x - FOLD_SHIFT;
}

}  // namespace gm::Union
