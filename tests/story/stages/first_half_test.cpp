// The beats of the first half's scenes: every line is told, in order, and the player is left where the walk goes on.
#include <numeric>

#include "scene/role/map_player.h"
#include "support/story/story_test.h"

namespace {

using namespace gm;

// The plots are a first id and a count, so a row can only describe consecutive ids: 2010302 with 4
// means 2010302 to 2010305.
struct Beats {
    std::string script;
    int firstPlot;
    int plots;
    pf::Vec2 playerEndsAt;
};

class FirstHalf : public test::StoryTest, public testing::WithParamInterface<Beats> {};

// Stops the story that entering may have begun and clears the record before playing, so that only
// the plots of the scene under test are compared.
TEST_P(FirstHalf, TellsItsPlotsInOrderAndLeavesThePlayerInPlace) {
    const auto& script = WorldStoryEffect::getInstance().scenes().at(GetParam().script);
    story().enterWorld(script.stageId);
    story().cancleFindPath();
    playback().stopStory();
    step(0.1);
    plotsShown.clear();

    playback().playStory(script.storyType, {}, script.npcId);
    playToEnd();

    // Parentheses make this a vector of that many elements, which iota then numbers upwards from
    // the first plot. Comparing whole vectors makes a missing, repeated, extra or misplaced plot
    // fail.
    std::vector<int> plots(GetParam().plots);
    std::iota(plots.begin(), plots.end(), GetParam().firstPlot);
    EXPECT_EQ(plotsShown, plots);
    // The walk may end up to one unit off on either axis.
    EXPECT_NEAR(walker().x(), GetParam().playerEndsAt.x, 1);
    EXPECT_NEAR(walker().y(), GetParam().playerEndsAt.y, 1);
}

// The script's name becomes the test's name, so each script can have one row only, and its name
// may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stages, FirstHalf,
                         testing::Values(Beats{"Story20103AfterFight1", 2010302, 4, {800, 200}},
                                         Beats{"Story20107AfterFight1", 2000703, 3, {600, 200}},
                                         Beats{"Story20302EnterWorld", 2030201, 1, {400, 200}},
                                         Beats{"Story20305ExitWorld", 2030502, 2, {1800, 200}},
                                         Beats{"Story20308ExitWorld", 2030801, 1, {1675, 200}},
                                         Beats{"Story20407EnterWorld", 2040701, 4, {200, 200}},
                                         Beats{"Story20410AfterFight1", 2041002, 5, {1200, 300}},
                                         Beats{"Story20507ExitWorld", 2050703, 2, {2320, 200}},
                                         Beats{"Story20604EnterWorld", 2060401, 4, {400, 200}},
                                         Beats{"Story20605EnterWorld", 2060501, 2, {200, 200}}),
                         [](const auto& test) { return test.param.script; });

}  // namespace
