// The fixture of the world story: a player in town, with no screens but a dialogue that reads itself.
#pragma once

#include "story/playback.h"
#include "story/unit_list.h"
#include "story/world_story_manager.h"
#include "support/battle/battle_test.h"

namespace test {

/// A plot stays open for a moment, and fails the test when it has no lines or a speaker has no drawing.
class StoryTest : public BattleTest {
public:
    explicit StoryTest(const RuntimeOptions& options = {}) : StoryTest(options, true) {}
    /// Without `readsPlots`, a scene's plots open as their route has them, such as the real dialog.
    StoryTest(const RuntimeOptions& options, bool readsPlots);

    gm::WorldStoryManager& story() { return gm::WorldStoryManager::getInstance(); }
    gm::WorldStoryPlugin::Story& playback() { return *story().plugStory(); }
    gm::WorldStoryPlugin::UnitList& units() { return *story().plugUnitList(); }
    gm::Role::RolePlayer& walker() { return *scene().storyRoleManager.player(); }

    /// Plays the scene of that name from the start of its stage, as the stage's walk would.
    void startScene(const std::string& name);
    /// Answers the seconds that the scene took; fails when it does not end.
    double playToEnd();

    std::vector<int> plotsShown;
};

}  // namespace test
