#include <fmt/format.h>

#include "framework/game/state.h"
#include "model/chitchat/chitchat_command.h"
#include "model/core/guide_pauses.h"
#include "model/core/main_state_events.h"
#include "model/core/prompts.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/gm_mail/gm_mail_routes.h"
#include "model/guide/guide_routes.h"
#include "model/task/task_events.h"
#include "model/task/task_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/engine.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel.h"
#include "protocol/p16.pb.h"
#include "protocol/p18.pb.h"
#include "protocol/p32.pb.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/map_player.h"
#include "scene/role/role_npc.h"
#include "scene/scene_manager.h"
#include "screens/guide/guide_pictures.h"
#include "screens/guide/guide_view.h"
#include "screens/guide/walk_guide_view.h"
#include "support/app/town_test.h"
#include "tables/t_guide_table.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int TASK_GUIDE = 10020;  // one step, on the main task button
constexpr int CARD_GUIDE = 10033;  // waits for the battle's cards
constexpr int STAGE_GUIDE = 2101;  // the first stage of the chapter, without a mask

struct Guides : test::TownTest {
    Guides() {
        openAllSystems();
        push<p32::sc_32000>("task_list { type: 1 taskid: 9 times: 1 times_cm: 1 name: '启程' }");
        clearEvents();
    }

    static bool shows(std::string_view what) { return pilot::findOnScreen(what) != nullptr; }
    /// Does what the walking lesson's step asks: a tap, a walk's end, or a drag.
    void goOnWithTheWalkingLesson(int lessonStep) {
        if (lessonStep == 1) tap("walk_guide_tap");
        if (lessonStep == 2 || lessonStep == 4) sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
        if (lessonStep == 3) {
            pilot::pressAt({900, 300});
            pilot::moveTo({650, 300});
            // The townsmen that the drag brings into view are drawn by the time the player has walked.
            step(1);
            pilot::moveTo({400, 300});
            pilot::releaseAt({400, 300});
        }
    }
    std::vector<int> scriptEnds() const { return events(Task_EVENT.TASKSCRIPT_END); }
};

TEST_F(Guides, AStepWaitsForItsTargetAndOnlyThatTargetGoesOn) {
    GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}, .taskId = 9});
    EXPECT_FALSE(shows("guide_target"));
    step(1);
    ASSERT_TRUE(shows("guide_target"));
    EXPECT_TRUE(showsText("光之精灵"));

    pilot::tapAt({60, 60});
    EXPECT_TRUE(showsText("请按照指引进行"));
    EXPECT_TRUE(GUIDE_VIEW.isOpen());

    tap("guide_target");
    EXPECT_TRUE(TASK_REWARD_TIP_VIEW.isOpen()) << "the button's own action ran";
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    step();
    EXPECT_THAT(scriptEnds(), ElementsAre(9));
}

// A round highlight of a wide target fits the target: a square as wide would lay bare the panels above and below.
TEST_F(Guides, TheHighlightFitsItsTargetAndTheGirlsNameItsBox) {
    GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}, .taskId = 9});
    step(1.5);
    const pf::Rect target = pilot::findOnScreen("guide_target")->worldBox();
    ASSERT_GT(target.width, 2 * target.height) << "a wide target";
    const auto dimmed = [&](pf::Vec2 point) {
        bool found = false;
        const std::function<void(const pf::Node&)> look = [&](const pf::Node& node) {
            for (const auto& child : node.children()) {
                const auto panel = std::dynamic_pointer_cast<pf::Panel>(child);
                const bool ofShade = panel && panel->backgroundColor().a == 180;  // the pieces around the hole
                if (ofShade && panel->isShown() && panel->worldBox().contains(point)) found = true;
                look(*child);
            }
        };
        look(*pf::Engine::current().runningScene());
        return found;
    };
    EXPECT_FALSE(dimmed(target.center()));
    EXPECT_TRUE(dimmed(target.center() + pf::Vec2(0, target.height / 2 + 20)));
    EXPECT_TRUE(dimmed(target.center() - pf::Vec2(0, target.height / 2 + 20)));

    const pf::Rect box = pilot::findOnScreen("guide_girl")->worldBox();
    const auto name = pilot::findOnScreen("光之精灵");
    ASSERT_TRUE(name);
    EXPECT_GE(name->worldBox().x, box.x + 12) << "the name stays inside the frame";
}

TEST_F(Guides, AShownStepFollowsATargetThatMovesTenPointsOrMore) {
    GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}});
    step(0.4);
    const auto button = pilot::findOnScreen("main_task");
    const auto zoneX = [] { return pilot::findOnScreen("guide_target")->worldBox().center().x; };
    const double before = zoneX();
    button->setPosition(button->position() + pf::Vec2(-9, 0));
    step(0.2);
    EXPECT_DOUBLE_EQ(zoneX(), before);
    button->setPosition(button->position() + pf::Vec2(-9, 0));
    step(0.2);
    EXPECT_DOUBLE_EQ(zoneX(), before - 18);
}

TEST_F(Guides, TwoGuidesInARowTellTheirTaskOnceAtTheEnd) {
    GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE, TASK_GUIDE}, .taskId = 9});
    step(0.4);
    tap("guide_target");
    closeView(TASK_REWARD_TIP_VIEW.name);
    step(0.4);
    EXPECT_TRUE(GUIDE_VIEW.isOpen());
    EXPECT_THAT(scriptEnds(), IsEmpty());
    tap("guide_target");
    step();
    EXPECT_THAT(scriptEnds(), ElementsAre(9));
}

// The cards' guide opens as the clear badge shows, while the screen slides in and the cards fly: its mask comes once
// every card has landed, so that its hole closes in on a card that stands still.
TEST_F(Guides, TheCardsGuideWaitsForTheCardsToLand) {
    push<p32::sc_32000>("task_list { type: 1 taskid: 2 times: 1 times_cm: 1 }");  // the chapter's first stage
    TURN_REWARD_VIEW.open({20101, 3, {{302001, 3}, {1, 5000}}});
    const auto landed = [] {
        const fw::View& screen = *fw::getViewByName(TURN_REWARD_VIEW.name);
        for (int card = 1; card <= 5; ++card) {
            const pf::Vec2 back = screen.child(fmt::format("frame/bg/cardbg{}", card))->worldBox().center();
            if (back.distanceTo(screen.child(fmt::format("frame/bg/card{}", card))->worldBox().center()) > 1)
                return false;
        }
        return true;
    };
    bool masked = false;
    for (int frame = 0; frame < 90 && !masked; ++frame) {
        step(1.0 / 30);
        masked = shows("guide_mask");
        if (masked) EXPECT_TRUE(landed()) << "the mask came " << frame << " frames in, with a card in flight";
    }
    EXPECT_TRUE(masked);
}

TEST_F(Guides, AGuideWhoseScreenNeverOpensEndsAndFreesTheScreen) {
    GUIDE_VIEW.open({.guideIDList = {CARD_GUIDE}, .taskId = 9});
    step(1);
    EXPECT_TRUE(GUIDE_VIEW.isOpen());
    tap("main_task");
    EXPECT_FALSE(TASK_REWARD_TIP_VIEW.isOpen()) << "the screen is held while the step waits";
    step(3);
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    step();
    EXPECT_THAT(scriptEnds(), ElementsAre(9));
    tap("main_task");
    EXPECT_TRUE(TASK_REWARD_TIP_VIEW.isOpen()) << "nothing is left to swallow the touch";
}

TEST_F(Guides, AGuideOfNoRowsOrAMissingScreenEndsAtOnce) {
    GUIDE_VIEW.open({.guideIDList = {4242}, .taskId = 9});
    expectReport("guide 4242 has no steps");
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    GUIDE_VIEW.open({.guideIDList = {}});
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    step();
    EXPECT_THAT(scriptEnds(), ElementsAre(9));
}

TEST_F(Guides, APopupHoldsTheGuideUntilEveryPopupHasGone) {
    GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}});
    step(0.4);
    guidePauses().enableAll(false);
    guidePauses().enableAll(false);
    EXPECT_FALSE(shows("guide_target"));
    guidePauses().enableAll(true);
    step(0.4);
    EXPECT_FALSE(shows("guide_target"));
    tap("main_task");
    EXPECT_TRUE(TASK_REWARD_TIP_VIEW.isOpen()) << "the held guide takes no touch";
    closeView(TASK_REWARD_TIP_VIEW.name);
    guidePauses().enableAll(true);
    step(0.4);
    EXPECT_TRUE(shows("guide_target"));
}

TEST_F(Guides, ANewGuideEndsTheOneBeforeIt) {
    GUIDE_VIEW.open({.guideIDList = {CARD_GUIDE}, .taskId = 7});
    GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}, .taskId = 9});
    step(0.4);
    EXPECT_THAT(scriptEnds(), ElementsAre(7));
    EXPECT_TRUE(shows("guide_target"));
}

TEST_F(Guides, TheWalkingLessonTakesFiveStepsAndTellsItsTask) {
    WALK_GUIDE_VIEW.open(9);
    const auto& lesson = *fw::findView<WalkGuideView>();
    EXPECT_TRUE(showsText("欢迎来到晨风镇！\n我是光之精灵，先教你怎样\n在镇上走动。点击屏幕继续。"));
    tap("walk_guide_tap");
    EXPECT_EQ(lesson.currentStep(), 2);
    sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
    EXPECT_EQ(lesson.currentStep(), 3);
    const auto drag = [](int moves) {
        pilot::pressAt({900, 300});
        for (int move = 1; move <= moves; ++move) pilot::moveTo({900.0 - 5 * move, 300});
        pilot::releaseAt({900.0 - 5 * moves, 300});
    };
    drag(19);
    EXPECT_EQ(lesson.currentStep(), 3);
    drag(1);
    EXPECT_EQ(lesson.currentStep(), 4);
    sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
    EXPECT_EQ(lesson.currentStep(), 5);

    // A quick drag, which the window reports in two moves of 250 points, takes the lesson as well.
    WALK_GUIDE_VIEW.close();
    WALK_GUIDE_VIEW.open(9);
    const auto& again = *fw::findView<WalkGuideView>();
    tap("walk_guide_tap");
    sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
    ASSERT_EQ(again.currentStep(), 3);
    pilot::pressAt({900, 300});
    pilot::moveTo({650, 300});
    pilot::moveTo({400, 300});
    pilot::releaseAt({400, 300});
    EXPECT_EQ(again.currentStep(), 4);
    sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
    tap("walk_guide_tap");
    EXPECT_FALSE(WALK_GUIDE_VIEW.isOpen());
    step();
    EXPECT_THAT(scriptEnds(), ElementsAre(9, 9));
}

// A mouse's drag comes in a handful of long moves. One as long as the moving hand's stroke looks around the town and
// ends the drag step at once; a shorter one waits, as a drag of fewer than twenty moves does.
TEST_F(Guides, TheDragLessonEndsAtTheFirstDragAsLongAsTheHandsStroke) {
    const auto dragStep = [this] {
        WALK_GUIDE_VIEW.close();
        WALK_GUIDE_VIEW.open(9);
        tap("walk_guide_tap");
        sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
        return fw::findView<WalkGuideView>();
    };
    const pf::Vec2 hand{pf::DESIGN_SIZE.width - 180, 190};  // where the moving hand starts
    for (const auto& [way, endsTheStep] :
         {std::pair(350.0, true), {WalkGuideView::HAND_STROKE, true}, {150.0, false}}) {
        const auto lesson = dragStep();
        ASSERT_EQ(lesson->currentStep(), 3);
        const double cameraBefore = SceneManager::getInstance().curCenterX();
        pilot::drag(hand, hand - pf::Vec2(way, 0));
        EXPECT_NE(SceneManager::getInstance().curCenterX(), cameraBefore) << way << " points: the town moved";
        EXPECT_EQ(lesson->currentStep(), endsTheStep ? 4 : 3) << way << " points";
        EXPECT_EQ(shows("walk_guide_track"), !endsTheStep) << way << " points";
    }
}

// A townsman who stands on the lesson's spot keeps his feet: the ring moves beside him, and a tap on it walks.
TEST_F(Guides, TheWalkingLessonsRingStandsOnFreeGround) {
    auto& roles = SceneManager::getInstance().roleManager;
    const auto npc = std::ranges::find_if(roles.npcList(), [](const auto& each) { return each->ui()->isShown(); });
    ASSERT_NE(npc, roles.npcList().end());
    const pf::NodePtr& townsman = (*npc)->ui();
    const pf::Vec2 spot{pf::DESIGN_SIZE.width - 502, 148};
    townsman->setPosition(townsman->parent()->toLocal(spot - pf::Vec2(0, 20)));
    WALK_GUIDE_VIEW.open(9);
    const auto& lesson = *fw::findView<WalkGuideView>();
    tap("walk_guide_tap");
    ASSERT_EQ(lesson.currentStep(), 2);
    const auto ring = pilot::findOnScreen("walk_guide_ring");
    ASSERT_TRUE(ring);
    const pf::Vec2 at = ring->toWorld({});
    const pf::Vec2 feet = townsman->toWorld({});
    EXPECT_GT(std::abs(at.x - feet.x), 50) << "the ring at " << at.x << ", the townsman's feet at " << feet.x;
    EXPECT_DOUBLE_EQ(at.y, spot.y);
    const auto viewsBefore = fw::openViews().size();
    pilot::tapAt(at);
    step(6);
    EXPECT_EQ(lesson.currentStep(), 3) << "the player walked there";
    EXPECT_EQ(fw::openViews().size(), viewsBefore) << "no townsman's screen opened";
    const pf::Rect player = GuideResourceFactory::townPlayerBox();
    for (const pf::Rect& figure : GuideResourceFactory::townFigureBoxes()) {
        if (figure != player) EXPECT_FALSE(figure.intersects(player)) << "he stands beside the townsfolk, not on them";
    }
}

// The gains that the town's first moments bring float clear of the walking lesson's words and of the guide's box.
TEST_F(Guides, GainsFloatClearOfTheGuidesWords) {
    const auto floatsClearOf = [this](std::string_view what) {
        for (int gain = 1; gain <= 3; ++gain) prompts().gainedItem(1, 100 * gain);
        for (int moment = 0; moment < 30; ++moment) {
            step(0.1);
            const pf::Rect words = pilot::findOnScreen(what)->worldBox();
            for (const auto& notice : fw::currentState().getLayer(fw::Layer::Float)->children()) {
                const auto label = notice->findDescendant("gain_label");
                if (!label) continue;
                const pf::Rect common = label->worldBox().intersection(words);
                EXPECT_TRUE(common.width <= 0 || common.height <= 0) << what << ", moment " << moment;
            }
        }
    };
    WALK_GUIDE_VIEW.open(9);
    floatsClearOf("walk_guide_words");
    WALK_GUIDE_VIEW.close();
    GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}});
    step(1);
    floatsClearOf("guide_girl");
}

TEST_F(Guides, TheDragLessonsWordsLeaveItsTrackInView) {
    WALK_GUIDE_VIEW.open(9);
    tap("walk_guide_tap");
    sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
    ASSERT_EQ(fw::findView<WalkGuideView>()->currentStep(), 3);
    const pf::Rect words = pilot::findOnScreen("walk_guide_words")->worldBox();
    EXPECT_FALSE(words.intersects(pilot::findOnScreen("walk_guide_track")->worldBox()));
    EXPECT_LE(words.top(), pf::DESIGN_SIZE.height);
}

// After a walk the town glides on for a moment to bring the player to the middle: the words wait for it, and are then
// placed beside him where he has come to stand, not where he stood as the walk ended.
TEST_F(Guides, TheWalkingLessonsWordsWaitForTheTownToComeToRestAfterTheWalk) {
    auto& town = SceneManager::getInstance().bgrManager;
    const double player = SceneManager::getInstance().roleManager.player()->x();
    for (int lessonStep = 1; lessonStep <= WalkGuideView::STEPS; ++lessonStep) {
        // As the walk ends, the player stands near the right edge; the town then glides to bring him to the middle. The
        // drag lesson's drag moves the town itself.
        if (lessonStep != 4) {
            town.setCenter(player - 420);
            town.setCenter(player, true);
        }
        if (lessonStep == 1) {
            WALK_GUIDE_VIEW.open(9);
        } else {
            goOnWithTheWalkingLesson(lessonStep - 1);
        }
        ASSERT_EQ(fw::findView<WalkGuideView>()->currentStep(), lessonStep);
        if (lessonStep == 4) continue;
        step(0.1);
        EXPECT_FALSE(shows("walk_guide_words")) << "step " << lessonStep << ", while the town glides";
        step(2);
        ASSERT_TRUE(shows("walk_guide_words")) << "step " << lessonStep;
        const pf::Rect figure = GuideResourceFactory::townPlayerBox();
        for (const char* part : {"walk_guide_words", "walk_guide_girl"}) {
            EXPECT_FALSE(pilot::findOnScreen(part)->worldBox().intersects(figure)) << part << ", step " << lessonStep;
        }
    }
}

// A screen that the player opened, before the lesson began or during one of its walks, has his touches: the lesson
// waits hidden under it, and comes back at the same step once he has closed it.
TEST_F(Guides, TheWalkingLessonWaitsWhileAScreenThePlayerOpenedStandsOverTheTown) {
    constexpr std::string_view FIRST_WORDS = "欢迎来到晨风镇！\n我是光之精灵，先教你怎样\n在镇上走动。点击屏幕继续。";
    GM_MAIL_VIEW.open();
    WALK_GUIDE_VIEW.open(9);
    step();
    const auto& lesson = *fw::findView<WalkGuideView>();
    EXPECT_FALSE(showsText(FIRST_WORDS));
    tap("close_button");
    EXPECT_FALSE(GM_MAIL_VIEW.isOpen()) << "the first tap closes the form";
    EXPECT_EQ(lesson.currentStep(), 1);
    EXPECT_TRUE(showsText(FIRST_WORDS));

    tap("walk_guide_tap");
    ASSERT_EQ(lesson.currentStep(), 2);
    tap("feedback");
    ASSERT_TRUE(GM_MAIL_VIEW.isOpen());
    EXPECT_FALSE(shows("walk_guide_girl"));
    sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});  // a walk that ends under the form
    ASSERT_EQ(lesson.currentStep(), 3);
    tap("close_button");
    EXPECT_FALSE(GM_MAIL_VIEW.isOpen()) << "the drag lesson's touch zone waits too";
    EXPECT_TRUE(shows("walk_guide_drag"));
}

// Over the stage's popup the girl's box would hide the power and the drops that the step is about.
TEST_F(Guides, TheGirlsBoxLeavesWhatTheStepExplainsInView) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {STAGE_GUIDE}, .taskId = 2});
    step(1);
    ASSERT_TRUE(shows("guide_girl"));
    const pf::Rect chapterBox = pilot::findOnScreen("guide_girl")->worldBox();
    EXPECT_FALSE(chapterBox.intersects(pilot::findOnScreen("guide_target")->worldBox()));
    EXPECT_FALSE(chapterBox.intersects(pilot::findOnScreen("nameLabel")->worldBox())) << "the chapter's title";
    tap("guide_target");
    HUNTERS_HALL_FIGHT_VIEW.open({20101});  // what the tap opens, given the chapter's data
    step(2);
    ASSERT_TRUE(HUNTERS_HALL_FIGHT_VIEW.isOpen());
    ASSERT_TRUE(shows("guide_girl"));
    const pf::Rect box = pilot::findOnScreen("guide_girl")->worldBox();
    EXPECT_FALSE(box.intersects(pilot::findOnScreen("guide_target")->worldBox()));
    for (const char* text : {"推荐战斗力", "可能获得"}) {
        EXPECT_FALSE(box.intersects(pilot::findOnScreen(text)->worldBox())) << text;
    }
    // Beside the popup rather than over the corner of its frame.
    EXPECT_FALSE(box.intersects(fw::getViewByName(HUNTERS_HALL_FIGHT_VIEW.name)->child("frame")->worldBox()));
    HUNTERS_HALL_FIGHT_VIEW.close();
    HUNTERS_HALL_VIEW.close();

    // Over the cards it would hide the line that says how many may be turned, or the button that turns them.
    TURN_REWARD_VIEW.open({20501, 3, {{302001, 3}, {1, 5000}}});
    GUIDE_VIEW.open({.guideIDList = {CARD_GUIDE}, .taskId = 9});
    step(2);
    ASSERT_TRUE(shows("guide_girl"));
    const pf::Rect cardBox = pilot::findOnScreen("guide_girl")->worldBox();
    EXPECT_FALSE(cardBox.intersects(pilot::findOnScreen("guide_target")->worldBox()));
    const auto line = pilot::findOnScreen("3星通关，可以翻开3张卡牌");
    ASSERT_TRUE(line);
    EXPECT_FALSE(cardBox.intersects(line->worldBox()));
    const auto byItself = pilot::findOnScreen("自动翻牌");
    ASSERT_TRUE(byItself);
    EXPECT_FALSE(cardBox.intersects(byItself->worldBox())) << "the button that turns them by itself";
}

// The hand that the chapter's stages give hangs down to the right of a stage, over its name: it comes from another
// side, and in its whole bob it covers no stage's name, nor another stage (below 1-5 it reached down to 1-2). The town
// that lies under the chapter map is out of sight, and weighs nothing: to the right of 1-6 a townsman's plate stood
// there, and the hand hung over "1-6" instead.
TEST_F(Guides, TheHandOnTheChapterMapLeavesTheStagesNamesInView) {
    constexpr int LEVELS[] = {20001, 20101, 20102, 20103, 20106, 20107};
    // The chapter as the player meets each stage's guide: the stages before it passed, with three stars.
    const auto openUpTo = [this, &LEVELS](int open) {
        std::string levels;
        for (const int level : LEVELS) {
            levels += fmt::format(" dup_list {{ dup_id: {} state: {} stars: {} }}", level, level < open ? 2 : 1,
                                  level < open ? 3 : 0);
            if (level == open) break;
        }
        push<p16::sc_16001>("chapter_list { chapter_id: 2002 state: 1" + levels + " }");
    };
    for (const auto& [x, stage] :
         {std::pair{1600, 2102}, {1600, 2103}, {1600, 2106}, {1600, 2107}, {2000, 2107}, {2400, 2107}, {2800, 2107}}) {
        SCOPED_TRACE(testing::Message() << "guide " << stage << ", the town at " << x);
        const int guided = LEVELS[stage % 100 == 2 ? 2 : stage % 100 == 3 ? 3 : stage % 100 == 6 ? 4 : 5];
        openUpTo(guided);
        enterMap(FIRST_TOWN, x);
        step(1);
        HUNTERS_HALL_VIEW.open({.levelUID = 20101});
        step(1);
        GUIDE_VIEW.open({.guideIDList = {stage}, .taskId = 2});
        step(0.5);
        const auto pointer = std::dynamic_pointer_cast<pf::Image>(pilot::findOnScreen("guide_pointer"));
        ASSERT_TRUE(pointer);
        // The disc that the hand fills at each moment, and the box of them all. The disc bounds the hand, and the ink
        // its line of letters: a graze of a few points at their corners hides no letter.
        constexpr double GRAZE = 4;
        std::vector<pf::Rect> discs{GuideResourceFactory::drawnBox(*pointer)};
        for (int moment = 0; moment < 12; ++moment) {
            step(0.1);
            discs.push_back(GuideResourceFactory::drawnBox(*pointer));
        }
        pf::Rect reach = discs.front();
        for (const pf::Rect& disc : discs) reach = reach.united(disc);
        const auto coversLetters = [&](const pf::Node& name) {
            const pf::Rect ink = pilot::inkBox(name);
            return std::ranges::any_of(discs, [&](const pf::Rect& disc) {
                const pf::Vec2 middle = disc.center();
                const pf::Vec2 nearest{std::clamp(middle.x, ink.x, ink.right()),
                                       std::clamp(middle.y, ink.y, ink.top())};
                return nearest.distanceTo(middle) < disc.width / 2 - GRAZE;
            });
        };
        for (const int level : LEVELS) {
            const auto name = pilot::findOnScreen("level_" + std::to_string(level) + "/name");
            ASSERT_TRUE(name) << level;
            EXPECT_FALSE(coversLetters(*name)) << "the hand covers the name of " << level;
            const auto node = pilot::findOnScreen("level_" + std::to_string(level) + "/picture");
            ASSERT_TRUE(node) << level;
            if (level == guided) continue;
            const pf::Rect box = node->worldBox();
            EXPECT_FALSE(reach.intersects(box)) << "the hand " << reach.x << "," << reach.y << " " << reach.width << "x"
                                                << reach.height << " lies on the stage " << level << " at " << box.x
                                                << "," << box.y << " " << box.width << "x" << box.height;
        }
        GUIDE_VIEW.close();
        HUNTERS_HALL_VIEW.close();
        step();
    }
}

// A popup that opened before the guide, as the growth target's fly-in does, resumes when it goes a guide that it never
// paused: the shown step stays as it is, and takes the player's tap at once.
TEST_F(Guides, AResumeThatEndsNoPauseOfTheGuideLeavesItsStepShown) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    guidePauses().enableAll(false);
    GUIDE_VIEW.open({.guideIDList = {STAGE_GUIDE}, .taskId = 2});
    step(1);
    ASSERT_TRUE(shows("guide_pointer"));
    guidePauses().enableAll(true);
    step(0.1);
    EXPECT_TRUE(shows("guide_pointer"));
    ASSERT_TRUE(shows("guide_target"));
    tap("guide_target");
    const auto* guide = dynamic_cast<GuideView*>(findView(fw::GUIDE_VIEW_NAME));
    ASSERT_TRUE(guide && guide->currentStep());
    EXPECT_EQ(guide->currentStep()->cfg_step_id, 2) << "the tap went on to the challenge";
}

// Over the town the box leaves the walking player and his name in view, wherever in the band he stands; so do the
// words of the walking lesson, and its girl stays off the HUD's panels.
TEST_F(Guides, TheGirlsBoxInTownLeavesThePlayerInView) {
    auto& player = *SceneManager::getInstance().roleManager.player();
    const auto figure = [&] {
        const pf::Vec2 feet = player.ui()->toWorld({});
        return pf::Rect(feet.x - 40, feet.y, 80, player.plugNick->ui()->worldBox().top() - feet.y);
    };
    for (const double y : {110, 150, 190, 240}) {
        player.ui()->setY(y);
        GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}});
        step(1);
        ASSERT_TRUE(shows("guide_girl"));
        EXPECT_FALSE(pilot::findOnScreen("guide_girl")->worldBox().intersects(figure())) << "the player at " << y;
        GUIDE_VIEW.close();
        step();

        WALK_GUIDE_VIEW.open(9);
        const auto words =
            pilot::findOnScreen("欢迎来到晨风镇！\n我是光之精灵，先教你怎样\n在镇上走动。点击屏幕继续。");
        ASSERT_TRUE(words);
        EXPECT_FALSE(words->parent()->worldBox().intersects(figure())) << "the lesson, the player at " << y;
        const pf::Rect girl = pilot::findOnScreen("walk_guide_girl")->worldBox();
        for (const char* panel : {"events", "purse", "towns", "tasks/main_task"}) {
            EXPECT_FALSE(girl.intersects(pilot::findOnScreen(panel)->worldBox()))
                << panel << ", the player at " << y << ": " << girl.x << "," << girl.y << " " << girl.width << "x"
                << girl.height << " / " << pilot::findOnScreen(panel)->worldBox().x << ","
                << pilot::findOnScreen(panel)->worldBox().y << " " << pilot::findOnScreen(panel)->worldBox().width;
        }
        WALK_GUIDE_VIEW.close();
        step();
    }
}

// The town's lessons lead to its townsmen: wherever the player stands, the box leaves them and their plates in view.
TEST_F(Guides, TheGirlsBoxInTownLeavesTheTownsmenInView) {
    for (const int x : {1600, 2000, 2400, 2800}) {
        enterMap(FIRST_TOWN, x);
        GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}});
        step(1);
        ASSERT_TRUE(shows("guide_girl"));
        const pf::Rect girl = pilot::findOnScreen("guide_girl")->worldBox();
        for (const pf::Rect& figure : GuideResourceFactory::townFigureBoxes()) {
            EXPECT_FALSE(girl.intersects(figure)) << "a figure at " << figure.x << ", the player at " << x;
        }
        for (const auto& npc : SceneManager::getInstance().roleManager.npcList()) {
            const auto plate = npc->ui()->findChild<pf::Node>("icon");
            if (npc->ui()->isShown() && plate && plate->isShown()) {
                EXPECT_FALSE(girl.intersects(plate->worldBox())) << npc->ui()->name() << ", the player at " << x;
            }
        }
        GUIDE_VIEW.close();
        step();
    }
}

// Wherever the player stands, the box leaves the town's HUD readable and in reach around the lesson: the player's
// plate, the purse with its recharge button, the rows of buttons and the chat strip.
TEST_F(Guides, TheGirlsBoxInTownLeavesTheHudInView) {
    fw::globalCommand<Chitchat::ChitchatCommand>();
    for (const int x : {1600, 2000, 2400, 2800}) {
        enterMap(FIRST_TOWN, x);
        step(1);
        GUIDE_VIEW.open({.guideIDList = {TASK_GUIDE}});
        step(1);
        ASSERT_TRUE(shows("guide_girl"));
        pf::Rect girl = pilot::findOnScreen("guide_girl")->worldBox();
        for (const auto& part : pilot::findOnScreen("guide_girl")->children()) girl = girl.united(part->worldBox());
        for (const char* panel : {"town/player", "town/purse", "purse/recharge", "town/events", "town/services",
                                  "town/chat_place", "bar/buttons", "town/towns"}) {
            const auto shown = pilot::findOnScreen(panel);
            ASSERT_TRUE(shown) << panel;
            EXPECT_FALSE(girl.intersects(pilot::visibleBox(*shown))) << panel << ", the player at " << x;
        }
        GUIDE_VIEW.close();
        step();
    }
}

// The walking lesson's words and girl, at each of its steps, leave the townsmen and their plates in view too.
TEST_F(Guides, TheWalkingLessonLeavesTheTownsmenInView) {
    for (const int x : {1600, 2000, 2400, 2800}) {
        enterMap(FIRST_TOWN, x);
        step(1);
        WALK_GUIDE_VIEW.open(9);
        const auto& lesson = *fw::findView<WalkGuideView>();
        for (int lessonStep = 1; lessonStep <= WalkGuideView::STEPS; ++lessonStep) {
            ASSERT_EQ(lesson.currentStep(), lessonStep);
            for (const char* part : {"walk_guide_words", "walk_guide_girl"}) {
                const pf::Rect box = pilot::findOnScreen(part)->worldBox();
                for (const pf::Rect& figure : GuideResourceFactory::townFigureBoxes()) {
                    EXPECT_FALSE(box.intersects(figure)) << part << " over a figure at " << figure.x << ", step "
                                                         << lessonStep << ", the player at " << x;
                }
                for (const auto& npc : SceneManager::getInstance().roleManager.npcList()) {
                    const auto plate = npc->ui()->findChild<pf::Node>("icon");
                    if (npc->ui()->isShown() && plate && plate->isShown()) {
                        EXPECT_FALSE(box.intersects(plate->worldBox()))
                            << part << " over " << npc->ui()->name() << "'s plate, step " << lessonStep
                            << ", the player at " << x;
                    }
                }
            }
            goOnWithTheWalkingLesson(lessonStep);
        }
        WALK_GUIDE_VIEW.close();
        step();
    }
}

// The walking lesson's words and girl leave the town's HUD in view around them too: the announcement that scrolls at
// the top with the level race's time beside it, and every button; the ring's hand lies on none of the buttons either.
// Where the band is full of townsmen (the player at 1900 to 2700) they stand smaller, between the strip and the plates.
TEST_F(Guides, TheWalkingLessonLeavesTheTownsHudInView) {
    fw::globalCommand<Chitchat::ChitchatCommand>();
    const pf::NodePtr& hud = findView(fw::MAIN_VIEW_NAME)->getLayer();
    const auto buttons = [&hud] {
        std::vector<pf::NodePtr> found;
        const auto collect = [&found](const auto& self, const pf::NodePtr& node) -> void {
            if (!node->isShown()) return;
            const auto* widget = dynamic_cast<const pf::Widget*>(node.get());
            if (widget && widget->takesTouches() && widget->hasTapHandler()) found.push_back(node);
            for (const auto& child : node->children()) self(self, child);
        };
        collect(collect, hud);
        return found;
    };
    for (int x = START_X; x <= 2800; x += 100) {
        enterMap(FIRST_TOWN, x);
        for (int line = 0; line < 6; ++line) push<p18::sc_18002>("type: 3 msgid: 90001 params: '冒险者'");
        step(1);
        const auto strip = pilot::findOnScreen("broadcasts/scroll");
        ASSERT_TRUE(strip && strip->isShown());
        const std::vector<pf::NodePtr> kept{strip, hud->findDescendant("time")};
        ASSERT_TRUE(kept.back());
        WALK_GUIDE_VIEW.open(9);
        const auto& lesson = *fw::findView<WalkGuideView>();
        for (int lessonStep = 1; lessonStep <= WalkGuideView::STEPS; ++lessonStep) {
            ASSERT_EQ(lesson.currentStep(), lessonStep);
            const auto where = testing::Message() << ", step " << lessonStep << ", the player at " << x;
            for (const char* part : {"walk_guide_words", "walk_guide_girl"}) {
                const pf::Rect box = pilot::findOnScreen(part)->worldBox();
                for (const auto& node : kept) {
                    EXPECT_FALSE(box.intersects(node->worldBox())) << part << " over " << node->path() << where;
                }
                for (const auto& button : buttons()) {
                    EXPECT_FALSE(box.intersects(button->worldBox())) << part << " over " << button->path() << where;
                }
            }
            if (const auto ring = pilot::findOnScreen("walk_guide_ring")) {
                const auto& hand = dynamic_cast<const pf::Image&>(*ring->children().back());
                for (int moment = 0; moment < 10; ++moment) {
                    step(0.1);
                    for (const auto& button : buttons()) {
                        EXPECT_FALSE(GuideResourceFactory::drawnBox(hand).intersects(button->worldBox()))
                            << "the ring's hand over " << button->path() << where;
                    }
                }
            }
            goOnWithTheWalkingLesson(lessonStep);
        }
        WALK_GUIDE_VIEW.close();
        step();
    }
}

TEST_F(Guides, ClosingTheGuidedScreenStartsTheGuideAgainWhichThenGivesUp) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {STAGE_GUIDE}, .taskId = 2});
    step(1);
    ASSERT_TRUE(shows("guide_target"));
    tap("guide_close");
    EXPECT_FALSE(HUNTERS_HALL_VIEW.isOpen());
    EXPECT_TRUE(GUIDE_VIEW.isOpen()) << "back at its first step, waiting for the screen";
    step(4);
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    EXPECT_THAT(scriptEnds(), ElementsAre(2));
}

TEST_F(Guides, AStepWhoseScreenClosesUnderItLooksAgainAndThenGivesUp) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {STAGE_GUIDE}, .taskId = 2});
    step(1);
    ASSERT_TRUE(shows("guide_target"));
    HUNTERS_HALL_VIEW.close();
    EXPECT_FALSE(shows("guide_target"));
    step(4);
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    EXPECT_THAT(scriptEnds(), ElementsAre(2));
}

TEST_F(Guides, ANavigationGuideEndsAtATouchElsewhereAndTellsNoTask) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {STAGE_GUIDE}, .isNavigation = true});
    step(1);
    ASSERT_TRUE(shows("guide_outside"));
    pilot::tapAt({40, 320});
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    EXPECT_TRUE(HUNTERS_HALL_VIEW.isOpen()) << "the touch went no further";
    step();
    EXPECT_THAT(scriptEnds(), IsEmpty());
}

// Steps of the test's own, on the campaign's stage list: 1 is a stage, 3 the shop button.
struct GuideRows : Guides {
    static constexpr int SHOWN_AT_ONCE = 9001;  // no delay, no mask, a highlight frame
    static constexpr int TWO_TARGETS = 9002;    // the stage and the shop, under a mask that lets touches through
    static constexpr int ON_THE_POPUP = 9003;   // the stage's popup, no mask

    GuideRows() {
        writeFile("res/tables/t_guide_table.tsv",
                  "cfg_guide_id\tcfg_step_id\tcfg_next_step_id\tcfg_guide_index\tcfg_view_name\t"
                  "cfg_guide_arrow_type\tcfg_guide_pic_desc\tcfg_mode\tcfg_dialog_desc\tcfg_delay\t"
                  "cfg_guide_target_desc\tcfg_guide_frame\tcfg_build_id\tcfg_guide_target_original_point\t"
                  "cfg_transmit_mouse_event\tcfg_stencil_shape\tcfg_has_circle\n"
                  "9001\t1\t0\t1\t\"HuntersHallView\"\t\"handRight\"\t\"\"\t0\t\"\"\t0\t\"20101\"\t1\t-1\t"
                  "\"center\"\t1\t0\t0\n"
                  "9002\t1\t0\t[1,3]\t\"HuntersHallView\"\t\"handRight\"\t\"\"\t1\t\"\"\t0.1\t\"20101\"\t0\t-1\t"
                  "\"center\"\t1\t0\t0\n"
                  "9003\t1\t0\t1\t\"HuntersHallFightView\"\t\"handRight\"\t\"\"\t0\t\"\"\t0.1\t\"\"\t0\t-1\t"
                  "\"center\"\t1\t0\t0\n");
    }

    /// The panels of the frame's two colours.
    static std::vector<pf::NodePtr> framePieces() {
        std::vector<pf::NodePtr> pieces;
        const std::function<void(const pf::NodePtr&)> look = [&](const pf::NodePtr& node) {
            for (const auto& child : node->children()) {
                const auto panel = std::dynamic_pointer_cast<pf::Panel>(child);
                const pf::Color color = panel ? panel->backgroundColor() : pf::Color();
                const bool ofFrame = color.r == 255 && (color.g == 255 || color.g == 246) && color.b < 200;
                if (ofFrame && panel->isShown()) pieces.push_back(child);
                look(child);
            }
        };
        look(pf::Engine::current().runningScene());
        return pieces;
    }
};

// A step with no delay whose screen is not open shows nothing and waits, without a time limit, for a run again.
TEST_F(GuideRows, AStepWhoseScreenIsNotOpenWaitsForTheStepToRunAgain) {
    GUIDE_VIEW.open({.guideIDList = {SHOWN_AT_ONCE}, .taskId = 9});
    step(5);
    EXPECT_TRUE(GUIDE_VIEW.isOpen());
    EXPECT_FALSE(shows("guide_target"));
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    EXPECT_FALSE(shows("guide_target")) << "nothing runs the step by itself";
    guidePauses().enableGuide(true);  // a resume, with nothing paused
    ASSERT_TRUE(shows("guide_target"));
    step();
    EXPECT_THAT(scriptEnds(), IsEmpty());
}

// The frame's two rings lie around the target: the target itself is not tinted.
TEST_F(GuideRows, TheHighlightFrameRingsTheTargetAndLeavesItClear) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {SHOWN_AT_ONCE}});
    const pf::Rect target = pilot::findOnScreen("guide_target")->worldBox();
    const auto ringsAt = [](pf::Vec2 point) {
        return std::ranges::count_if(framePieces(),
                                     [&](const pf::NodePtr& piece) { return piece->worldBox().contains(point); });
    };
    const double middle = target.center().y;
    EXPECT_EQ(ringsAt(target.center()), 0);
    EXPECT_EQ(ringsAt({target.x + 1, middle}), 0);
    EXPECT_EQ(ringsAt({target.x - 2, middle}), 2) << "within 3.5 points, both rings";
    EXPECT_EQ(ringsAt({target.right() + 6, middle}), 1) << "within 8 points, the outer ring";
    EXPECT_EQ(ringsAt({target.x + 4, target.top() + 6}), 1);
    EXPECT_EQ(ringsAt({target.x - 9, middle}), 0);
}

// With a mask that lets touches through, only a touch that begins over the main target goes on: another target
// elsewhere is the mask's, as is any other place.
TEST_F(GuideRows, UnderAMaskOnlyATouchOverTheMainTargetGoesThrough) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {TWO_TARGETS}, .taskId = 9});
    step(1);
    ASSERT_TRUE(shows("guide_target"));
    tap("storeBtn");
    EXPECT_TRUE(showsText("请按照指引进行"));
    EXPECT_TRUE(GUIDE_VIEW.isOpen()) << "the shop is not the step's to take";
    tap("guide_target");
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    step();
    EXPECT_THAT(scriptEnds(), ElementsAre(9));
}

TEST_F(GuideRows, AScreenClosedByItsBackdropEndsTheGuideThatPointsAtIt) {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    HUNTERS_HALL_FIGHT_VIEW.open({20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {ON_THE_POPUP}, .taskId = 9});
    step(1);
    ASSERT_TRUE(shows("guide_target"));
    pilot::tapAt({20, 20});  // on the popup's dark backdrop
    EXPECT_FALSE(HUNTERS_HALL_FIGHT_VIEW.isOpen());
    EXPECT_FALSE(GUIDE_VIEW.isOpen());
    step();
    EXPECT_THAT(scriptEnds(), ElementsAre(9));
}

TEST(GuidePictures, HandsBobByTheTargetsWidthAndTheGirlKeepsOnScreen) {
    using namespace GuideResourceFactory;
    EXPECT_DOUBLE_EQ(getCircleHandMoveOffset({300, 50}), 45);
    EXPECT_DOUBLE_EQ(getCircleHandMoveOffset({200, 50}), 42);
    constexpr pf::Size SCREEN{1136, 640};
    constexpr pf::Size BOX{560, 172};
    // Below a target in the upper half, above one in the lower half, and never lower than 171.
    EXPECT_DOUBLE_EQ(dialogPosition(SCREEN, {500, 500}, BOX).y, 500 - 283);
    EXPECT_DOUBLE_EQ(dialogPosition(SCREEN, {500, 300}, BOX).y, 300 + 161);
    EXPECT_DOUBLE_EQ(dialogPosition(SCREEN, {500, 320}, BOX).y, 171);
    EXPECT_DOUBLE_EQ(dialogPosition(SCREEN, {500, 10}, BOX).y, 171);
    EXPECT_DOUBLE_EQ(dialogPosition(SCREEN, {500, 10}, BOX).x, 568);
}

}  // namespace
}  // namespace gm
