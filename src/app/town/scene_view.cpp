#include "app/town/scene_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/chitchat/chat_line.h"
#include "model/core/character_vo.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "platform/engine.h"
#include "platform/widgets/widget.h"
#include "scene/role/approach.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"

namespace gm::Main {
namespace {

/// Keeps the whole figure on the map.
constexpr double SIDE_MARGIN = 50;
constexpr double BOTTOM_MARGIN = 30;
/// A battle's last screen and a stage's scene end at a tap: one more, made as they go, is meant for them and not the
/// ground, where it would walk the player off the stage's automatic way.
constexpr double SETTLE_SECONDS = 0.6;

double within(double value, double low, double high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

SceneView::SceneView() : View(std::string(fw::SCENE_VIEW_NAME)), _scene(SceneManager::getInstance()) {}

void SceneView::initialize() {
    const auto ground = pf::make<pf::TouchLayer>();
    ground->setName("ground");
    ground->setOnTouch(makeHandle(&SceneView::onTouch));
    // Under the backgrounds, so that the roles on them are asked first.
    createLayer(Layer::Background, ground)->setZOrder(-1);

    addEventHandler(MAIN_STATE_EVENT.MOVE_TO_POS, &SceneView::walkTo);
    addEventHandler(MAIN_STATE_EVENT.COMMAND_ENTER_NEW_MAP, [this] { _walking = false; });
    addEventHandler(MAIN_STATE_EVENT.HIDE_OR_SHOW_PLAYER, [this] { _scene.hideOrShowUser(); });
    addEventHandler(MAIN_STATE_EVENT.CHARACTER_ADD_CHAT, [this](const Chitchat::ChatLine& line) {
        _scene.roleManager.addChatMsg(line.roleId, line.content);
    });
    bind(worldStatus().sceneStatus, [this](SceneStatus status) {
        _walking = _scene.isTouchMove = _scene.onTouchMove = false;
        if (std::exchange(_shownStatus, status) == SceneStatus::BATTLE && status != SceneStatus::BATTLE) settle();
    });
    everyFrame(&SceneView::watchWalk);
    everyFrame(&SceneView::noteStoryLock);
}

void SceneView::onTouch(const pf::Touch& touch) {
    const auto [x, y] = touch.position;
    switch (touch.phase) {
        case pf::TouchPhase::Began: return onTouchBegan(x, y);
        case pf::TouchPhase::Moved: return onTouchMoved(x, y);
        case pf::TouchPhase::Ended: return onTouchEnded(x, y);
        case pf::TouchPhase::Cancelled: _scene.onTouchMove = false;
    }
}

void SceneView::settle() {
    _settling = after(SETTLE_SECONDS, [] {});
}

// Also asked by a touch, which may come between the scene's end and the next frame.
void SceneView::noteStoryLock() {
    if (std::exchange(_sawStoryLock, _scene.storyLock) && !_scene.storyLock) settle();
}

bool SceneView::isScripted() {
    noteStoryLock();
    if (_settling.isRunning()) return true;
    return _scene.state() == SceneStatus::BATTLE || (_scene.state() == SceneStatus::STORY && _scene.storyLock);
}

void SceneView::onTouchBegan(double x, double y) {
    _touchStart = {x, y};
    _lastTouchX = x;
    _dragged = _scene.onTouchMove = false;
}

void SceneView::onTouchMoved(double x, double /*y*/) {
    _dragged = _dragged || std::abs(x - _touchStart.x) >= GroundTouches::DRAG_THRESHOLD;
    auto* player = _scene.curPlayer();
    if (!_dragged || !player || isScripted()) return;
    _scene.isTouchMove = _scene.onTouchMove = true;
    player->unloadCamera();
    _scene.setViewport(x - std::exchange(_lastTouchX, x));
}

void SceneView::onTouchEnded(double x, double y) {
    _scene.onTouchMove = false;
    if (_dragged || !_scene.curPlayer() || isScripted()) return;
    _scene.mapCanMove() ? walkToTap({x, y}) : _scene.mapUnableMoveClickEvent();
}

void SceneView::walkToTap(pf::Vec2 screenPoint) {
    const auto& map = _scene.curBgr();
    const pf::Vec2 tapped = map.changeScenePosToMapPos(screenPoint.x, screenPoint.y);
    // In town the ground beside the HUD's bar of buttons lies under its height: a tap there would walk him behind it.
    const double inView = _scene.state() == SceneStatus::MAP
                              ? _scene.roleManager.layer()->toLocal(pf::Vec2(0, Role::RoleManager::LOWEST_FEET)).y
                              : 0;
    const double lowest = std::min(std::max(map.offsetY() + BOTTOM_MARGIN, inView), map.canMoveHeight());
    pf::Vec2 target{within(tapped.x, SIDE_MARGIN, map.canMoveWidth() - SIDE_MARGIN),
                    within(tapped.y, lowest, map.canMoveHeight())};
    // Beside a townsman the rule would stop him on the townsman's figure: he stops beside it, for legibility.
    if (_scene.state() == SceneStatus::MAP) target.x = Role::clearOfTownsmen(target.x);
    beginWalk(target);
    _scene.selfClickMove(target.x);
}

void SceneView::walkTo(const MoveToPos& walk) {
    if (_scene.state() == SceneStatus::BATTLE || !_scene.curPlayer()) return;
    // A view that was dragged elsewhere would show nothing of this walk.
    if (std::abs(walk.x - _scene.curCenterX()) > pf::DESIGN_SIZE.width / 2) _scene.isTouchMove = false;
    beginWalk({walk.x, walk.y});
    _scene.sendMoveTargetPos(walk.x);
    _scene.curRoleManager().playerMove(walk.x, walk.y, walk.moveCompleteCB);
}

void SceneView::beginWalk(pf::Vec2 target) {
    auto& player = Util::getCharacterVO();
    player.moveToPosX = target.x;
    player.moveToPosY = target.y;
    _walking = true;
    sendStateEvent(MAIN_STATE_EVENT.PLAYER_MOVE);
}

void SceneView::watchWalk() {
    const auto* player = _scene.curPlayer();
    if (!_walking || !player || player->moving()) return;
    _walking = false;
    if (_scene.state() != SceneStatus::MAP) return;
    sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{player->x(), player->y()});
}

}  // namespace gm::Main
