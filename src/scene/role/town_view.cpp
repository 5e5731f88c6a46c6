#include "scene/role/town_view.h"

#include <algorithm>
#include <vector>

#include "scene/plugin/icon.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"

namespace gm::Role {

namespace {

/// The farthest that the view moves from the player: he stays well inside it.
constexpr double MOST_SHIFT = 160;
constexpr double SHIFT_STEP = 1;

/// The screen's stretches of x that every townsman who shows takes, his figure at rest and his signs, once the view
/// stands where it is going.
std::vector<pf::Rect> townsmensParts() {
    const auto& scene = SceneManager::getInstance();
    const double going = scene.bgrManager.getOriginalX() - scene.bgrManager.getPositionX();
    std::vector<pf::Rect> parts;
    for (const auto& townsman : scene.roleManager.npcList()) {
        if (!townsman->canShow() || !townsman->visible()) continue;
        const double feet = townsman->ui()->worldTransform().apply(pf::Vec2()).x + going;
        parts.emplace_back(feet - townsman->clearance(), 0, 2 * townsman->clearance(), 1);
        for (const auto& sign : {townsman->plugIcon, townsman->plugIcon2, townsman->plugIcon3}) {
            if (!sign || !sign->ui()->isShown()) continue;
            const pf::Rect box = sign->ui()->worldBox();
            parts.emplace_back(box.x + going, box.y, box.width, box.height);
        }
    }
    return parts;
}

/// Whether a view moved by `shift` cuts none of the parts at its edges.
bool cutsNone(const std::vector<pf::Rect>& parts, double shift) {
    const double width = pf::DESIGN_SIZE.width;
    return std::ranges::all_of(parts, [&](const pf::Rect& part) {
        const double left = part.x - shift, right = part.right() - shift;
        return right <= 0 || left >= width || (left >= 0 && right <= width);
    });
}

}  // namespace

double viewShiftShowingTownsmenWhole() {
    const auto& map = SceneManager::getInstance().bgrManager;
    const double half = pf::DESIGN_SIZE.width / 2, centre = map.getCenterX();
    const double lowest = half - centre, highest = std::max(half, map.canMoveWidth() - half) - centre;
    const auto parts = townsmensParts();
    for (double away = 0; away <= MOST_SHIFT; away += SHIFT_STEP) {
        for (const double shift : {away, -away}) {
            if (shift >= lowest && shift <= highest && cutsNone(parts, shift)) return shift;
        }
    }
    return 0;
}

}  // namespace gm::Role
