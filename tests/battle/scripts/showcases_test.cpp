// The heroes' showcases.
#include "battle/scripts/scripts.h"
#include "battle/timeline/effect_scripts.h"
#include "support/battle/timeline_test.h"
#include "ui/models/armature.h"
#include "ui/models/effect.h"

namespace gm::Script {
namespace {

class Showcases : public test::TimelineTest {
protected:
    void begin(const std::string& modelId) {
        newPlay(Fight::Config::SIDE_LEFT, modelId);
        start(getHeroEffectNode(modelId, handle.get()));
    }
};

// A missing effect, model, action or sound is reported, which fails the test.
TEST_F(Showcases, EachEndsWithItsHeroStandingInView) {
    int played = 0;
    for (const auto& [name, page] : ScriptBook::getInstance().pages()) {
        if (!name.starts_with("hero")) continue;
        SCOPED_TRACE(name);
        begin(name.substr(4));
        finish(6);
        EXPECT_EQ(attacker->model().actionName(), "stand");
        EXPECT_EQ(attacker->model().opacity(), 255);
        ++played;
    }
    EXPECT_EQ(played, 51);
}

// A cry that comes before the hero takes the stage, or before its attack where it stays in place, is heard at once; a
// hero that attacks as it takes the stage does so at once; the others attack a step later.
TEST_F(Showcases, TheFirstStepsComeInTheirOrder) {
    struct Case {
        const char* modelId;
        int soundsAtOnce;
        bool attacksAtOnce;
    };
    const Case cases[] = {
        {"600600", 0, false}, {"800200", 1, false}, {"800900", 1, false}, {"801800", 1, false}, {"900000", 1, false},
        {"900200", 1, false}, {"801000", 1, false}, {"840000", 1, false}, {"800400", 1, true},  {"840100", 1, true},
        {"821700", 1, false}, {"900300", 1, false}, {"900500", 1, false},
    };
    for (const auto& [modelId, soundsAtOnce, attacksAtOnce] : cases) {
        SCOPED_TRACE(modelId);
        begin(modelId);
        EXPECT_EQ(handle->audioCount, soundsAtOnce);
        EXPECT_EQ(attacker->model().actionName().starts_with("attack"), attacksAtOnce);
        finish(6);
    }
}

TEST_F(Showcases, AVoiceLineIsHeardOnlyTheFirstTime) {
    for (const int expectedSounds : {2, 1}) {
        begin("800000");
        finish();
        EXPECT_EQ(handle->audioCount, expectedSounds);
    }
}

TEST_F(Showcases, TheGunnersTwoMuzzleFlashesPlayTogetherInFrontOnOneAnchor) {
    begin("800100");
    std::vector<int> depths;
    for (int frame = 0; frame < 60 && depths.empty(); ++frame) {
        step();
        if (const auto anchor = handle->tempUnitList.find("e0"); anchor != handle->tempUnitList.end()) {
            for (const auto& shown : anchor->second->role()->plugEffects()) {
                if (shown->effectId() == "10004_b") depths.push_back(shown->ui()->zOrder());
            }
        }
    }
    EXPECT_THAT(depths, testing::ElementsAre(101, 101));
}

TEST_F(Showcases, ReturningClonesGiveBackMoreOpacityEachTime) {
    for (const int afterFirstClone : {51, 153, 255}) {
        begin("820100");
        step(1);
        for (int frame = 0; frame < 90 && attacker->model().opacity() == 0; ++frame) step();
        EXPECT_EQ(attacker->model().opacity(), afterFirstClone);
    }
}

}  // namespace
}  // namespace gm::Script
