// The nodes that change how one role looks: action, model, blending, tint, opacity, shadow and name.
#include <algorithm>

#include "battle/timeline/nodes/trail_node.h"
#include "battle/timeline/script.h"
#include "scene/role/battle_roles.h"
#include "ui/models/effect.h"
#include "ui/models/effect_helpers.h"

namespace gm::Script {
namespace {

using namespace ActionNode;
using Role::RoleBase;

// Changes the look of one role through its armature, its colour or its opacity. Nodes that take
// time hand `finisher()` to the role, so a sequence waits for them; the rest end in the step in
// which they run. Where a change must not outlast an interrupted play, `undo` puts it back. The
// functions at the end wrap these classes, or a small lambda, into nodes for the scripts.
class NodeAction : public TrailNode {
public:
    NodeAction(Key target, std::string name, const ActionOptions& options)
        : TrailNode("NodeAction", std::move(target), options.ghost), _action(std::move(name)), _options(options) {
        check(!_action.empty(), "name");
    }

private:
    void runOn(RoleBase& role) override {
        // No completion is asked for here, so the node ends at once and a sequence goes on while
        // the action plays. This way out also comes before the trail is started.
        if (_options.loop == AS_STORED) {
            role.plugArmature->playAction(_action, AS_STORED, {}, _options.rate);
            finalize();
            return;
        }
        startTrail(role, _options.ghost);
        role.plugArmature->playAction(_action, _options.loop, finisher(), _options.rate);
        // Covers a completion that can no longer come. The lambda asks for the role anew instead
        // of capturing the reference, because the role may be gone by then.
        finishIfAbandoned([this] { return !this->role() || !this->role()->plugArmature->armature(); });
    }

    std::string _action;
    ActionOptions _options;
};

class NodeArmature : public TargetNode {
public:
    NodeArmature(Key target, std::string modelId)
        : TargetNode("NodeArmature", std::move(target)), _modelId(std::move(modelId)) {
        check(!_modelId.empty(), "name");
    }

    void getResource(Resources& pathList) const override { pathList.armature.push_back(_modelId); }

private:
    void runOn(RoleBase& role) override {
        role.plugArmature->setName(_modelId);
        finalize();
    }

    void undo() override {
        // A unit without a model of its own has nothing to go back to and keeps the one it shows.
        if (!role() || _unit->ownModelId().empty()) return;
        role()->plugArmature->setName(_unit->ownModelId());
        // A model shows only from its next action, and no node is left to play one.
        role()->plugArmature->playAction(Plugin::Armature::ACT_STAND);
    }

    std::string _modelId;
};

class NodeColor : public TargetNode {
public:
    NodeColor(Key target, Color color, double time, std::optional<double> duration)
        : TargetNode("NodeColor", std::move(target)), _color(color), _time(time), _duration(duration) {}

    // Lets a tint stand in `repeatFor`, which drops children that cannot be cloned. The copy is
    // built from the settings alone, so it starts unfinished and without a callback.
    Node clone() const override { return std::make_shared<NodeColor>(_target, _color, _time, _duration); }

private:
    void runOn(RoleBase& role) override {
        const pf::ActionHandle tinting = role.colorTo(_color, _time, finisher());
        if (!_duration) return;
        // Counted from the start of the tint on the role's own timer, so it can fire after the
        // node has ended: with a time of 0.2 and a duration of 1, the sequence goes on at 0.2 and
        // the role turns white at 1.
        role.after(*_duration, [&role, tinting] {
            // When the duration is shorter than the time, the tint is still under way and would
            // work against the return to white.
            tinting.stop();
            role.colorTo(pf::colors::White);
        });
    }

    Color _color;
    double _time;
    std::optional<double> _duration;
};

class NodeOpacity : public TargetNode {
public:
    NodeOpacity(Key target, double opacity, double time)
        : TargetNode("NodeOpacity", std::move(target)), _opacity(std::clamp(opacity, 0.0, OPAQUE)), _time(time) {}

private:
    static constexpr double OPAQUE = 255;

    void runOn(RoleBase& role) override { role.opacityTo(_opacity, _time, finisher()); }

    void undo() override {
        // Goes to full opacity, not to the value that the role had before the node ran.
        if (role()) role()->opacityTo(OPAQUE);
    }

    double _opacity;
    double _time;
};

}  // namespace

Node action(Key target, std::string name, const ActionOptions& options) {
    return std::make_shared<NodeAction>(std::move(target), std::move(name), options);
}

Node actionOnce(Key target, std::string name, ActionOptions options) {
    // Overrides any loop that the caller set in the options.
    options.loop = ONCE;
    return action(std::move(target), std::move(name), options);
}

Node stand(Key target) {
    return action(std::move(target), Plugin::Armature::ACT_STAND);
}

Node model(Key target, std::string modelId) {
    return std::make_shared<NodeArmature>(std::move(target), std::move(modelId));
}

Node blend(Key target, std::string style) {
    // The style name is resolved once, while the tree is built; the run uses only the resulting
    // mode.
    return instantOn("NodeBlend", std::move(target), [mode = Util::blendModeNamed(style)](auto&, RoleBase& role) {
        role.plugArmature->setBlenMode(mode);
        // Reaches the effects that are on the role at this moment. One added later is not touched
        // by this node.
        for (const auto& shown : role.plugEffects()) shown->setBlenMode(mode);
    });
}

Node tint(Key target, Color color, double time, std::optional<double> duration) {
    return std::make_shared<NodeColor>(std::move(target), color, time, duration);
}

Node fadeTo(Key target, double opacity, double time) {
    return std::make_shared<NodeOpacity>(std::move(target), opacity, time);
}

Node shadow(Key target, bool show) {
    return instantOn("NodeShadow", std::move(target),
                     [show](auto&, RoleBase& role) { role.plugArmature->setShadowVisible(show); });
}

Node nickName(Key target, std::string nickname, int quality) {
    return instantOn("NodeNickName", std::move(target), [=](auto&, RoleBase& role) {
        // Only a temporary role takes a name this way; for another kind of role the node does
        // nothing.
        if (auto* temporary = dynamic_cast<Role::RoleTemp*>(&role)) temporary->setNick(nickname, quality);
    });
}

}  // namespace gm::Script
