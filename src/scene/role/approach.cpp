#include "scene/role/approach.h"

#include "framework/util/math.h"
#include "model/core/main_state_events.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"

namespace gm::Role {

namespace {

constexpr double REACH = 150;

}  // namespace

std::shared_ptr<pf::Image> addSelectionGlow(pf::Node& container) {
    auto glow = container.add<pf::Image>("scene_beijingfaguang.png");
    glow->setName("glow");
    glow->setPosition(0, 60);
    glow->setVisible(false);
    glow->setTouchableWhenHidden(true);
    return glow;
}

void lightWhilePressed(pf::Node& glow, const pf::Touch& touch) {
    glow.setVisible(!touch.isOver());
}

std::optional<double> walkingDistanceTo(pf::Vec2 place) {
    auto& scene = SceneManager::getInstance();
    if (!scene.mapCanMove()) {
        scene.mapUnableMoveClickEvent();
        return std::nullopt;
    }
    const auto& player = scene.roleManager.player();
    if (!player) return std::nullopt;
    return player->ui()->position().distanceTo(place);
}

pf::Vec2 pointNear(pf::Vec2 place, int spread, int lowest) {
    const double x = place.x + fw::random(-spread, spread);
    return {x, place.y - fw::random(20, fw::toInt(place.y - lowest))};
}

void walkPlayerTo(pf::Vec2 target, std::function<void()> onArrival) {
    sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_POS, MoveToPos{target.x, target.y, std::move(onArrival)});
}

void approach(pf::Vec2 place, const std::function<void()>& action) {
    const auto distance = walkingDistanceTo(place);
    if (!distance) return;
    *distance < REACH ? action() : walkPlayerTo(pointNear(place, 40, 100), action);
}

}  // namespace gm::Role
