/*
 * Starts timeline nodes, ends them and reports their end. `execute` keeps a weak handle to the
 * play and calls `run` once; the node then ends through `finalize`, whether called directly, by a
 * timer or by a component holding the `finisher`. Ending sets `_hasFinal` before anything else,
 * queues `finishCb` with the timelines and then lets the kind clean up. `interrupt` can follow at
 * any point and also reverts work already done. Target nodes look up their unit first, and the two
 * instant kinds wrap a plain function.
 */
#include "battle/timeline/nodes/node_base.h"

#include <fmt/format.h>

#include "battle/timeline/targets.h"
#include "battle/timeline/timelines.h"
#include "platform/base/log.h"
#include "scene/role/role_base.h"

namespace gm::ActionNode {
namespace {

constexpr double ABANDON_CHECK_INTERVAL = 0.25;

class InstantTargetNode : public TargetNode {
public:
    using Change = std::function<void(FightUnit::Actor&, Role::RoleBase&)>;

    InstantTargetNode(const char* name, std::string target, Change change)
        : TargetNode(name, std::move(target)), _change(std::move(change)) {}

private:
    void runOn(Role::RoleBase& role) override {
        _change(*_unit, role);
        finalize();
    }

    Change _change;
};

class InstantNode : public NodeBase {
public:
    using Work = std::function<void(FightData::FightHandle&)>;

    InstantNode(const char* name, Work work) : NodeBase(name), _work(std::move(work)) {}

private:
    void run() override {
        _work(handle());
        finalize();
    }

    Work _work;
};

}  // namespace

bool NodeBase::execute(const std::weak_ptr<FightData::FightHandle>& handle) {
    // `check` can end a node in its constructor, before a `finishCb` could be set. The end is
    // reported here instead, or whoever waits for the node would wait for ever.
    if (_hasFinal) reportEnd();
    if (_hasFinal || _executed) return false;
    _executed = true;
    _handle = handle;
    // A node that fails must not hold up the battle.
    if (!pf::guarded(_name, [this] { run(); })) finalize();
    return true;
}

bool NodeBase::finalize() {
    if (_hasFinal) return false;
    // Set before the hooks run, so that a hook or callback that calls `finalize` again gets false
    // and does not repeat the work.
    _hasFinal = true;
    _endTimer.remove();
    reportEnd();
    if (isRoot()) handlePlayEnd();
    onFinalize();
    return true;
}

bool NodeBase::interrupt() {
    if (_hasInterrupt) return false;
    _hasInterrupt = true;
    // Children end before their parent, and the undo comes last. It does not depend on what
    // `finalize` returns, since an ended node must be undone too.
    interruptChildren();
    finalize();
    if (_executed) undo();
    return true;
}

bool NodeBase::isRoot() const {
    const auto handle = _handle.lock();
    return handle && handle->effectNode.get() == this;
}

bool NodeBase::debugChildIsFinal() const {
    if (!_hasFinal) pf::log(_name, "debugChildIsFinal:unFinal");
    return _hasFinal;
}

void NodeBase::check(bool valid, std::string_view option, std::string_view value) {
    if (valid || _hasFinal) return;
    pf::report(fmt::format("ActionNode.{} 参数 {} 配置错误：{}", _name, option, value));
    // Sets the flag directly because constructors call this, when the overrides of a derived kind
    // cannot be reached yet. `onFinalize` therefore does not run for such a node, and only its
    // first bad option is reported.
    _hasFinal = true;
}

FightData::FightHandle& NodeBase::handle() const {
    const auto handle = _handle.lock();
    if (!handle) throw fw::Error(fmt::format("ActionNode.{} has no handle", _name));
    return *handle;
}

FightUnit::ActorPtr NodeBase::findUnit(std::string_view key) const {
    const auto unit = FightPlugin::TargetParser::getTarget(handle(), key);
    return liveRole(unit) ? unit : nullptr;
}

Role::RoleBase* NodeBase::liveRole(const FightUnit::ActorPtr& unit) {
    Role::RoleBase* role = unit && !unit->hasFinal() ? unit->role() : nullptr;
    return role && !role->hasFinal() ? role : nullptr;
}

std::function<void()> NodeBase::finisher() {
    return makeHandle([this] { finalize(); });
}

void NodeBase::finishAfter(double time) {
    _endTimer = after(time, [this] { finalize(); });
}

void NodeBase::finishIfAbandoned(std::function<bool()> isAbandoned) {
    // A component may finish within the call that started it, and a timer set after that would
    // have no `finalize` to remove it.
    if (_hasFinal) return;
    _endTimer = every(ABANDON_CHECK_INTERVAL, [this, isAbandoned] {
        if (isAbandoned()) finalize();
    });
}

void NodeBase::reportEnd() {
    // The exchange lets the callback go out once at most. The delay of 0 keeps the listener from
    // running inside `finalize`.
    if (finishCb) Timelines::getInstance().after(0, std::exchange(finishCb, nullptr));
}

TargetNode::TargetNode(const char* name, std::string target) : NodeBase(name), _target(std::move(target)) {
    check(!_target.empty(), "target");
}

void TargetNode::run() {
    _unit = findUnit(_target);
    if (_unit) {
        runOn(*_unit->role());
    } else {
        finalize();
    }
}

NodePtr instantOn(const char* name, std::string target, InstantTargetNode::Change change) {
    return std::make_shared<InstantTargetNode>(name, std::move(target), std::move(change));
}

NodePtr instant(const char* name, InstantNode::Work work) {
    return std::make_shared<InstantNode>(name, std::move(work));
}

Resources resourcesOf(const NodePtr& tree) {
    Resources resources;
    if (tree) tree->getResource(resources);
    return resources;
}

}  // namespace gm::ActionNode
