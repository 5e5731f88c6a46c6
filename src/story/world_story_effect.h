// Every stage script by its name. The lists that fill it are in story/stages.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battle/timeline/node_ptr.h"
#include "framework/runtime.h"

namespace gm {

class WorldStoryEffect : public fw::Singleton<WorldStoryEffect> {
public:
    /// Builds a new tree at every call, and reads nothing of the game but `iAmBoy()`.
    using Build = std::function<ActionNode::NodePtr()>;

    struct Scene {
        int stageId;
        std::string storyType;
        std::optional<int> npcId;
        Build build;
    };
    using Scenes = std::map<std::string, Scene, std::less<>>;

    WorldStoryEffect();

    /// Such as "Story20106EnterWorld" or "Story20102AfterFight2".
    static std::string nameOf(int stageId, std::string_view storyType, std::optional<int> npcId = {});

    // `npcId` is the fight's position in the stage, from 1. A later script takes the place of an earlier one.
    void enterWorld(int stageId, Build build);
    void beforeFight(int stageId, int npcId, Build build);
    void afterFight(int stageId, int npcId, Build build);
    void exitWorld(int stageId, Build build);

    /// Null when there is none.
    const Build* find(int stageId, std::string_view storyType, std::optional<int> npcId = {}) const;
    const Scenes& scenes() const { return _scenes; }

private:
    void add(Scene scene);

    Scenes _scenes;
};

namespace Script {
/// Calls every chapter's list; defined in story/stages/stage_lists.cpp.
void addAllStages(WorldStoryEffect& stages);
}  // namespace Script

}  // namespace gm
