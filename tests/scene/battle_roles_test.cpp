/*
 * Checks a fighter on the battle field through its plugins: how it moves, tilts, fades, speaks,
 * leaves copies behind and shows damage. The fixture enters a battle and makes one fighter at
 * (300, 200). A test then calls a plugin, advances the scene with step, and reads either the nodes
 * on the field or the words its callbacks left in a shared list. Many checks depend on how much
 * time has been stepped since a call, so a step added or moved changes what later lines see.
 */
#include "scene/role/battle_roles.h"

#include "platform/nodes/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/digit_label.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/chat.h"
#include "scene/plugin/ghost.h"
#include "scene/plugin/move.h"
#include "scene/plugin/nick_name.h"
#include "scene/plugin/popup.h"
#include "scene/plugin/rotation.h"
#include "support/scene/scene_test.h"
#include "ui/models/effect.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char MODEL[] = "811600";

// The battle is entered before the fighter is made, because the fighter puts itself on that
// battle's layer. It is held by a shared pointer so that a test can destroy it in the middle of a
// move.
struct BattleRoles : test::SceneTest {
    BattleRoles() {
        enterBattle();
        role = std::make_shared<Role::RoleFightDemo>(MODEL, pf::Vec2(300, 200));
    }

    // This and model() go through the role, so neither may be called once a test has reset it.
    Plugin::Move& move() { return *role->plugMove; }
    Plugin::Armature& model() { return *role->plugArmature; }
    const std::vector<pf::NodePtr>& onField() { return scene().battleRoleManager.layer()->children(); }
    // The callback keeps its own copy of the word and appends it when run, so calls records the
    // order of callbacks as well as their number.
    auto note(std::string word) {
        return [this, word] { calls.push_back(word); };
    }

    std::shared_ptr<Role::RoleFightDemo> role;
    std::vector<std::string> calls;
};

// The first move ends where the fighter already stands, so it calls back without walking. The
// second covers 100 points at speed 100, which takes 1 second and is over within the 1.1 stepped.
TEST_F(BattleRoles, AMoveTurnsAndAnimatesTheModelAndAnnouncesEachFrameWhenAsked) {
    int announced = 0;
    const auto watch = move().positionChanged.observe([&] { ++announced; });
    move().moveBySpeed(300, 200, note("already there"), 100);
    move().moveBySpeed(300, 300, note("arrived"), 100);
    EXPECT_EQ(model().faceDict(), -1);
    EXPECT_EQ(model().actionName(), "move");
    step(1.1);
    EXPECT_THAT(calls, ElementsAre("already there", "arrived"));
    EXPECT_EQ(model().actionName(), "stand");
    EXPECT_EQ(announced, 2);

    // With the binding off, the two moves above announced once each. With it on, a move of one
    // second announces about 30 times, so 2 becomes 32, give or take a frame.
    move().setOpenBinding(true);
    move().moveByEase(400, 300, 1, {}, {.autoAct = false});
    EXPECT_EQ(model().actionName(), "stand");
    step(2);
    EXPECT_NEAR(announced, 32, 1);
}

// Whether a cut move calls back is decided by the move that cuts it. The second does not ask, so
// "dropped" is lost; the third sets callPreCb, so "cut" is heard before the third itself runs. Its
// own callback then starts a further move, which must not be lost when the finished one is cleared
// away.
TEST_F(BattleRoles, AMoveThatIsCutShortCallsBackOnlyOnRequest) {
    move().moveByTime(500, 200, 1, note("dropped"));
    move().moveByTime(600, 200, 1, note("cut"));
    move().moveByTime(700, 200, 0.2, [this] { move().moveByTime(100, 200, 0.2, note("chained")); },
                      {.callPreCb = true});
    step(1.5);
    EXPECT_THAT(calls, ElementsAre("cut", "chained"));
    EXPECT_EQ(move().x(), 100);
}

TEST_F(BattleRoles, ARoleMayBeDestroyedByTheCallbackOfItsOwnMove) {
    // The second move runs this callback from inside moveByTime, so the role and its Move plugin
    // are destroyed while that call is still on the stack. The new move must then be given up: its
    // callback stays silent and nothing is left on the field.
    move().moveByTime(500, 200, 1, [this] { role.reset(); });
    move().moveByTime(600, 200, 1, note("never"), {.callPreCb = true});
    step(1.5);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(onField(), IsEmpty());
}

// The stop comes at half time, with x at 400 of the way from 300 to 500 and y at 175, a quarter of
// its fall from 200 to 100. It ends the sideways motion only: x stays at 400 while y still goes on
// to 100.
TEST_F(BattleRoles, AStoppedJumpStillReachesItsHeight) {
    move().moveBySineDown(500, 100, 1);
    step(0.5);
    EXPECT_NEAR(move().y(), 175, 1e-6);
    move().stop();
    step(1);
    EXPECT_NEAR(move().x(), 400, 1e-6);
    EXPECT_EQ(move().y(), 100);
}

TEST_F(BattleRoles, ATiltFollowsTheMoveAndStaysUntilFreed) {
    role->pluginRotation = std::make_shared<Plugin::Rotation>(*role);
    role->pluginRotation->rotationToDest();
    // From (300, 200) to (400, 300) is 100 across and 100 up, hence 45 degrees. The move ends
    // after 0.5 seconds, so at 1 second the tilt is seen to outlast it.
    move().moveByTime(400, 300, 0.5);
    step(1);
    EXPECT_NEAR(model().rotation(), -45, 1e-6);
    role->pluginRotation->finalize();
    EXPECT_EQ(model().rotation(), 0);
}

TEST_F(BattleRoles, TweensReachModelAndEffectsAndCallBackEvenAfterTheRoleHasGone) {
    // Scaled before the effect exists, to show that an effect made later takes over the scale the
    // role already has.
    role->scaleTo(0.5);
    const auto effect = role->createPlugEffect();
    effect->setEffectId("814022_a");
    EXPECT_EQ(effect->armature()->scale(), 0.5);
    // Scaling along Y alone sets X back to 1; it does not keep the earlier 0.5.
    role->scaleTo(2, 0, {}, Role::ScaleAxis::Y);
    // The role counts as hidden as soon as it starts to fade to 0, though its model is still at
    // 128 halfway through the second.
    role->opacityTo(0, 1, note("faded"));
    EXPECT_FALSE(role->visible() || role->plugNick->visible());
    step(0.5);
    EXPECT_NEAR(model().armature()->opacity(), 128, 1);
    EXPECT_EQ(effect->armature()->scaleX(), 1);
    EXPECT_EQ(effect->armature()->scaleY(), 2);

    EXPECT_TRUE(role->finalize());
    EXPECT_FALSE(role->finalize());
    EXPECT_TRUE(effect->hasFinal());
    // The fade has run for 0.5 seconds here. The next 0.6 take it past its end, and its callback
    // must still come without the role.
    role.reset();
    step(0.6);
    EXPECT_THAT(calls, ElementsAre("faded"));
}

TEST_F(BattleRoles, PicturesPopInACentredRow) {
    std::vector<pf::NodePtr> pictures{pf::make(), pf::make(), pf::make()};
    // Only the first picture has a size. The outer two stand 78 either side of the role's middle.
    pictures[0]->setSize({60, 60});
    role->showPopPicList(pictures);
    EXPECT_EQ(pictures[0]->position(), pf::Vec2(-78, 235));
    EXPECT_EQ(pictures[2]->position(), pf::Vec2(78, 235));
    step(2.1);
    EXPECT_FALSE(pictures[0]->parent());
}

TEST_F(BattleRoles, ABubbleFitsItsTextAndTheSameTextDoesNotProlongIt) {
    role->plugChat->setMsg("哈");
    EXPECT_EQ(role->ui()->child("bubble")->width(), 68);
    step(2);
    // Ending the first line after its comma, the bubble takes the width of the longer line.
    role->plugChat->setMsg("这是一句很长很长的话，长到一行根本放不下它。");
    EXPECT_EQ(role->ui()->child("bubble")->width(), 213);
    step(2);
    // The same sentence without its punctuation, so there is no phrase to break after and the
    // bubble grows wider, to 295.
    const std::string speech = "这是一句很长很长的话长到一行根本放不下它";
    role->plugChat->setMsg(speech);
    EXPECT_EQ(role->ui()->child("bubble")->width(), 295);
    step(2);
    // The bubble is 2 seconds old when the same text is set again, and gone at 3.1. Had the second
    // call started its time afresh, it would be only 1.1 seconds old at the last check and still
    // there.
    role->plugChat->setMsg(speech);
    EXPECT_TRUE(showsText(speech));
    step(1.1);
    EXPECT_FALSE(role->ui()->findPath("bubble"));
}

TEST_F(BattleRoles, AHiddenBossAppearsWithItsMarkAndFallsSilentOnlyWhenHiddenInNoTime) {
    Role::RoleStoryNpc boss(
        {.name = "魔王", .defaultVisible = false, .armatureId = MODEL, .birthPos = {600, 200}, .isBoss = true});
    // Unlike the fixture's fighter, this role is put on the layer by hand.
    scene().battleRoleManager.layer()->addChild(boss.ui());
    const auto mark = boss.plugEffects().at(0)->armature();
    EXPECT_EQ(mark->scale(), 1.2);
    EXPECT_EQ(mark->opacity(), 0);
    boss.opacityTo(255);
    EXPECT_EQ(mark->opacity(), 255);
    EXPECT_TRUE(showsText("魔王"));

    boss.plugChat->setMsg("站住");
    // Leaving out the duration differs from passing 0: the words survive this call and are taken
    // away by the one with an explicit 0.
    boss.opacityTo(0);
    step();
    EXPECT_TRUE(boss.plugChat->msg());
    boss.opacityTo(0, 0);
    step();
    EXPECT_FALSE(boss.plugChat->msg());
}

TEST_F(BattleRoles, AfterimagesCopyTheModelAndOutliveTheTrail) {
    EXPECT_FALSE(Plugin::Ghost::checkConf({.interval = 0.1}));
    model().setFaceDict(-1);
    Plugin::Ghost trail(*role, {.interval = 0.05, .duration = 1});
    step(0.2);
    // The role leaves the field here, so the three nodes counted below are all copies. The trail
    // object still lives, yet it adds none without its role.
    role->finalize();
    step(0.2);
    ASSERT_EQ(onField().size(), 3u);
    const auto copy = onField().front()->children().at(0);
    EXPECT_EQ(copy->position(), pf::Vec2(300, 200));
    EXPECT_EQ(copy->scaleX(), -1);
    EXPECT_LT(copy->opacity(), 200);
    step(1);
    EXPECT_THAT(onField(), IsEmpty());
}

TEST_F(BattleRoles, ATrailWithoutAnIntervalLeavesNoAfterimage) {
    // Built without asking checkConf first. A missing interval must mean no copies, not one for
    // each frame.
    Plugin::Ghost unchecked(*role, {.duration = 1});
    step(0.2);
    EXPECT_THAT(onField(), ElementsAre(role->ui()));
}

TEST_F(BattleRoles, ADoubleFuryBarGlowsFromHalfItsMaximum) {
    auto& bar = *role->plugAttrBar;
    const auto glowsAt = [&](double fury) {
        bar.setCurFury(fury);
        step(0.7);
        const auto glow = bar.ui()->findPath("full_fury");
        return glow && glow->isVisible();
    };
    bar.useDoubleFuryProgress();
    // An odd maximum shows how the half is taken: 101 / 2 is rounded down to 50, so 50 glows and
    // 49 does not. The last check shows that the glow also goes out again.
    bar.setMaxFury(101);
    EXPECT_FALSE(glowsAt(49));
    EXPECT_TRUE(glowsAt(50));
    EXPECT_TRUE(glowsAt(80));
    EXPECT_FALSE(glowsAt(30));
}

TEST_F(BattleRoles, DamageShowsAtOnceAndWordsTakeTurns) {
    const auto shows = [this](const char* word) { return role->ui()->findDescendant(word) != nullptr; };
    // Counted before anything pops up, so that the last check proves every pop-up node was
    // removed.
    const auto ownParts = role->ui()->children().size();
    role->plugPopUp->popHp(-250.7, {.crit = true, .block = true, .restraint = 3});
    role->plugPopUp->popAtk(0);
    role->plugPopUp->popAtk(-120);
    // The fraction is cut, not rounded: -250.7 reads 250, not 251. The restraint mark comes with
    // the number, while the words wait and then follow one by one.
    EXPECT_TRUE(showsText("250") && shows("rest_3") && !shows("baoji"));
    step(0.5);
    EXPECT_TRUE(shows("baoji") && !shows("gedang"));

    role->plugPopUp->popHp(7);
    step(0.3);
    EXPECT_FALSE(showsText("250")) << "a new number hurries the old one away";
    step(0.6);
    EXPECT_TRUE(shows("gongji_down") && showsText("120"));
    step(1.2);
    EXPECT_EQ(role->ui()->children().size(), ownParts);
}

// A foe's strike lowers the defence of the fighter it hurts, as it lands or just before: the arrow never shows while
// the number rises and holds where it shows ("↓物防" on the red figure), and shows once the number has gone.
TEST_F(BattleRoles, AnArrowNeverShowsOverTheNumberThatStandsWhereItShows) {
    // Only a label at full opacity counts, so the arrow may already show while the number fades.
    const auto number = [this]() -> pf::NodePtr {
        for (const auto& part : role->ui()->children()) {
            if (dynamic_cast<const pf::DigitLabel*>(part.get()) && part->opacity() == 255) return part;
        }
        return nullptr;
    };
    const auto arrow = [this] { return role->ui()->findDescendant("pdef_down"); };
    for (const bool arrowFirst : {false, true}) {
        if (arrowFirst) {
            role->plugPopUp->popPdef(-9);
            // Gives the arrow time to be on show before the blow lands, so this round tests that
            // the number drives it away.
            step(0.5);
            ASSERT_TRUE(arrow());
        }
        role->plugPopUp->popHp(-34);
        if (!arrowFirst) role->plugPopUp->popPdef(-9);
        bool shownAfter = false;
        for (double seconds = 0; seconds < 2.5 && !shownAfter; seconds += 0.05) {
            step(0.05);
            if (number()) EXPECT_FALSE(arrow()) << (arrowFirst ? "arrow first" : "number first") << ", at " << seconds;
            // Ends the loop at the first moment with an arrow and no number. Without this flag, an
            // arrow that never came at all would pass.
            shownAfter = arrow() && !number();
        }
        EXPECT_TRUE(shownAfter) << (arrowFirst ? "arrow first" : "number first");
        // Both rounds use the same fighter, so the first one's arrow has to be gone before the
        // second begins.
        step(1.2);
    }
}

// A blow on a row: each of three fighters side by side takes 5547, shown at the same height. The numbers keep apart,
// and a number of three digits keeps its size.
TEST_F(BattleRoles, TheNumbersOfARowKeepApart) {
    // Finds the first digit label at any opacity. The pointer is borrowed from the fighter's node,
    // so it is looked up again after each step.
    const auto numberOf = [](const Role::RoleBase& fighter) -> const pf::Node* {
        for (const auto& part : fighter.ui()->children()) {
            if (dynamic_cast<const pf::DigitLabel*>(part.get())) return part.get();
        }
        return nullptr;
    };
    std::vector<std::shared_ptr<Role::RoleFightDemo>> row{role};
    // With the fixture's fighter at 300, the three stand 110 points apart.
    for (const double x : {410, 520}) row.push_back(std::make_shared<Role::RoleFightDemo>(MODEL, pf::Vec2(x, 200)));
    for (const auto& fighter : row) fighter->plugPopUp->popHp(-5547);
    step(0.5);
    for (std::size_t left = 0; left + 1 < row.size(); ++left) {
        const auto* number = numberOf(*row[left]);
        const auto* next = numberOf(*row[left + 1]);
        ASSERT_TRUE(number && next);
        EXPECT_FALSE(number->worldBox().intersects(next->worldBox())) << "fighters " << left << " and " << left + 1;
    }
    // Lets the 5547 disappear first, or numberOf would find it in place of the new number.
    step(2);
    role->plugPopUp->popHp(-250);
    step(0.5);
    ASSERT_TRUE(numberOf(*role));
    // The two widths agree only if nothing scales the label down.
    EXPECT_EQ(numberOf(*role)->worldBox().width, numberOf(*role)->width());
}

}  // namespace
}  // namespace gm
