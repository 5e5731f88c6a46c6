// The fixture of the world story: a player in town, with no screens but a dialogue that reads itself.
#pragma once

#include "story/playback.h"
#include "story/unit_list.h"
#include "story/world_story_manager.h"
#include "support/scene/scene_test.h"

namespace test {

/// A plot stays open for a moment, and fails the test when it has no lines or a speaker has no drawing.
class StoryTest : public SceneTest {
public:
    explicit StoryTest(const RuntimeOptions& options = {});

    gm::WorldStoryManager& manager() { return gm::WorldStoryManager::getInstance(); }
    gm::WorldStoryPlugin::Story& playback() { return *manager().plugStory(); }
    gm::WorldStoryPlugin::UnitList& units() { return *manager().plugUnitList(); }
    gm::Role::RolePlayer& walker() { return *scene().storyRoleManager.player(); }

    /// Answers the seconds that the scene took; fails when it does not end.
    double playToEnd();

    std::vector<int> plotsShown;
};

}  // namespace test
