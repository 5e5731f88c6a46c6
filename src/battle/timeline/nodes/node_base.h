// The life cycle that all timeline nodes share: run once, end once, and report the end on a later timer tick.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "battle/timeline/fight_handle.h"
#include "framework/scope.h"

namespace gm::ActionNode {

/// A kind overrides the hooks. Nodes are made by the functions of "battle/timeline/script.h".
class NodeBase : public fw::Scope {
public:
    /// False when it has run or ended before. One that ended before it could run still reports its end.
    bool execute(const std::weak_ptr<FightData::FightHandle>& handle);
    /// Each is true the first time. An interrupt also undoes the work of a node that ended long ago.
    bool finalize();
    bool interrupt();

    bool hasFinal() const { return _hasFinal; }
    bool isRoot() const;

    /// Null for a kind that cannot be repeated.
    virtual NodePtr clone() const { return nullptr; }
    /// The whole tree has ended.
    virtual void handlePlayEnd() {}
    virtual void getResource(Resources& /*pathList*/) const {}
    /// For finding nodes that never end: names on the console the first one that has not.
    virtual bool debugChildIsFinal() const;

    std::function<void()> finishCb;

protected:
    explicit NodeBase(const char* name) : _name(name) {}

    /// Does the work, and calls `finalize` now or later.
    virtual void run() = 0;
    virtual void onFinalize() {}
    virtual void interruptChildren() {}
    /// Runs at the first interrupt of a node that was started.
    virtual void undo() {}

    /// A bad option is reported and ends the node.
    void check(bool valid, std::string_view option, std::string_view value = {});

    /// Only for a node that has been started.
    FightData::FightHandle& handle() const;
    void startChild(NodeBase& child) const { child.execute(_handle); }
    /// The unit of a key; null unless it has a role that is on the scene.
    FightUnit::ActorPtr findUnit(std::string_view key) const;
    static Role::RoleBase* liveRole(const FightUnit::ActorPtr& unit);

    template <class T>
    T byStyle(const T& plain, const std::optional<T>& for44) const {
        return for44 && handle().style == Fight::Config::STYLE_4_4 ? *for44 : plain;
    }

    /// Ends the node, for a component to call.
    std::function<void()> finisher();
    void finishAfter(double time);
    /// A component that is released drops its callback. This ends a node that would otherwise wait for ever.
    void finishIfAbandoned(std::function<bool()> isAbandoned);

private:
    void reportEnd();

    const char* _name;
    std::weak_ptr<FightData::FightHandle> _handle;
    fw::Timer _endTimer;
    bool _executed = false;
    bool _hasFinal = false;
    bool _hasInterrupt = false;
};

/// A node that acts on the role of one unit, and ends at once when there is none.
class TargetNode : public NodeBase {
protected:
    TargetNode(const char* name, std::string target);

    virtual void runOn(Role::RoleBase& role) = 0;

    /// Null before the start and once the role has gone.
    Role::RoleBase* role() const { return liveRole(_unit); }

    const std::string _target;
    FightUnit::ActorPtr _unit;

private:
    void run() final;
};

/// A node that changes its target's role and ends at once, with nothing to undo.
NodePtr instantOn(const char* name, std::string target, std::function<void(FightUnit::Actor&, Role::RoleBase&)> change);
/// A node that does its work and ends at once, with nothing to undo.
NodePtr instant(const char* name, std::function<void(FightData::FightHandle&)> work);

}  // namespace gm::ActionNode
