// What each node does to real roles, and what it undoes.
#include "battle/scripts/scripts.h"
#include "battle/timeline/targets.h"
#include "framework/view.h"
#include "model/core/audio_manager.h"
#include "model/core/screen_registry.h"
#include "model/guide/guide_routes.h"
#include "scene/plugin/chat.h"
#include "scene/scene_manager.h"
#include "support/battle/timeline_test.h"
#include "ui/models/effect.h"

namespace gm::Script {
namespace {

using namespace Fight::Config;
using TimelineNodes = test::TimelineTest;

// The path also serves as the name of the image's node, so a test can look the banner up in the
// layer by it.
constexpr char BANNER[] = "res/ui/combine_skill_bg.png";

// The offset is measured from the target towards the attacker's side: with the target on the
// right, "t,170,0" ends at the target's x minus 170. Once the style is 4_4, the `to44` place is
// used instead of the main one, here 100 to the left and 80 up. The move home restores both the
// birth position and the facing.
TEST_F(TimelineNodes, AMoveGoesWhereItsFormationSaysAndTurnsAtHome) {
    const auto target = addTarget();
    EXPECT_NEAR(play(moveTo("f", "t,170,0", 0.3, {.to44 = "t,100,0"})), 0.3, 0.07);
    EXPECT_EQ(attacker->node().x(), target->node().x() - 170);
    handle->style = STYLE_4_4;
    play(arcUp("f", "t,170,0", 0.2, {.to44 = "t,100,80", .ghost = Ghost{0.05, 0.1}}));
    EXPECT_NEAR(attacker->node().position().distanceTo(target->node().position() + pf::Vec2(-100, 80)), 0, 0.01);
    play(moveHome("f", 0.1));
    EXPECT_EQ(attacker->node().position(), attacker->birthPos());
    EXPECT_EQ(attacker->model().faceDict(), RIGHT);
}

TEST_F(TimelineNodes, ASecondMoveEndsTheFirst) {
    // The second move starts at 0.2 s and takes 0.4 s, so the play ends near 0.6 s. If the first
    // were not ended by it, the spawn would wait nine seconds for its longest track.
    EXPECT_LT(play(spawn(moveTo("f", "f,900,0", 9), at(0.2, moveHome("f", 0.4)))), 0.8);
    EXPECT_EQ(attacker->node().position(), attacker->birthPos());
}

TEST_F(TimelineNodes, AnInterruptUndoesWhatFinishedNodesLeft) {
    const int order = attacker->node().zOrder();
    const auto children = layer().children().size();
    // Each node here leaves something changed after it has finished: draw order, scale, opacity,
    // model, an attached effect, overlays. The nine-second mask and caption keep the play running,
    // so that the interrupt meets finished nodes and running ones together.
    start(seq(zOrder("f", 9999), scaleTo("f", 2), fadeTo("f", -5), model("f", "820000"), stand("f"),
              effect("f", "30004_a"), image(BANNER, 99, {}), weather({.path = {"leaf.png"}}),
              spawn(shake("f", 0.2), mask({0, 0, 0}, 9), caption("很久以前", 9))));
    step(0.5);
    // An opacity target of -5 ends at 0, the lowest value.
    EXPECT_EQ(attacker->model().opacity(), 0);
    // The four are the image, the weather, the mask and the caption. The effect hangs on the role
    // and is looked for there.
    EXPECT_EQ(layer().children().size(), children + 4);
    EXPECT_NE(attacker->node().position(), attacker->birthPos());
    handle->interrupt();
    step();
    expectCleanAttack();
    EXPECT_NEAR(attacker->node().zOrder(), order, 5);  // taken from its height in mid-shake
    EXPECT_EQ(attacker->model().name(), "811600");
    EXPECT_TRUE(attacker->role()->plugEffects().empty());
    EXPECT_EQ(layer().children().size(), children);
}

TEST_F(TimelineNodes, DrawOrderGoesToListsAndTheirComplements) {
    addTargets(2);
    // The empty list stands for everyone, so all start at 5. The complement of f and t1 is t2,
    // which gets the attacker's order plus 10, that is 15. With two targets t7 names nobody and
    // counts as 0, so the attacker ends at 0 + 1.
    play(seq(zOrder({}, 5), zOrder(allExcept({"f", "t1"}), "f,10"), zOrder("f", "t7,1")));
    EXPECT_EQ(attacker->node().zOrder(), 1);
    EXPECT_EQ(targets[0]->node().zOrder(), 5);
    EXPECT_EQ(targets[1]->node().zOrder(), 15);
    play(resetZ("t2"));
    EXPECT_EQ(targets[1]->node().zOrder(), targets[1]->defaultZOrder());
}

// Without a loop count the node only starts the animation and ends at once. `actionOnce` waits for
// one loop, so half the rate must take twice the time.
TEST_F(TimelineNodes, AnActionIsWaitedForOnlyWhenItsLoopIsGiven) {
    EXPECT_LT(play(action("f", "attack1")), 0.05);
    const double normal = play(actionOnce("f", "attack1"));
    EXPECT_GT(normal, 0.2);
    EXPECT_NEAR(play(actionOnce("f", "attack1", {.rate = 0.5})), 2 * normal, 0.15);
}

TEST_F(TimelineNodes, EffectsAreMirroredOnTheRightAndGoByTheirOwnRule) {
    const auto& shown = addTarget()->role()->plugEffects();
    // The three effects end by different rules: the first has no end of its own, the second lasts
    // three seconds and the third one run of its animation. The checks at two and four seconds see
    // them go one at a time until the first is left.
    play(seq(effect("t", "30004_a", {.x = 40, .y = 7}), effect("t", "30005_a", {.duration = 3}),
             effectOnce("t", "10044_b")));
    // Dropping the tree destroys the nodes that started the effects, so a removal that reached
    // back into its node would fail here.
    handle->effectNode = nullptr;  // the removals must not need the tree
    ASSERT_EQ(shown.size(), 3U);
    // On a unit of the right side x changes its sign, 40 to -40, and the facing is turned. The
    // height of 7 stays as it is.
    EXPECT_EQ(shown[0]->position(), pf::Vec2(-40, 7));
    EXPECT_EQ(shown[0]->faceDict(), LEFT);
    step(2);
    EXPECT_EQ(shown.size(), 2U);
    step(2);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->effectId(), "30004_a");
}

TEST_F(TimelineNodes, OverlaysLastTheirTimeOrThePlays) {
    // With the default fades a mask given 0.4 s takes about one second, and it has removed itself
    // by the time the play ends.
    EXPECT_NEAR(play(mask({0, 0, 0, 180}, 0.4)), 1, 0.07);
    EXPECT_FALSE(layer().childByName("timeline_mask"));
    // The fades lie inside the given second: the fade-out of 0.3 s begins at 0.7 s. At 0.5 s the
    // mask is at its full 180, and at 0.85 s it is halfway out, near 90.
    start(mask({0, 0, 0, 180}, 1, {.fadeIn = 0.2, .fadeOut = 0.3}));
    step(0.5);
    EXPECT_NEAR(layer().childByName("timeline_mask")->opacity(), 180, 1);
    step(0.35);
    EXPECT_LT(layer().childByName("timeline_mask")->opacity(), 120);
    finish();

    const auto children = layer().children().size();
    // A second image of the same path replaces the first, and the constant opacity of 9 shows
    // which one is left. The rain is stopped by its name, and stopping snow that never began does
    // nothing. One extra child remains, and the end of the play removes it long before its 999
    // seconds are up.
    start(seq(image(BANNER, 999, {}), image(BANNER, 999, {.opacityFrom = 9, .opacityTo = 9}),
              weather({.path = {"leaf.png"}}, 1000, "rain"), stopWeather("rain"), stopWeather("snow"), delay(1)));
    step(0.5);
    EXPECT_EQ(layer().children().size(), children + 1);
    EXPECT_EQ(layer().childByName(BANNER)->opacity(), 9);
    finish();
    EXPECT_EQ(layer().children().size(), children);
}

TEST_F(TimelineNodes, AnActionLeavesItsAfterimagesWhereThePlayStands) {
    const auto showcase = pf::make();
    layer().addChild(showcase);
    // Afterimages must be added to the play's own parent, not to the battle layer, or they would
    // appear away from a role shown elsewhere.
    handle->parent = showcase;
    start(actionOnce("f", "attack1", {.ghost = Ghost{0.05, 0.3}}));
    step(0.2);
    EXPECT_FALSE(showcase->children().empty());
    finish();
}

TEST_F(TimelineNodes, OverlaysForAContainerThatHasGoneShowNowhere) {
    auto showcase = pf::make();
    handle->parent = showcase;
    // This drops the owner of the node while the handle still refers to it, which works only if
    // the handle does not keep its parent alive. The overlays must then neither fall back to the
    // battle layer nor hold up the play for their second.
    showcase = nullptr;
    const auto children = layer().children().size();
    start(spawn(image(BANNER, 1, {}), mask({0, 0, 0}, 1), caption("很久以前", 1), weather({.path = {"leaf.png"}})));
    step(0.1);
    EXPECT_EQ(layer().children().size(), children);
    EXPECT_FALSE(handle->isPlaying());
}

TEST_F(TimelineNodes, APlayHasRoomForThirteenSoundsAndNoneDuringAVoiceMessage) {
    // The switch belongs to a singleton that outlives the play, so it has to be put back to false
    // before the second half. A muted sound takes none of the places.
    auto& muted = gm::Common::AudioManager::getInstance().forceDisable;
    muted = true;
    play(sound("effect_buff"));
    EXPECT_EQ(handle->audioCount, 0);
    muted = false;
    // Twenty requests on one handle stop counting at 13, because the count belongs to the handle
    // and not to a single node.
    for (int played = 0; played < 20; ++played) play(sound("effect_buff"));
    EXPECT_EQ(handle->audioCount, 13);
}

TEST_F(TimelineNodes, OnlyTheCalculatingHitChangesHitPoints) {
    addTargets(2);
    // `showHurt` displays half of a damage of 100, the 50, and leaves the hit points alone. `hurt`
    // then takes the first target from 1000 to 900. The total is 200 since it sums both targets,
    // although only the first is named in a hit.
    start(seq(showHurt("t", 0.5), totalHurt(), delay(0.5), hurt("t", 0.5), totalHurt()));
    step(0.2);
    EXPECT_EQ(targets[0]->hp, 1000);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"50", "200"}));
    finish();
    EXPECT_EQ(targets[0]->hp, 900);
    EXPECT_EQ(targets[1]->hp, 1000);
    // The second `totalHurt` must not put up another banner beside the first.
    EXPECT_THAT(texts(), testing::Contains("200").Times(1));
    step(1.8);
    EXPECT_FALSE(showsText("200"));
}

// The result screen takes the banner away: fading under its dim panel, the total read through it.
TEST_F(TimelineNodes, ABannerOfTheTotalGoesWhenTakenAway) {
    addTargets(1);
    start(totalHurt());
    step(0.2);
    ASSERT_TRUE(showsText("100"));
    Script::clearTotalHurt();
    // No step lies between the call and this check, so the banner has to be gone at once and not
    // on the next tick.
    EXPECT_FALSE(showsText("100"));
    step(2);
    start(totalHurt());
    step(0.2);
    EXPECT_TRUE(showsText("100")) << "a later attack shows its own";
}

TEST_F(TimelineNodes, TheCameraMovesOnlyInABattleOrAStory) {
    const auto& background = SceneManager::getInstance().battleBgrManager;
    endBattle();
    // Outside a battle the camera node ends immediately and does not wait out its second.
    EXPECT_LT(play(camera("$,-300,0", 1)), 0.05);
    beginBattle();
    EXPECT_NEAR(play(camera("$,-300,0", 1)), 1, 0.07);
    // The centre is at 568 and the x of a left attacker's play is mirrored around it, so -300
    // becomes 568 + 300 = 868.
    EXPECT_EQ(background.getCenterX(), 868);
}

TEST_F(TimelineNodes, StoryFiguresAreNeverMirroredAndFightOnlyInAStory) {
    const auto npc = addUnit(SIDE_RIGHT, 1, 1);
    // A handle marked as a story is not enough for a fight: `startFight` also asks the world
    // whether a story is going on. The first play therefore starts none, and the second, after
    // `inStory` is set, starts one.
    handle->isWorldStory = true;
    handle->mapUnitList["npc_2"] = npc;
    // The key "elder" is used twice and the first role stays, so x remains 600 and is not moved to
    // 0. The effect keeps its x of 30, where a battle unit on the right would get -30.
    start(seq(tempRole("elder", "600,200", {.face = RIGHT, .nickname = "长老"}), tempRole("elder", "0,0"),
              effect("elder", "30004_a", {.x = 30}), talk("elder", "你好", {.interval = 2}), startFight(2), delay(1)));
    step(0.3);
    const auto* elder = FightPlugin::TargetParser::getTarget(*handle, "elder")->role();
    EXPECT_EQ(elder->x(), 600);
    EXPECT_EQ(elder->plugEffects()[0]->position().x, 30);
    EXPECT_EQ(elder->plugChat->msg(), "你好");
    finish();
    EXPECT_EQ(npc->fightsCalled, 0);
    world().inStory = true;
    play(startFight(2));
    EXPECT_EQ(npc->fightsCalled, 1);
}

// A minimal view for the plot screen. It does nothing but keep the arguments until it is closed.
class Dialogue : public fw::View {
public:
    explicit Dialogue(PlotArgs args) : View(std::string(BATTLE_NODE_PLOT_DIALOG.name)), _args(std::move(args)) {}

private:
    // Reporting from the finalizer means that closing the dialogue, by whatever route, is what
    // lets the waiting plot node go on.
    void finalize() override { _args.callback(); }

    PlotArgs _args;
};

TEST_F(TimelineNodes, APlotWaitsForItsDialogueAndAnInterruptClosesIt) {
    // The screen must be registered before the play starts, since a plot node that finds no view
    // for it reports a fault and moves on.
    screens().add<Dialogue>(BATTLE_NODE_PLOT_DIALOG);
    start(seq(plot(1), plot(2)));
    step(2);
    // Closing the first dialogue lets the second plot open the same screen. That is why it is open
    // again two seconds later and the play is still running, until the interrupt closes it without
    // a further step.
    BATTLE_NODE_PLOT_DIALOG.close();
    step(2);
    EXPECT_TRUE(handle->isPlaying());
    EXPECT_TRUE(BATTLE_NODE_PLOT_DIALOG.isOpen());
    handle->interrupt();
    EXPECT_FALSE(BATTLE_NODE_PLOT_DIALOG.isOpen());
}

}  // namespace
}  // namespace gm::Script
