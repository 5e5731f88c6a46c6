/*
 * Drives models, effects, a panel's model and the skeleton loader through simulated time, checking
 * which skeleton plays and when callbacks run. The fixture puts each model's node on the current
 * state's Game layer, and step lets the animations advance. Callbacks made by counter() share one
 * tally, ends, so most checks read a running total, and a callback that came twice or not at all
 * would upset the later numbers too.
 */
#include "framework/game/state.h"
#include "platform/skeleton/skeleton.h"
#include "support/model/model_test.h"
#include "ui/models/armature_loader.h"
#include "ui/models/armature_ui.h"
#include "ui/models/effect.h"
#include "ui/models/model_parts.h"

namespace {

using gm::Common::ArmatureUI;
using gm::Plugin::Armature;
using gm::Plugin::Effect;

struct ArmatureTest : test::PlayerTest {
    static pf::Node& layer() { return *fw::currentState().getLayer(fw::Layer::Game); }
    // The layer gets the node from ui(), while the test keeps the Armature as its handle. The id
    // set here is what the skeleton names are built from: "811600" plays "811600_b" or "811600_a",
    // depending on the action.
    static gm::Plugin::ArmaturePtr model(const std::string& id) {
        auto made = Armature::create();
        made->setName(id);
        layer().addChild(made->ui());
        return made;
    }
    // The callback captures the fixture itself, so it must not run after the test has ended.
    std::function<void()> counter() {
        return [this] { ++ends; };
    }

    int ends = 0;
};

TEST(ModelPartsTest, ActionsFindTheirPart) {
    // The key depends on the id as well as the action: "mine" gives "_mine" for 811600 and 600600
    // but "_b" for 800000, and "stand" gives "_a" for 811608.
    const std::array<std::string, 3> cases[] = {{"811600", "move", "_b"},    {"811707", "attack3_6", "_a"},
                                                {"811600", "mine", "_mine"}, {"600600", "stand", "_a"},
                                                {"600600", "mine", "_mine"}, {"800000", "mine", "_b"},
                                                {"811608", "stand", "_a"}};
    for (const auto& [id, action, key] : cases) {
        EXPECT_EQ(gm::Plugin::actionPathKey(gm::Plugin::loadStyleOf(id), action), key) << id << ' ' << action;
    }
}

TEST_F(ArmatureTest, TheLookSurvivesAPartSwitchAndPooledPartsComeBackClean) {
    const auto hero = model("811600");
    // The offset adds to the scale and the facing gives the sign: 1.2 + 0.1 = 1.3, mirrored to
    // -1.3 by the -1. The later 0 does not turn the model back.
    hero->oftScale = 0.1;
    hero->setFaceDict(-1);
    hero->setFaceDict(0);
    hero->scaleTo(1.2);
    hero->playAction("stand");
    const auto walking = hero->armature();
    walking->setColor(pf::colors::Red);

    // The attack swaps the part for another skeleton, so the red set on the walking part has to be
    // carried over to the new one.
    hero->playAction("attack1");
    EXPECT_EQ(hero->armature()->skeletonName(), "811600_a");
    EXPECT_DOUBLE_EQ(hero->armature()->scaleX(), -1.3);
    EXPECT_EQ(hero->armature()->color(), pf::colors::Red);

    const auto other = model("811600");
    other->playAction("move");
    // The part that the hero gave up is handed to the second model, the very same object, so its
    // red and its mirrored scale must have been reset.
    EXPECT_EQ(other->armature(), walking);
    EXPECT_EQ(walking->color(), pf::colors::White);
    EXPECT_EQ(walking->scaleX(), 1);
}

TEST_F(ArmatureTest, ThePartLoadedFollowsTheActionAndTheModel) {
    const auto hero = model("811600");
    const std::pair<std::string, std::string> steps[] = {{"stand", "811600_b"},
                                                         {"move", "811600_b"},
                                                         {"attack1", "811600_a"},
                                                         {"idle", "811600_idle"},
                                                         {"move", "811600_b"}};
    for (const auto& [action, part] : steps) {
        hero->playAction(action);
        EXPECT_EQ(hero->armature()->skeletonName(), part) << action;
    }
    // The action stays "move" and only the id changes, so a part kept because its key still
    // matches would show the old model.
    hero->setName("811601");
    hero->playAction("move");
    EXPECT_EQ(hero->armature()->skeletonName(), "811601_b");
}

TEST_F(ArmatureTest, AnEndCallbackRunsExactlyOnce) {
    const auto hero = model("800000");
    hero->playAction("attack1", Armature::PLAY_ONCE, counter());
    step(3);
    EXPECT_EQ(ends, 1) << "completed";

    hero->playAction("attack1", Armature::PLAY_ONCE, counter());
    // Starting the loop cuts the attack short, and the attack's callback runs at that moment. The
    // loop's own callback is still waiting, so the total is 2, not 3.
    hero->playAction("stand", Armature::LOOP_FOREVER, counter());
    EXPECT_EQ(ends, 2) << "replaced";

    // A locked model refuses the action but still calls back at once, so the caller is not left
    // waiting; "stand" plays on with its callback untouched.
    hero->lock = true;
    hero->playAction("suffer", Armature::PLAY_ONCE, counter());
    EXPECT_EQ(ends, 3) << "refused";
    EXPECT_EQ(hero->actionName(), "stand");

    step(3);
    // The first call ends the model and reports true, and a repeat finds nothing to do. The total
    // stays at 3 because the loop's callback is discarded, not run.
    EXPECT_TRUE(hero->finalize());
    EXPECT_FALSE(hero->finalize());
    step(1);
    EXPECT_EQ(ends, 3) << "a loop never ends, and finalize drops its callback";
}

TEST_F(ArmatureTest, AnActionNotRestartedKeepsTheNewCallbackForItsEnd) {
    const auto hero = model("800000");
    hero->playAction("attack1", Armature::PLAY_ONCE, counter());
    // The last argument asks for no restart: the running attack goes on, its old callback runs now
    // and the new one takes its place.
    hero->playAction("attack1", Armature::PLAY_ONCE, counter(), 1, false);
    EXPECT_EQ(ends, 1) << "the first callback gives way at once";
    step(3);
    EXPECT_EQ(ends, 2) << "the second comes when the attack ends";

    // With the attack over and no restart allowed, no later end would come to trigger the
    // callback, so it runs straight away.
    hero->playAction("attack1", Armature::PLAY_ONCE, counter(), 1, false);
    EXPECT_EQ(ends, 3) << "an action that has ended calls back at once";
}

TEST_F(ArmatureTest, WhatCannotBeLoadedEndsAtOnce) {
    // No step follows these three plays, so each callback must run within its own call, for an
    // empty id as well as an unknown one.
    model("")->playAction("stand", Armature::PLAY_ONCE, counter());
    model("404")->playAction("stand", Armature::PLAY_ONCE, counter());
    Effect::addTo(layer(), "404")->playOnce(counter());
    EXPECT_EQ(ends, 3);
    expectReport("404");
}

TEST_F(ArmatureTest, AnEffectNeedsNoOwnerAndADurationEndsItEarly) {
    // The returned pointer is dropped at once, so the effect has to live on without it until it
    // ends and leaves the layer.
    Effect::addTo(layer(), "50080")->playOnce(counter());
    step(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(layer().children().empty());

    const auto glow = Effect::addTo(layer(), "50063");
    // The 0.7 is a time limit on the callback, not on the loop: nothing has come after 0.6, the
    // callback has after 0.9, and the glow still plays.
    glow->play(Effect::LOOP_FOREVER, counter(), 1, 0.7);
    step(0.6);
    EXPECT_EQ(ends, 1);
    step(0.3);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(glow->armature()->isPlaying());
}

TEST_F(ArmatureTest, WritingAnEffectIdAgainLoadsItAfresh) {
    const auto glow = Effect::addTo(layer(), "50063");
    glow->play(Effect::LOOP_FOREVER);
    step(0.2);
    // Even an unchanged id replaces the armature, so the loop that was running is gone and the new
    // one waits for a play call.
    glow->setEffectId("50063");
    ASSERT_TRUE(glow->armature());
    EXPECT_FALSE(glow->armature()->isPlaying());
    EXPECT_EQ(glow->effectId(), "50063");
}

TEST_F(ArmatureTest, APanelsModelAttacksNowAndThenUntilTold) {
    const auto widget = ArmatureUI::addTo(layer(), {.onAttack = counter()});
    widget->loadFromId();
    EXPECT_EQ(widget->plugArmature().name(), "811600");
    step(4.9);
    EXPECT_EQ(ends, 0);
    // Only a minimum is checked over the 30.9 seconds, which leaves the exact moments of the
    // attacks open.
    step(26);
    EXPECT_GE(ends, 2);

    addHero(7, 601002);
    widget->loadFromId({0, 7});
    // An interval of 0 turns the attacks off; the tally is cleared so that 30 quiet seconds must
    // leave it at 0.
    widget->setPlayAttackItvl(0);
    ends = 0;
    step(30);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(widget->getArmature()->skeletonName(), "800100_a");

    // No hero 8 was added, so the widget ends up without an armature, and playAttack must cope
    // with that.
    widget->loadFromId({0, 8});
    widget->playAttack();
    EXPECT_FALSE(widget->getArmature());
}

TEST_F(ArmatureTest, TheLoaderAnswersInOrder) {
    auto& loader = gm::Common::ArmatureLoader::getInstance();
    std::string order;
    loader.load("fx/50080/50080.ExportJson", [&] { order += "A"; });
    // The same path is asked for twice before it has loaded; both callbacks must run, in the order
    // of the requests and ahead of the second file's.
    loader.load("fx/50080/50080.ExportJson", [&] { order += "a"; });
    loader.load("fx/50063/50063.ExportJson", [&] { order += "B"; });
    step(0.2);
    EXPECT_EQ(order, "AaB");
    // The callbacks write to a local string while the loader is a shared instance, so none may be
    // left waiting when the test returns.
    EXPECT_FALSE(loader.isWorking());
}

}  // namespace
