/*
 * Answers questions about the scene and the battle, holds work back until a story or battle is
 * over, and hands requests to the functions stored in `actions`. Callbacks added by `onStoryEnd`
 * wait in a list that `endStory` empties and runs.
 */
#include "model/core/world_status.h"

#include <string>
#include <utility>

#include "framework/game/state.h"
#include "model/core/util.h"

namespace gm {
namespace {

// With an empty `action` the request is dropped after the report, and an `onArrival` passed along
// is never called.
template <class Action, class... Args>
void perform(const char* name, const Action& action, Args... arguments) {
    if (action)
        action(std::move(arguments)...);
    else
        pf::report(std::string("WorldStatus: nobody serves ") + name);
}

}  // namespace

bool WorldStatus::checkIsMainTown() const {
    return mapId() >= 710001 && mapId() <= 710003;
}

bool WorldStatus::isBattleShown() const {
    const fw::State* state = Util::getCurrentState();
    return state && state->battleState();
}

void WorldStatus::onStoryEnd(StoryEndCallback callback) {
    _storyEndCbList.push_back(std::move(callback));
}

void WorldStatus::endStory(bool initiative) {
    // Emptied before the first callback runs, so a callback that calls `onStoryEnd` does not
    // change the list being walked.
    const std::vector<StoryEndCallback> callbacks = std::exchange(_storyEndCbList, {});
    heroRoadId.reset();
    // Cleared before the callbacks, so that one calling `runWhenIdle` is not queued behind the
    // story that has just ended.
    inStory = false;
    for (const StoryEndCallback& callback : callbacks) pf::guarded("story end", [&] { callback(initiative); });
}

void WorldStatus::runWhenIdle(std::function<void()> work) {
    // The story is asked first, and the choice is made once: work queued here runs at the story's
    // end even if a battle shows by then. In the battle branch the state cannot be null, since
    // `isBattleShown` has just checked it.
    if (inStory)
        onStoryEnd([work = std::move(work)](bool) { work(); });
    else if (isBattleShown())
        Util::getCurrentState()->pushToFightCBList(std::move(work));
    else
        work();
}

void WorldStatus::findPathToNpc(int npcId, std::function<void()> onArrival) const {
    perform("findPathToNpc", actions.findPathToNpc, npcId, std::move(onArrival));
}

void WorldStatus::enterWorld(int stageId) const {
    perform("enterWorld", actions.enterWorld, stageId);
}

void WorldStatus::enterHeroRoad(int combatId, int stageId) const {
    perform("enterHeroRoad", actions.enterHeroRoad, combatId, stageId);
}

void WorldStatus::exitHeroRoad(bool initiative) const {
    perform("exitHeroRoad", actions.exitHeroRoad, initiative);
}

WorldStatus& worldStatus() {
    return fw::Runtime::current().get<WorldStatus>();
}

}  // namespace gm
