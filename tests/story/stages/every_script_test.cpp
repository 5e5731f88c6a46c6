// Plays every stage script to its end, and again skipped half-way. A missing file is a report, which fails the test.
//
//     ./check story/stages '*Story203*'
#include <cmath>

#include "battle/timeline/node_ptr.h"
#include "model/core/character_vo.h"
#include "model/guide/guide_routes.h"
#include "platform/skeleton/skeleton.h"
#include "scene/role/map_player.h"
#include "support/story/story_test.h"
#include "ui/models/armature.h"

namespace {

using namespace gm;

// The names are copied out because the catalogue here is a local object that is gone once the
// function returns.
std::vector<std::string> scriptNames() {
    const WorldStoryEffect stages;
    std::vector<std::string> names;
    for (const auto& [name, scene] : stages.scenes()) names.push_back(name);
    return names;
}

class EveryScript : public test::StoryTest, public testing::WithParamInterface<std::string> {
protected:
    const WorldStoryEffect::Scene& script() { return WorldStoryEffect::getInstance().scenes().at(GetParam()); }
    std::size_t thingsOnStage() { return scene().storyRoleManager.layer()->children().size(); }
    const pf::Skeleton& playersBody() { return *walker().plugArmature->armature(); }

    // Leaves the player's sex set to the one asked for, so a caller that compares both must set it
    // again before playing.
    std::vector<std::string> effectsFor(int sex) {
        player().sex = sex;
        return ActionNode::resourcesOf(script().build()).effect;
    }

    // Can run several times in one test: it leaves the world before entering it again, stops
    // whatever story the entry began, and only then takes the baselines that the end is compared
    // with.
    void start() {
        story().exitWorld();
        story().enterWorld(script().stageId);
        story().cancleFindPath();
        playback().stopStory();
        // The fights before the scene's own have been won.
        for (int fight = 1; fight < script().npcId.value_or(1); ++fight) units().removeUnit(*units().nextNpc());
        step(0.1);
        // Counted after the earlier fights' units are removed and a step has run, so that only
        // what the scene itself leaves behind shows as a difference.
        _thingsBefore = thingsOnStage();
        _scaleBefore = playersBody().scale();
        _ends = 0;
        playback().playStory(
            script().storyType, [this](std::string_view) { ++_ends; }, script().npcId);
        ASSERT_TRUE(playback().lock());
    }

    // Serves both the played and the skipped run, so the callback must come exactly once either
    // way.
    void expectCleanEnd() {
        step(0.5);
        EXPECT_EQ(_ends, 1);
        EXPECT_FALSE(BATTLE_NODE_PLOT_DIALOG.isOpen());
        EXPECT_FALSE(showsText("跳过剧情"));
        EXPECT_TRUE(walker().visible());
        EXPECT_EQ(thingsOnStage(), _thingsBefore);
        EXPECT_EQ(playersBody().opacity(), 255);
    }

    /// A skip gives back the size that the scene's started nodes changed.
    void expectPlayerAsBefore() { EXPECT_DOUBLE_EQ(std::abs(playersBody().scale()), std::abs(_scaleBefore)); }

private:
    std::size_t _thingsBefore = 0;
    double _scaleBefore = 1;
    int _ends = 0;
};

TEST_P(EveryScript, EndsCleanlyPlayedOrSkipped) {
    const auto conf = WorldStoryVo::SceneConf::find(script().stageId);
    ASSERT_TRUE(conf) << "the stage has no scene";
    // A scene without a fight number counts as 1, so its stage still needs one entry; a scene for
    // fight 3 needs three, and `start` removes the first two.
    ASSERT_LE(script().npcId.value_or(1), std::ssize(conf->npcList)) << "the stage has no such fight";

    double seconds = 0;
    // One run is enough when both sexes load the same effects. The list is built once, before the
    // first pass.
    for (const int sex : effectsFor(1) == effectsFor(2) ? std::vector{1} : std::vector{1, 2}) {
        player().sex = sex;
        start();
        seconds = playToEnd();
        expectCleanEnd();
    }

    // The skipped run keeps the sex of the last full run, whose length it halves: a scene of 12
    // seconds is cut at 6.
    start();
    step(seconds / 2);
    playback().stopStory();
    expectCleanEnd();
    expectPlayerAsBefore();
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryScript, testing::ValuesIn(scriptNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
