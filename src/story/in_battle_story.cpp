/*
 * Turns moments of the battle into script names, looks each up in the script book and plays the
 * page found over the units on the field. newWave() has to run before a scene can name its actors,
 * since each handle gets its cast from the map filled there. A handle stays in the list until its
 * end callback removes it, and lock() holds for that long. finalize() sets the stage's flag, and
 * play() refuses once it is set.
 */
#include "story/in_battle_story.h"

#include <fmt/format.h>

#include "battle/flow/fight_manager.h"
#include "battle/timeline/script_book.h"
#include "framework/cache_manager.h"
#include "story/world_story_manager.h"

namespace gm::FightPlugin {
namespace {

using namespace Fight::Config;

std::string keyOf(const FightUnit::FightUnitBase& unit) {
    return fmt::format("{}_{}_{}", unit.side() == SIDE_RIGHT ? "right" : "left", unit.slot()->row, unit.slot()->col);
}

std::string thisRound() {
    return "Round" + std::to_string(FightManager::getInstance().vo().curRound());
}

int currentStage() {
    return WorldStoryManager::getInstance().curDupId();
}

std::string playedFlag() {
    return "Story.dup." + std::to_string(currentStage());
}

}  // namespace

// A unit that takes the place of an earlier one replaces it under the same key; places left empty
// by the new wave keep their old entry.
void Story::newWave() {
    for (const int side : {SIDE_LEFT, SIDE_RIGHT}) {
        for (const auto& [row, columns] : FightManager::getInstance().getSideUnitList(side)) {
            for (const auto& [column, unit] : columns) _unitsByKey.insert_or_assign(keyOf(*unit), unit);
        }
    }
}

void Story::newRound() {
    play(thisRound());
}

void Story::unitUseSkill(FightUnit::FightUnitBase& unit) {
    play(thisRound() + "UseSkill_" + keyOf(unit));
}

void Story::unitBeAttack(FightUnit::FightUnitBase& unit) {
    play(thisRound() + "BeAttack_" + keyOf(unit));
}

bool Story::endBattle(bool myWin) {
    return play(myWin ? "OnMyWin" : "OnMyLose");
}

bool Story::play(const std::string& moment) {
    const std::string name = fmt::format("Story{}{}", FightManager::getInstance().vo().id, moment);
    const auto* page = Script::ScriptBook::getInstance().find(name);
    if (!page || fw::CacheManager::getInstance().getData(playedFlag())) return false;

    const auto handle = FightData::FightHandle::create();
    handle->mapUnitList = _unitsByKey;
    // The handle owns this callback, so a shared pointer to itself would keep it alive for ever.
    handle->endCb = makeHandle([this, played = std::weak_ptr(handle)] { std::erase(_handles, played.lock()); });
    handle->effectNode = page->entry(handle.get());
    _handles.push_back(handle);
    handle->play();
    return true;
}

void Story::finalize() {
    // The list is emptied first, so an end callback that erases from _handles does not disturb
    // this loop.
    for (const auto& handle : std::exchange(_handles, {})) handle->interrupt();
    fw::CacheManager::getInstance().setData(playedFlag(), "*");
}

Units Story::chooseTargets(const FightUnit::FightUnitBase& fighter, int round, const UnitGrid& friends,
                           const UnitGrid& enemies) {
    const auto& hooks = StoryTargetHooks::getInstance().byKey;
    // The unit at left row 1, column 3 in round 2 of stage 12 looks for
    // "StoryDup12Round2_lb_left_1_3"; without a hook the result is empty.
    const auto hook = hooks.find(fmt::format("StoryDup{}Round{}_lb_{}", currentStage(), round, keyOf(fighter)));
    return hook == hooks.end() ? Units() : hook->second(friends, enemies);
}

}  // namespace gm::FightPlugin
