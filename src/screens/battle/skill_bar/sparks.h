// The two particle effects of the skill bar: the trail of a dragged skill, and the flames that bring fury.
#pragma once

#include "platform/nodes/node.h"

namespace gm::Fight {

/// A layer of sparkles that fade and remove themselves.
class FightDragManager : public pf::Node {
public:
    /// Spawns two sparkles around the point, at most once a frame.
    void beginDrag(pf::Vec2 point);

private:
    void addSparkle(pf::Vec2 point, double life);

    double _lastSpawnTime = 0;
};

/// A layer of flames and a glow, made once and used by every flight. Points are on the screen.
class FightFuryFlyManager : public pf::Node {
public:
    static constexpr int PIC_NUM = 20;

    bool isRunAction() const { return _running; }
    /// `completion` runs twice: when the last flame lands, and when the glow arrives.
    void showEffect(pf::Vec2 beginPos, pf::Vec2 endPos, double glowTime, pf::Vec2 glowEndPos,
                    const std::function<void()>& completion);

protected:
    void initialize() override;

private:
    std::vector<pf::NodePtr> _flames;
    pf::NodePtr _glow;
    bool _running = false;
};

}  // namespace gm::Fight
