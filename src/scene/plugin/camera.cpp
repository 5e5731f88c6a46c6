/*
 * Centers the current background on a followed role's x whenever that role announces its position;
 * explicit scrolls go straight to the scene manager.
 */
#include "scene/plugin/camera.h"

#include "scene/plugin/move.h"
#include "scene/scene_manager.h"

namespace gm::Plugin {

void Camera::setFollowTarget(std::shared_ptr<Move> target) {
    // The old watcher goes first, as its callback uses _target unchecked.
    _moveWatcher.unwatch();
    _target = std::move(target);
    if (!_target) return;
    _moveWatcher = _target->positionChanged.observe([this] { centerOnTarget(); });
    centerOnTarget();
}

void Camera::centerOnTarget() const {
    SceneManager::getInstance().curBgr().setCenter(_target->x(), true);
}

void Camera::scrollTo(double x, std::optional<double> y, double scale) {
    SceneManager::getInstance().scrollTo(x, y, scale);
}

}  // namespace gm::Plugin
