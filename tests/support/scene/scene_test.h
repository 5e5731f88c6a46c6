// The fixture of the scene and of what plays on it: a signed-in player, and the main state's share of the work.
#pragma once

#include "framework/events/event_listener.h"
#include "scene/scene_manager.h"
#include "support/model/model_test.h"

namespace p11 {
class sc_11002;
}

namespace test {

/// Drives the scene of the current state as the main state does: it updates it every frame and answers MOVE_TO_POS.
class SceneDriver {
public:
    SceneDriver();

    /// Lets that many other players, with the ids 1_1 on, come to places spread evenly from `left` to `right`.
    /// They appear 0.03 seconds apart, a few a frame at most.
    static void addCrowd(int count, int left, int right);
    /// The list that `addCrowd` hands to the map's roles.
    static p11::sc_11002 crowd(int count, int left, int right);

private:
    fw::EventListener _listener;
};

/// The loading screen's route opens an empty view, which entering a map here closes again.
class SceneTest : public ModelTest {
public:
    static constexpr int TOWN = 710001;
    static constexpr int BATTLE_MAP = 815001;
    static constexpr int STORY_MAP = 900009;

    explicit SceneTest(const RuntimeOptions& options = {}) : ModelTest(options) {}

    gm::SceneManager& scene() { return gm::SceneManager::getInstance(); }
    /// The map's roles, and the own player among them.
    gm::Role::RoleManager& roles() { return scene().roleManager; }
    gm::Role::RolePlayer& me() { return *roles().player(); }

    /// No time passes: pictures take two seconds to arrive, and NPCs up to four.
    void enterMap(int mapId = TOWN, double x = 500);
    void enterBattle(int mapId = BATTLE_MAP);
    void enterStory(int mapId = STORY_MAP, double x = 200);
    /// As a tap on the ground at that map point.
    void clickGround(double x, double y = 100);

private:
    SceneDriver _driver;
};

}  // namespace test
