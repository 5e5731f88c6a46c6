// The nodes that move, turn, scale and shake a role, and the camera.
#include "battle/timeline/nodes/trail_node.h"
#include "battle/timeline/script.h"
#include "battle/timeline/targets.h"
#include "platform/base/log.h"
#include "scene/overlay.h"
#include "scene/plugin/move.h"
#include "scene/plugin/rotation.h"
#include "scene/role/role_base.h"
#include "scene/scene_manager.h"
#include "ui/models/armature.h"

namespace gm::Script {
namespace {

using namespace ActionNode;
using FightPlugin::TargetPos::getPos;
using Role::RoleBase;

// The left side looks right and the other side looks left.
int towardEnemy(const FightUnit::Actor& unit) {
    return unit.side() == Fight::Config::SIDE_LEFT ? RIGHT : LEFT;
}

// Moves a role to a place in a straight line or along a sine curve. It ends when the move plugin
// calls back, or when a poll finds that the role has gone or stopped moving.
class NodeMove : public TrailNode {
public:
    enum class Path { STRAIGHT, UP, DOWN };

    NodeMove(Path path, Key target, Place dest, double time, const MoveOptions& options)
        : TrailNode(path == Path::STRAIGHT ? "NodeMove" : "NodeMoveSine", std::move(target), options.ghost),
          _path(path),
          _dest(std::move(dest)),
          _time(time),
          _options(options) {}

    // Passes on the constructor's arguments only, so the copy starts as a node that has not run
    // and has no `finishCb`.
    Node clone() const override { return std::make_shared<NodeMove>(_path, _target, _dest, _time, _options); }

private:
    void runOn(RoleBase& role) override {
        // The chosen place is written back because `onFinalize` tests it for empty to tell a move
        // home from other moves.
        _dest = byStyle(_dest, _options.to44);
        // `ghost44` counts only when it is set and the play has the 4_4 style. In other cases
        // `ghost` applies.
        startTrail(role, _options.ghost44 ? byStyle<Trail>(_options.ghost, _options.ghost44) : _options.ghost);
        const auto [x, y] = getPos(handle(), _target, _dest);
        const Plugin::MoveOptions how{
            .ease = _options.ease, .easeArg = _options.easeArg, .callPreCb = true, .autoAct = _options.autoAction};
        switch (_path) {
            case Path::STRAIGHT: role.plugMove->moveByEase(x, y, _time, finisher(), how); break;
            case Path::UP: role.plugMove->moveBySineUp(x, y, _time, finisher(), how); break;
            case Path::DOWN: role.plugMove->moveBySineDown(x, y, _time, finisher(), how); break;
        }
        // Comes after the move has started, since it polls `moving()`. If the move has already
        // called the finisher, the node has ended and no poll is set up.
        finishIfAbandoned([this] { return !this->role() || !this->role()->moving(); });
    }

    void onFinalize() override {
        // Must come before the early return, so that the afterimages end even when the role has
        // gone.
        TrailNode::onFinalize();
        RoleBase* mover = role();
        if (!mover || mover->plugArmature->hasFinal()) return;
        _unit->resetOftScale();
        // An empty place is a move home, after which the unit turns back to face the enemy. Other
        // moves leave the facing as it is.
        if (_dest.empty()) mover->plugArmature->setFaceDict(towardEnemy(*_unit));
        // Matters when the node is interrupted halfway: the role halts where it stands. Should
        // stopping call the finisher, `finalize` finds the node already ended and does nothing.
        mover->plugMove->stop();
    }

    Path _path;
    Place _dest;
    double _time;
    MoveOptions _options;
};

// Scrolls and scales the scene's camera. It has no `undo`, so an interrupt ends the wait but does
// not bring the camera back.
class NodeCamera : public NodeBase {
public:
    NodeCamera(Place dest, double time, const CameraOptions& options)
        : NodeBase("NodeCamera"), _dest(std::move(dest)), _time(time), _options(options) {}

private:
    // A time of exactly -1 selects `scrollTo`, and the node then ends without waiting for the
    // camera.
    static constexpr double GLIDE = -1;

    // A story may move the camera at any time, a battle only while its state is `STATE_FIGHTING`,
    // and a preview not at all.
    bool mayMove() const {
        if (globalInFightDemo()) {
            pf::log("ActionNode.NodeCamera", "the camera does not move in a preview");
            return false;
        }
        return handle().isWorldStory || worldStatus().inBattle.get() == BattleState::STATE_FIGHTING;
    }

    pf::Vec2 destination() const {
        constexpr pf::Vec2 CENTER = pf::DESIGN_SIZE.center();
        const Place dest = byStyle(_dest, _options.to44);
        const pf::Vec2 point = dest.empty() ? CENTER : getPos(handle(), {}, dest);
        // A story scrolls sideways only: a point of (900, 300) becomes 900 with the centre's y.
        return {point.x, handle().isWorldStory ? CENTER.y : point.y};
    }

    void run() override {
        if (!mayMove()) {
            // Ending here lets the timeline go on as if the camera had moved.
            finalize();
            return;
        }
        const auto [x, y] = destination();
        if (_time == GLIDE) {
            SceneManager::getInstance().scrollTo(x, y, _options.scale);
            finalize();
        } else {
            SceneManager::getInstance().scrollToByTime(x, y, _options.scale, _time);
            // The scroll is given no callback, so the node times its own end with the same
            // duration.
            finishAfter(_time);
        }
    }

    Place _dest;
    double _time;
    CameraOptions _options;
};

// Makes the plugin on first use and keeps it on the role, so that successive rotation nodes work
// on the same one. It outlives the node that made it, until `rotateFree` takes it away.
Plugin::Rotation& rotationOf(RoleBase& role) {
    if (!role.pluginRotation) role.pluginRotation = std::make_shared<Plugin::Rotation>(role);
    return *role.pluginRotation;
}

class NodeRotation : public TargetNode {
public:
    NodeRotation(Key target, double angle, double time)
        : TargetNode("NodeRotation", std::move(target)), _angle(angle), _time(time) {}

private:
    void runOn(RoleBase& role) override {
        rotationOf(role).setRoleRotation(_angle, _time);
        // A time of zero or less has nothing to wait for, so the node ends at once.
        if (_time > 0) {
            finishAfter(_time);
        } else {
            finalize();
        }
    }

    double _angle;
    double _time;
};

class NodeScale : public TrailNode {
public:
    NodeScale(Key target, double scale, double time, const ScaleOptions& options)
        : TrailNode("NodeScale", std::move(target), options.ghost), _scale(scale), _time(time), _options(options) {}

private:
    void runOn(RoleBase& role) override {
        startTrail(role, _options.ghost);
        role.scaleTo(byStyle(_scale, _options.scale44), _time, {}, _options.axis);
        finishAfter(_time);
    }

    // Goes back to a scale of 1, not to the scale the role had before the node ran.
    void undo() override {
        if (role()) role()->scaleTo(1);
    }

    double _scale;
    double _time;
    ScaleOptions _options;
};

// Jolts a role around the place where it stood when the node started. Each offset counts from that
// origin, not from the previous jolt, so the offsets do not add up.
class NodeShake : public TargetNode {
public:
    NodeShake(Key target, double interval, std::vector<pf::Vec2> offsets)
        : TargetNode("NodeShake", std::move(target)), _interval(interval), _offsets(std::move(offsets)) {
        // With no offsets given, the role makes ten vertical jolts that alternate between -5 and
        // 5, starting with -5.
        if (!_offsets.empty()) return;
        for (int jolt = 0; jolt < 10; ++jolt) _offsets.emplace_back(0, jolt % 2 == 0 ? -5 : 5);
    }

private:
    void runOn(RoleBase& role) override {
        _origin = role.ui()->position();
        _timer = every(_interval, &NodeShake::step);
    }

    void step() {
        if (_index < _offsets.size()) {
            place(_origin + _offsets[_index++]);
        } else {
            // The end comes on the tick after the last offset, so the last jolt is also held for a
            // full interval: ten offsets take eleven ticks.
            finalize();
        }
    }

    // Puts the role back whether the shake ran out or was interrupted. The timer goes first so
    // that no further step can move it. A node that never ran has no unit, so `place` does nothing
    // and the unset origin is not used.
    void onFinalize() override {
        _timer.remove();
        place(_origin);
    }

    void place(pf::Vec2 point) const {
        // A time of 0 makes it a jump, and `autoFace` is off so that the jolts do not turn the
        // role.
        if (role()) role()->plugMove->moveByTime(point.x, point.y, 0, {}, {.autoFace = false});
    }

    double _interval;
    std::vector<pf::Vec2> _offsets;
    std::size_t _index = 0;
    pf::Vec2 _origin;
    fw::Timer _timer;
};

class NodeFaceDict : public TargetNode {
public:
    NodeFaceDict(Key target, int dict) : TargetNode("NodeFaceDict", std::move(target)), _dict(dict) {
        // A value outside the known range ends the node here, in the constructor, so `runOn` is
        // never reached with it.
        check(dict == LEFT || (dict >= RIGHT && dict <= AWAY_FROM_ENEMY), "dict", std::to_string(dict));
    }

private:
    void runOn(RoleBase& role) override {
        // Looking away from the enemy means facing one's own side, so this relies on the side
        // constants having the same values as LEFT and RIGHT.
        const int bySide = _dict == TOWARD_ENEMY ? towardEnemy(*_unit) : _unit->side();
        role.plugArmature->setFaceDict(_dict >= TOWARD_ENEMY ? bySide : _dict);
        finalize();
    }

    int _dict;
};

// Only `to44` and `ghost` carry over. The other move options keep their defaults.
Node arc(NodeMove::Path path, Key target, Place to, double time, const ArcOptions& options) {
    return std::make_shared<NodeMove>(path, std::move(target), std::move(to), time,
                                      MoveOptions{.to44 = options.to44, .ghost = options.ghost});
}

}  // namespace

Node moveTo(Key target, Place to, double time, const MoveOptions& options) {
    return std::make_shared<NodeMove>(NodeMove::Path::STRAIGHT, std::move(target), std::move(to), time, options);
}

Node moveHome(Key target, double time, const MoveOptions& options) {
    // The empty place stands for the unit's home and also makes `NodeMove` turn the unit to the
    // enemy at the end.
    return moveTo(std::move(target), {}, time, options);
}

Node arcUp(Key target, Place to, double time, const ArcOptions& options) {
    return arc(NodeMove::Path::UP, std::move(target), std::move(to), time, options);
}

Node arcDown(Key target, Place to, double time, const ArcOptions& options) {
    return arc(NodeMove::Path::DOWN, std::move(target), std::move(to), time, options);
}

Node camera(Place to, double time, const CameraOptions& options) {
    return std::make_shared<NodeCamera>(std::move(to), time, options);
}

Node rotate(Key target, double angle, double time) {
    return std::make_shared<NodeRotation>(std::move(target), angle, time);
}

Node rotateToDest(Key target) {
    return instantOn("NodeRotation", std::move(target),
                     [](auto&, RoleBase& role) { rotationOf(role).rotationToDest(); });
}

Node rotateFree(Key target) {
    return instantOn("NodeRotation", std::move(target), [](auto&, RoleBase& role) {
        // The role's pointer is cleared before the plugin is finalized, so a later rotation starts
        // with a new one. Without a plugin nothing happens.
        if (const auto rotation = std::exchange(role.pluginRotation, nullptr)) rotation->finalize();
    });
}

Node scaleTo(Key target, double scale, double time, const ScaleOptions& options) {
    return std::make_shared<NodeScale>(std::move(target), scale, time, options);
}

Node shake(Key target, double interval, std::vector<pf::Vec2> offsets) {
    return std::make_shared<NodeShake>(std::move(target), interval, std::move(offsets));
}

Node face(Key target, int dict) {
    return std::make_shared<NodeFaceDict>(std::move(target), dict);
}

}  // namespace gm::Script
