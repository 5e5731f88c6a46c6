// The ground under the roles: a tap on it walks the player, and a drag looks around.
#pragma once

#include "framework/view.h"
#include "model/core/town_links.h"
#include "model/core/world_status.h"

namespace pf {
struct Touch;
}

namespace gm {
class SceneManager;
struct MoveToPos;
}  // namespace gm

namespace gm::Main {

class SceneView : public fw::View, public GroundTouches {
public:
    SceneView();

    void initialize() override;

    void onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

private:
    void onTouch(const pf::Touch& touch);
    bool isScripted();
    void settle();
    void noteStoryLock();
    void walkToTap(pf::Vec2 screenPoint);
    void walkTo(const MoveToPos& walk);
    void beginWalk(pf::Vec2 target);
    void watchWalk();

    SceneManager& _scene;
    pf::Vec2 _touchStart;
    double _lastTouchX = 0;
    bool _dragged = false;
    bool _walking = false;
    SceneStatus _shownStatus = SceneStatus::MAP;
    bool _sawStoryLock = false;
    fw::Timer _settling;  ///< after a battle or a stage's scene, while the ground takes no tap
};

}  // namespace gm::Main
