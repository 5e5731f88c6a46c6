/*
 * Holds three scenes, the map, a battle and a story, each a pair of a background and a role
 * manager, and switches between them. The add functions clear a pair and load it through
 * loadLayer; setState then settles which background is visible and tells the watchers. From there
 * update drives the scene: backgrounds first, then the current player and his camera, then the
 * other roles. The out-of-view arrow hangs in the host layer, beside the backgrounds, and is
 * worked out anew from the player's place on screen.
 */
#include "scene/scene_manager.h"

#include "framework/game/state.h"
#include "framework/net/message.h"
#include "framework/timer/timer_manager.h"
#include "model/core/character_data_proxy.h"
#include "model/core/loading_route.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "platform/widgets/image.h"
#include "scene/bgr/bgr_layer.h"
#include "scene/bob.h"
#include "scene/role/battle_roles.h"
#include "scene/role/map_player.h"
#include "scene/role/role_monster.h"
#include "scene/role/role_npc.h"
#include "scene/role/town_view.h"
#include "scene/sign_place.h"
#include "ui/dialogs/floating_text.h"

namespace gm {

namespace {

// A delay between the choice of a target and its report, not a repeating period; enterNewMap picks
// which of the two applies.
constexpr double MOVE_SYNC_INTERVAL = 2;
constexpr double CONTESTED_MOVE_SYNC_INTERVAL = 0.2;
constexpr int MAP_ROLE_DEPTH = 99;
constexpr int SCRIPTED_ROLE_DEPTH = 768;
constexpr int OPENING_STAGE = 20001;
constexpr int BATTLE_STATE_REQUEST = 13014;
constexpr double ARROW_MARGIN = 120;
constexpr double ARROW_BOB_SECONDS = 0.7;
constexpr double ARROW_BOB_HEIGHT = -25;
/// How far below its place the arrow's hop reaches: a drop of 25 along an arc as deep.
constexpr double ARROW_BOB_REACH = 40;
/// The arrow keeps a grid step from a townsman and from the screen's side.
constexpr double ARROW_GAP = 8;

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

bool isOnScreen(double screenX) {
    return screenX >= 0 && screenX <= pf::DESIGN_SIZE.width;
}

// The z-order follows y, and it is written only when it differs, so a role that walks along one
// depth leaves its layer's order untouched.
void updateDepth(Role::RoleBase& role, const Bgr::BgrManager& background) {
    const int depth = background.depthAt(role.y());
    if (role.ui()->zOrder() != depth) role.ui()->setZOrder(depth);
}

// The background has to change first, because the role layer is hung into the front layer that it
// loads. A map without a front layer throws, and by then both managers have already changed.
void loadLayer(Bgr::BgrManager& background, Role::RoleManager& roles, int mapId, int roleDepth) {
    background.changeOrEnterMap(mapId);
    roles.changeOrEnterMap();
    if (!background.getFontMap()) throw fw::Error("gm.SceneManager: no front layer for map " + std::to_string(mapId));
    background.getFontMap()->ui()->addChild(roles.layer(), roleDepth);
}

}  // namespace

SceneManager::SceneManager()
    : _host(fw::currentState().getLayer(fw::Layer::Background)), _moveSyncInterval(MOVE_SYNC_INTERVAL) {
    pf::Engine::current().pictures().loadSheet("ui/scene.plist");
    // Only the backgrounds hang in the host from the start; each role layer enters the screen
    // through its background's front layer, in loadLayer.
    for (const auto* background : {&bgrManager, &battleBgrManager, &storyBgrManager}) {
        _host->addChild(background->layer());
    }
    _status.actions.findPathToNpc = makeHandle(
        [this](int npcId, const std::function<void()>& onArrival) { roleManager.findPathToNpc(npcId, onArrival); });
    bind(_status.mysticalTraderPresent, [this] { roleManager.updateMysticalTrader(); });
    bind(character().levelReached, [this](int level) { roleManager.addNewNpcByLevelUp(level); });
}

SceneManager::~SceneManager() = default;

void SceneManager::setState(STATUS state) {
    if (state == this->state()) return;
    // Written first and announced last: the steps between already belong to the new state, and the
    // watchers find the backgrounds, the music and the view settled.
    _status.sceneStatus.edit() = state;
    clearMapViewEff();
    stopPlayer();
    setMapCanMove(state != STATUS::BATTLE);
    bgrManager.setVisible(state == STATUS::MAP);
    battleBgrManager.setVisible(state == STATUS::BATTLE);
    storyBgrManager.setVisible(state == STATUS::STORY);
    (state == STATUS::BATTLE ? battleBgrManager : curBgr()).playBgMusic();
    // Has to follow the visibility changes above, since the shift counts only townsmen and signs
    // that are shown.
    if (state == STATUS::MAP) showTownsmenWhole();
    _status.sceneStatus.notify();
}

// The rule centres the view on him; for legibility, as the town shows (out of another town's gate, back from a battle
// or a stage) and as he stops beside a townsman, it moves the least that shows every townsman whole or not at all,
// until he walks.
void SceneManager::showTownsmenWhole(bool glide) {
    const auto& player = roleManager.player();
    if (!_status.checkIsMainTown() || !player || player->moving()) return;
    // Each run starts again from the player, because the shift is measured from the centre that
    // the background holds. With him at 900 and a shift of 12 the view goes to 912; without this
    // line a second run would measure from 912 and could drift further from him.
    bgrManager.setCenter(player->x(), glide);
    bgrManager.setCenter(bgrManager.getCenterX() + Role::viewShiftShowingTownsmenWhole(), glide);
}

// A battle without a story player falls back to the map's player. The result can be null, so
// callers test it.
Role::RolePlayer* SceneManager::curPlayer() {
    if (state() == STATUS::BATTLE && !storyRoleManager.player()) return roleManager.player().get();
    return curRoleManager().player().get();
}

// For the map already entered nothing is reloaded: progress jumps to 100 and the player is moved
// where he is. A map without a player gets only the progress.
void SceneManager::addBackground(int mapId, double playerX, std::optional<int> modelId) {
    if (mapId != this->mapId()) return enterNewMap(mapId, playerX, modelId);
    setPreloadPercent(100);
    if (const auto& player = roleManager.player()) {
        player->ui()->setX(playerX);
        player->updateArmature(modelId);
        roleManager.standClearOfTownsmen();
    }
}

void SceneManager::enterNewMap(int mapId, double playerX, std::optional<int> modelId) {
    const bool contested = mapId == MINE_WARFARE_MAPID || mapId == UNION_BATTLE_MAPID;
    _moveSyncInterval = contested ? CONTESTED_MOVE_SYNC_INTERVAL : MOVE_SYNC_INTERVAL;
    if (!fw::currentState().battleState()) {
        if (!LOADING_VIEW.isOpen()) LOADING_VIEW.open({LOADINGTYPE::FAKE, mapId});
        GlobalViewCtl::closeExcludeMainStateViewList();
    }

    // Asked before the map id changes, as it concerns the map being left. Since showTownsmenWhole
    // asks the same of the new map, the view is adjusted here only on the way from one town to
    // another.
    const bool travels = _status.checkIsMainTown();
    clear();
    loadLayer(bgrManager, roleManager, mapId, MAP_ROLE_DEPTH);
    // The id is set as soon as the layers are loaded, but its watchers are notified only after the
    // player and the NPCs are in place.
    _status.mapId.edit() = mapId;
    _status.offsetY = bgrManager.offsetY();
    _status.canMoveHeight = bgrManager.canMoveHeight();
    roleManager.addPlayer(playerX, modelId);
    bgrManager.setCenter(playerX);
    roleManager.initNpcList(mapId);
    roleManager.standClearOfTownsmen();
    _status.mapId.notify();

    // Called through a copy: selfClickMove empties transferCallBack, and if the resumed walk led
    // there, the function would otherwise be destroyed while it runs.
    if (const auto resumeWalk = transferCallBack) resumeWalk();
    setIsFollowPlayer(true);
    // Comes after the resumed walk, because showTownsmenWhole leaves the view alone while the
    // player is moving.
    if (travels) showTownsmenWhole();
    if (Util::getCharacterLevel() <= 1) _status.enterWorld(OPENING_STAGE);
    fw::sendNoDataCmd(BATTLE_STATE_REQUEST);
}

// Replaces the battle's pair without touching its visibility, which setState decides.
void SceneManager::addBattleBackground(int mapId) {
    LOADING_VIEW.open({LOADINGTYPE::BATTLE});
    clearBattleScene();
    loadLayer(battleBgrManager, battleRoleManager, mapId, SCRIPTED_ROLE_DEPTH);
    battleRoleManager.layer()->setY(battleBgrManager.offsetY());
}

void SceneManager::addStoryBackground(int mapId, double x) {
    if (!fw::currentState().battleState()) GlobalViewCtl::closeExcludeMainStateViewList();
    clearStroyScene();
    loadLayer(storyBgrManager, storyRoleManager, mapId, SCRIPTED_ROLE_DEPTH);
    storyBgrManager.addStoryBg();
    storyRoleManager.addPlayer(x);
    curBgr().setCenter(x);
}

void SceneManager::clear() {
    if (const auto& player = storyRoleManager.player()) {
        player->stop();
        storyRoleManager.setClickEff(false);
    }
    // A report of a tap on this map means nothing on the next.
    _moveReport.remove();
    // Roles go before the background whose front layer carries them; the battle's and the story's
    // clear functions keep the same order.
    roleManager.clear();
    bgrManager.clear();
}

void SceneManager::clearBattleScene() {
    battleRoleManager.clear();
    battleBgrManager.clear();
}

void SceneManager::clearStroyScene() {
    storyRoleManager.clear();
    storyBgrManager.clear();
}

void SceneManager::setPreloadPercent(int percent) {
    preloadPercent.edit() = percent;
    preloadPercent.notify();
}

// The flag is kept even when there is no current player; updatePlayer reads it later and installs
// the camera once he walks.
void SceneManager::setIsFollowPlayer(bool follow) {
    _followsPlayer = follow;
    if (follow) curBgr().speed = 0;
    if (auto* player = curPlayer()) follow ? player->installCamera() : player->unloadCamera();
}

// Null on the map, which makes scrollTo and scrollToByTime do nothing there.
Bgr::BgrManager* SceneManager::scriptedBgr() {
    if (state() == STATUS::MAP) return nullptr;
    return state() == STATUS::BATTLE ? &battleBgrManager : &storyBgrManager;
}

void SceneManager::scrollTo(double x, std::optional<double> y, double scale) {
    if (auto* background = scriptedBgr()) background->scrollTo(x, y, scale);
}

void SceneManager::scrollToByTime(double x, std::optional<double> y, double scale, double time) {
    if (auto* background = scriptedBgr()) background->scrollToByTime(x, y, scale, time);
}

void SceneManager::setViewport(double x) {
    if (state() != STATUS::BATTLE) curBgr().setViewport(x);
}

void SceneManager::selfClickMove(double x) {
    if (state() != STATUS::BATTLE) curRoleManager().selfClickMove();
    sendMoveTargetPos(x);
    // A walk of the player's own choosing drops the one that was to resume on the next map.
    transferCallBack = nullptr;
}

void SceneManager::sendMoveTargetPos(double x) {
    if (state() != STATUS::MAP) return;
    // The map id is read when the delay ends, not when the target is chosen. That is why clear()
    // removes a waiting report: it would pair the old map's x with the new map's id.
    _moveReport = after(_moveSyncInterval, [this, x] {
        sendStateEvent(MAIN_STATE_EVENT.VIEW_MOVE_SYNC, MoveSync{mapId(), x});
    });
}

void SceneManager::mapUnableMoveClickEvent() {
    sendStateEvent(MAIN_STATE_EVENT.MAP_UNABLE_MOVE_CLICK_EVENT);
}

void SceneManager::stopPlayer() {
    for (const auto* roles : {&storyRoleManager, &roleManager}) {
        if (roles->player()) roles->player()->stop();
    }
    clearClickEff();
}

void SceneManager::clearClickEff() {
    storyRoleManager.setClickEff(false);
    roleManager.setClickEff(false);
}

// Returns false when no monster is found. Otherwise the player walks as after a tap on the
// monster, and the fight starts from the callback that moveToMonster hands to approach.
bool SceneManager::aotuFightMonster() {
    const auto monster = roleManager.getUnFightMonster();
    if (!monster) return false;
    roleManager.setClickEff(false);
    monster->moveToMonster();
    return true;
}

void SceneManager::stopAotuFight() {
    if (roleManager.player()) roleManager.player()->stop();
    roleManager.setClickEff(false);
}

// While users are hidden, updateMapRoles skips them altogether, so they neither wander nor have
// their visibility worked out again.
void SceneManager::hideOrShowUser() {
    const bool visible = character().getOtherCharacterVisible();
    for (const auto& [id, user] : roleManager.userList()) user->setVisible(visible);
}

void SceneManager::hideUser() {
    if (mapId() != 0) roleManager.layer()->setVisible(false);
}

void SceneManager::update(double /*dt*/) {
    // The view moves before the roles are handled, so the on-screen tests below use its new
    // position. In a battle the work ends after the backgrounds.
    curBgr().update();
    battleBgrManager.update();
    if (state() == STATUS::BATTLE) return;
    if (auto* player = curPlayer(); player && !player->hasFinal()) updatePlayer(*player);
    state() == STATUS::MAP ? updateMapRoles() : updateStoryRoles();
}

void SceneManager::updatePlayer(Role::RolePlayer& player) {
    const PlayerView viewType = checkPlayerInView();
    // Done before the test for walking, since a player who stands still can also leave the screen
    // when the view is dragged.
    showOutViewEff(viewType);
    if (!player.moving()) return;
    // After a drag the camera waits until the player reaches the view's centre. With the centre at
    // 500 and faceDict 1, x 480 gives -20 and the drag stands; x 500 gives 0, the flag clears, and
    // the next update can install the camera.
    if (!isTouchMove) {
        if (!onTouchMove && _followsPlayer) player.installCamera();
    } else if (!onTouchMove && viewType == PlayerView::IN_VIEW) {
        // The camera picks the player up again as it walks past the centre of the dragged view.
        if ((player.x() - curCenterX()) * player.faceDict() >= 0) isTouchMove = false;
    }
    updateDepth(player, curBgr());
}

void SceneManager::updateMapRoles() {
    if (character().getOtherCharacterVisible()) {
        const bool inBattle = fw::currentState().battleState();
        const auto now = fw::TimerManager::getInstance().curTime();
        // No user's step moves the map.
        const double positionX = curPositionX();
        for (const auto& [id, user] : roleManager.userList()) {
            if (user->hasFinal()) continue;
            user->updateVisible(positionX);
            if (user->moving()) {
                updateDepth(*user, bgrManager);
            } else if (!inBattle) {
                user->wander(now);
            }
        }
    }
    for (const auto& npc : roleManager.npcList()) npc->updateVisible();
    // A copy, since those who watch a monster come into view may remove monsters.
    for (const auto& [id, monster] : Role::RoleManager::Monsters(getMonsterList())) monster->updateVisible();
}

void SceneManager::updateStoryRoles() {
    for (const auto& [id, actor] : storyRoleManager.storyNpcList()) {
        actor->updateVisible();
        if (actor->moving()) updateDepth(*actor, storyBgrManager);
    }
}

SceneManager::PlayerView SceneManager::checkPlayerInView() {
    const auto* player = curPlayer();
    // Map x plus the background's position is screen x: with the position at -1400, a player at
    // 1500 stands at 100, in view, and one at 1000 stands at -400. If the latter is bound for 1500
    // he counts as walking in. No player counts as in view, which clears the arrow.
    if (!player || isOnScreen(player->x() + curPositionX())) return PlayerView::IN_VIEW;
    const auto& target = player->vo().moveToPosX;
    return target && isOnScreen(*target + curPositionX()) ? PlayerView::WALKING_IN : PlayerView::OUT_OF_VIEW;
}

void SceneManager::showOutViewEff(PlayerView viewType) {
    // A locked story leaves the arrow as it is, neither made, moved nor cleared.
    if (_status.inStory() && storyLock) return;
    if (viewType != PlayerView::OUT_OF_VIEW) return clearMapViewEff();
    if (_arrow) return keepArrowClear();
    if (!curPlayer()) return;

    const auto arrow = _host->add<pf::Image>("scene_fangxiangjian.png");
    const bool left = curPlayer()->x() + curPositionX() < 0;
    arrow->setName("out_of_view_arrow");
    arrow->setAnchor(pf::anchor::BottomLeft);
    // Mirrored about its left anchor, the arrow reaches leftwards from its position, so its width
    // is added to x: at a width of 60 it is placed at 180 and covers 120 to 180.
    arrow->setScaleX(left ? -1 : 1);
    arrow->setPosition(left ? ARROW_MARGIN + arrow->width() : pf::DESIGN_SIZE.width - arrow->width() - ARROW_MARGIN,
                       (pf::DESIGN_SIZE.height - arrow->height()) / 2);
    arrow->runAction(bob(ARROW_BOB_SECONDS, ARROW_BOB_HEIGHT));
    arrow->setOnTap(makeHandle([this] {
        // The player is looked up at the tap, as he may have changed or gone since the arrow was
        // made.
        if (const auto* player = curPlayer()) curBgr().setCenter(player->x(), true);
    }));
    _arrow = arrow;
    keepArrowClear();
}

// At its margin the arrow lies on a townsman's plate when the view is dragged past him; it then stands just beside
// his plate, icons and figure, for legibility, and goes back to its margin when he has passed.
void SceneManager::keepArrowClear() {
    // Needs _arrow to be set, which both calls in showOutViewEff ensure. The search works with the
    // left edge of the drawn image, and the mirrored case is turned back into a position
    // afterwards.
    const double width = _arrow->width();
    const bool mirrored = _arrow->scaleX() < 0;
    const double margin = mirrored ? ARROW_MARGIN : pf::DESIGN_SIZE.width - width - ARROW_MARGIN;
    const double y = (pf::DESIGN_SIZE.height - _arrow->height()) / 2;
    const pf::Rect reach(margin, y - ARROW_BOB_REACH, width, _arrow->height() + ARROW_BOB_REACH);
    const double edge =
        clearLeftEdge(reach, townsfolkBoxes(), ARROW_GAP, pf::DESIGN_SIZE.width - width - ARROW_GAP, ARROW_GAP);
    const double x = mirrored ? edge + width : edge;
    // Only x is compared, because the hop keeps changing y. Without this early return each update
    // would restart the hop and the arrow would hardly move; when it does shift, y is reset too,
    // so the new hop starts from the resting place.
    if (std::abs(_arrow->x() - x) < 0.5) return;
    _arrow->stopAllActions();
    _arrow->setPosition(x, y);
    _arrow->runAction(bob(ARROW_BOB_SECONDS, ARROW_BOB_HEIGHT));
}

// Relies on RoleNpc tagging its figure node and head icons as direct children. An NPC drawn as a
// picture has no figure node, so only its icons count.
std::vector<pf::Rect> SceneManager::townsfolkBoxes() const {
    std::vector<pf::Rect> boxes;
    for (const auto& npc : roleManager.npcList()) {
        if (!npc->ui()->isVisible()) continue;
        for (const auto& part : npc->ui()->children()) {
            if (part->tag() == Common::FloatingText::KEEP_CLEAR_TAG && part->isVisible())
                boxes.push_back(part->worldBox());
        }
    }
    return boxes;
}

void SceneManager::clearMapViewEff() {
    if (const auto arrow = std::exchange(_arrow, nullptr)) arrow->removeFromParent();
}

// Hides the arrow but keeps it, so showOutViewEff goes on placing this one and makes no second.
void SceneManager::mapViewEffVisible(bool visible) {
    if (_arrow) _arrow->setVisible(visible);
}

}  // namespace gm
