#include "scene/role/approach.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/util/math.h"
#include "model/core/main_state_events.h"
#include "platform/skeleton/skeleton.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "ui/models/armature.h"
#include "ui/models/model_parts.h"

namespace gm::Role {

namespace {

constexpr double REACH = 150;
constexpr int LOWEST_STOP = 100;
/// Between the own player and a figure that he stops beside, whose measures are taken at rest, as both sway.
constexpr double ROOM_BESIDE = 8;

/// How low the own player may stop beside a figure: the rule's lowest, but not where the town's HUD hides him, for
/// legibility (at the campaign's gate, which stands low, the rule put his legs under the bar of buttons).
int lowestStop() {
    const auto& scene = SceneManager::getInstance();
    const double inView = scene.roleManager.layer()->toLocal(pf::Vec2(0, RoleManager::LOWEST_FEET)).y;
    const double highest = scene.bgrManager.canMoveHeight();
    return std::max(LOWEST_STOP, fw::toInt(std::ceil(std::min(inView, highest))));
}

/// The screen boxes of a role's figure and name, where it has them.
std::vector<pf::Rect> boxesOf(const RoleBase& role) {
    std::vector<pf::Rect> boxes;
    if (role.plugArmature && role.plugArmature->armature()) {
        const auto& figure = *role.plugArmature->armature();
        boxes.push_back(figure.worldTransform().apply(figure.inkBox()));
    }
    if (role.plugNick) boxes.push_back(role.plugNick->ui()->worldBox());
    return boxes;
}

/// Half the width that the own player takes where he stands: his figure's or his name's, whichever reaches further.
double halfWidthOf(const RoleBase& player) {
    const double feet = player.ui()->worldTransform().apply(pf::Vec2()).x;
    double half = 0;
    for (const pf::Rect& box : boxesOf(player)) half = std::max({half, feet - box.x, box.right() - feet});
    return half;
}

/// The stretches of x, ends excluded, where the own player would stand on a townsman who shows.
std::vector<std::pair<double, double>> takenByTownsmen(const RoleBase& player) {
    const double half = halfWidthOf(player) + ROOM_BESIDE;
    std::vector<std::pair<double, double>> taken;
    for (const auto& townsman : SceneManager::getInstance().roleManager.npcList()) {
        const double clearance = townsman->clearance();
        if (clearance > 0 && townsman->canShow())
            taken.emplace_back(townsman->x() - clearance - half, townsman->x() + clearance + half);
    }
    return taken;
}

}  // namespace

double heightOnScreen(const RoleBase& role) {
    const double feet = role.ui()->worldTransform().apply(pf::Vec2()).y;
    double height = 0;
    for (const pf::Rect& box : boxesOf(role)) height = std::max(height, box.top() - feet);
    return height;
}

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

double restingHalfWidth(const RoleBase& figure) {
    const auto& model = figure.plugArmature;
    if (!model || model->name().empty()) return 0;
    // At rest: the figure sways as it stands, and the gate's swirl turns, and the box around it with it.
    const pf::Rect drawn = std::make_shared<pf::Skeleton>(Plugin::standingPartPath(model->name()))->inkBox();
    return std::max(-drawn.x, drawn.right()) * model->scale();
}

pf::Vec2 pointNear(pf::Vec2 place, int spread, int lowest) {
    const double x = place.x + fw::random(-spread, spread);
    return {x, place.y - fw::random(20, fw::toInt(place.y - lowest))};
}

// Where the rules leave him standing on a townsman, his figure drawn over the townsman's or under it by their
// depths, he steps to the nearest free place instead, for legibility. On a tie he takes the right.
double clearOfTownsmen(double x) {
    const auto& scene = SceneManager::getInstance();
    const auto& player = scene.roleManager.player();
    if (!player) return x;
    const auto taken = takenByTownsmen(*player);
    const auto isFree = [&](double at) {
        return std::ranges::none_of(taken,
                                    [at](const auto& stretch) { return at > stretch.first && at < stretch.second; });
    };
    if (isFree(x)) return x;
    const double width = scene.bgrManager.canMoveWidth();
    std::optional<double> nearest;
    for (const auto& [left, right] : taken) {
        for (const double end : {left, right}) {
            if (end < 0 || end > width || !isFree(end)) continue;
            if (!nearest || std::abs(end - x) < std::abs(*nearest - x) ||
                (std::abs(end - x) == std::abs(*nearest - x) && end > *nearest))
                nearest = end;
        }
    }
    return nearest.value_or(x);
}

// The rule stops him in front of a townsman, his name across the townsman's face, in front of the gate's swirl and,
// when the HUD has grown, under its bar: he steps aside instead, for legibility.
pf::Vec2 stopBeside(pf::Vec2 place, pf::Vec2 aim, double clearance) {
    const int lowest = lowestStop();
    pf::Vec2 stop{aim.x, std::max(aim.y, static_cast<double>(lowest))};
    const auto& player = SceneManager::getInstance().roleManager.player();
    if (clearance <= 0 || !player) return stop;
    const double apart = clearance + halfWidthOf(*player) + ROOM_BESIDE;
    if (std::abs(stop.x - place.x) < apart) stop.x = place.x + (player->x() < place.x ? -apart : apart);
    stop.x = clearOfTownsmen(stop.x);
    return stop;
}

void walkPlayerTo(pf::Vec2 target, std::function<void()> onArrival) {
    sendStateEvent(MAIN_STATE_EVENT.MOVE_TO_POS, MoveToPos{target.x, target.y, std::move(onArrival)});
}

void approach(pf::Vec2 place, const std::function<void()>& action, double clearance) {
    const auto distance = walkingDistanceTo(place);
    if (!distance) return;
    if (*distance < REACH) return action();
    walkPlayerTo(stopBeside(place, pointNear(place, 40, lowestStop()), clearance), [action] {
        SceneManager::getInstance().showTownsmenWhole(true);
        action();
    });
}

}  // namespace gm::Role
