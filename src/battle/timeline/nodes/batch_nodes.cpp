// The nodes that act on a list of roles at once: their draw order, and the frame of their models.
#include <algorithm>

#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/script.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "ui/models/armature.h"

namespace gm::Script {
namespace {

using FightUnit::ActorPtr;
using Units = std::vector<ActorPtr>;

// Applies one change to a whole list of units in a single step and then ends. The base class works
// out the list from the handle, passes over units without a live role and calls the subclass's
// `actOn` for the others. The list is kept in `_targetList`, so that a later `undo` reaches the
// same units.
class NodeBatchtarget : public ActionNode::NodeBase {
protected:
    NodeBatchtarget(const char* name, Targets targets) : NodeBase(name), _targets(std::move(targets)) {}

    virtual void actOn(FightUnit::Actor& unit, Role::RoleBase& role) = 0;

    Units _targetList;

private:
    void run() final {
        // Built at run time, not with the tree, so temporary units made earlier in the play are
        // found.
        _targetList = listed();
        if (!_targets.include) _targetList = complementOf(_targetList);
        for (const ActorPtr& unit : _targetList) {
            if (Role::RoleBase* role = liveRole(unit)) actOn(*unit, *role);
        }
        finalize();
    }

    Units fighters() const {
        Units units = handle().beAttackUnitList;
        // `units` is a copy, so putting the attacker in front leaves the handle's own list as it
        // was.
        if (handle().fightUnit) units.insert(units.begin(), handle().fightUnit);
        return units;
    }

    Units listed() const {
        Units units;
        // No keys means everyone: the attacker, the attacked and the temporary units. With keys,
        // one that finds no unit is passed over.
        if (_targets.targetList.empty()) {
            units = fighters();
            for (const auto& [name, unit] : handle().tempUnitList) units.push_back(unit);
        }
        for (const Key& key : _targets.targetList) {
            if (ActorPtr unit = findUnit(key)) units.push_back(std::move(unit));
        }
        return units;
    }

    Units complementOf(const Units& excluded) const {
        // Starts from the fighters alone, so temporary units are never part of a complement. With
        // "f", "t1" and "t2" in the fight and "t1" excluded, "f" and "t2" remain; a unit listed
        // twice is removed in both places.
        Units units = fighters();
        for (const ActorPtr& unit : excluded) std::erase(units, unit);
        return units;
    }

    Targets _targets;
};

class NodeZorder : public NodeBatchtarget {
public:
    NodeZorder(Targets targets, Depth depth)
        : NodeBatchtarget("NodeZorder", std::move(targets)), _depth(std::move(depth)) {}

private:
    void actOn(FightUnit::Actor& unit, Role::RoleBase& role) override { role.ui()->setZOrder(orderFor(unit)); }

    int orderFor(const FightUnit::Actor& unit) const {
        // An absolute depth wins over a relative one, and with neither the unit goes back to its
        // default order.
        if (_depth.absolute) return *_depth.absolute;
        if (_depth.relative.empty()) return unit.defaultZOrder();
        const auto fields = fw::split(_depth.relative, ",");
        const ActorPtr reference = findUnit(fields.front());
        // The text is a key and an amount: "t,5" gives 305 when "t" stands at 300, and 5 when
        // there is no such unit.
        return (reference ? reference->role()->ui()->zOrder() : 0) + fw::toInt(fw::toNumber(fields.back()).value_or(0));
    }

    void undo() override {
        for (const ActorPtr& unit : _targetList) {
            // The base's order: without the column that a right-side battle unit adds.
            if (Role::RoleBase* role = liveRole(unit)) role->ui()->setZOrder(unit->Actor::defaultZOrder());
        }
    }

    Depth _depth;
};

class NodeFrame : public NodeBatchtarget {
public:
    using Operation = std::function<void(Plugin::Armature&)>;

    NodeFrame(Targets targets, Operation operation)
        : NodeBatchtarget("NodeFrame", std::move(targets)), _operation(std::move(operation)) {}

private:
    void actOn(FightUnit::Actor& /*unit*/, Role::RoleBase& role) override { _operation(*role.plugArmature); }

    Operation _operation;
};

}  // namespace

Node zOrder(Targets targets, Depth depth) {
    return std::make_shared<NodeZorder>(std::move(targets), std::move(depth));
}

Node resetZ(Targets targets) {
    // An empty depth has neither value set, which `orderFor` takes as the unit's default order.
    return zOrder(std::move(targets), {});
}

Node pauseModel(Targets targets) {
    return std::make_shared<NodeFrame>(std::move(targets), &Plugin::Armature::pause);
}

Node pauseAtFrame(Targets targets, int frameIndex) {
    return std::make_shared<NodeFrame>(std::move(targets),
                                       [frameIndex](Plugin::Armature& model) { model.gotoAndPause(frameIndex); });
}

Node resumeModel(Targets targets) {
    return std::make_shared<NodeFrame>(std::move(targets), &Plugin::Armature::resume);
}

Targets allExcept(Targets targets) {
    // Works on its own copy, so the caller's list keeps its meaning.
    targets.include = false;
    return targets;
}

}  // namespace gm::Script
