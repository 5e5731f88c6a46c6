/*
 * Starts a tree of nodes and keeps its handle in the shared `running` list until the tree's finish
 * callback takes it out. `play` and `execute` both go through `start` and differ in whether that
 * callback also ends the play through `_onPlayEnd`.
 */
#include "battle/timeline/fight_handle.h"

#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/timelines.h"
#include "framework/timer/timer_manager.h"

namespace gm::FightData {

FightHandle::FightHandle() : createTime(fw::TimerManager::getInstance().curTime()) {}

FightHandle::~FightHandle() = default;

void FightHandle::play() {
    const auto self = shared_from_this();
    if (fightUnit) fightUnit->beginSkill(*this);
    start(true);
}

void FightHandle::execute() {
    start(false);
}

void FightHandle::start(bool handlesEnd) {
    if (!effectNode) throw fw::Error("FightHandle: there is no tree to play");
    const auto self = shared_from_this();
    // Listed before the tree runs, so that the entry is there when the finish callback erases it.
    ActionNode::Timelines::getInstance().running.push_back(self);
    // A strong capture would close a cycle from handle to tree to callback and back, and the
    // handle would never be freed.
    effectNode->finishCb = [weak = weak_from_this(), handlesEnd] {
        const auto handle = weak.lock();
        std::erase(ActionNode::Timelines::getInstance().running, handle);
        if (handle && handlesEnd) handle->_onPlayEnd();
    };
    effectNode->execute(self);
}

void FightHandle::interrupt() {
    if (!effectNode) return;
    const auto self = shared_from_this();
    effectNode->interrupt();
    _onPlayEnd();
}

bool FightHandle::isPlaying() const {
    return effectNode && !effectNode->hasFinal();
}

FightVo::FightCaculateVo* FightHandle::resultOf(const Actor* unit) const {
    const auto found = caculateList.find(unit);
    return found == caculateList.end() ? nullptr : found->second.get();
}

void FightHandle::_onPlayEnd() {
    for (const auto& [name, unit] : tempUnitList) unit->finalize();
    // The call goes to a copy, so the callback may replace or clear `endCb` while it runs.
    if (const auto callback = endCb) callback();
}

}  // namespace gm::FightData
