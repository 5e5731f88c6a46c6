// One playing of a timeline: it binds a tree of nodes to the units it acts on and to the results it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/fight_config.h"
#include "battle/timeline/actor.h"
#include "battle/timeline/node_ptr.h"

namespace pf {
class Node;
}

namespace gm::FightVo {
struct FightCaculateVo;
class FightUnitSkillVo;
}  // namespace gm::FightVo

namespace gm::FightData {

/// Made by `create()`, filled, given a tree and played once. While its tree runs it keeps itself alive.
class FightHandle : public std::enable_shared_from_this<FightHandle> {
public:
    using Actor = FightUnit::Actor;
    using ActorPtr = FightUnit::ActorPtr;
    using NamedUnits = std::map<std::string, ActorPtr, std::less<>>;

    static std::shared_ptr<FightHandle> create() { return std::make_shared<FightHandle>(); }
    FightHandle();
    ~FightHandle();

    /// Plays `effectNode` as a skill use or a scene: the attacker begins its skill, and the tree's end frees the
    /// temporary units and calls `endCb`.
    void play();
    /// Only runs `effectNode`, as a buff visual or a showcase does: temporary units stay until `interrupt`.
    void execute();
    /// Has every node undo its work, then ends at once. A played tree that still ran calls `endCb` again a tick later.
    void interrupt();
    /// There is a tree, and it has not ended.
    bool isPlaying() const;

    /// Null when the unit has none.
    FightVo::FightCaculateVo* resultOf(const Actor* unit) const;

    /// Key "f". A unit that holds its handle must let go of it when it is finalized.
    ActorPtr fightUnit;
    /// Keys "t" and "t1" to "t9"; a unit may stand here twice.
    std::vector<ActorPtr> beAttackUnitList;
    NamedUnits tempUnitList;
    /// Units lent by the creator: "U1" and "U2" of a combined skill, or a story's cast.
    NamedUnits mapUnitList;
    std::map<const Actor*, std::shared_ptr<FightVo::FightCaculateVo>> caculateList;
    std::shared_ptr<FightVo::FightUnitSkillVo> skillVo;

    ActionNode::NodePtr effectNode;
    std::function<void()> endCb;
    /// Where the nodes put what they make; without it, the battle's role layer.
    std::weak_ptr<pf::Node> parent;
    Fight::Config::Style style = Fight::Config::STYLE_3_3;
    bool isWorldStory = false;
    std::string storyType;
    /// Whole seconds of the wall clock.
    std::int64_t createTime;
    int audioCount = 0;

private:
    void start(bool handlesEnd);
    void _onPlayEnd();
};

using FightHandlePtr = std::shared_ptr<FightHandle>;

}  // namespace gm::FightData
