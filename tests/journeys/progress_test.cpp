#include "support/app/journey.h"

#include "model/battle/battle_routes.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "model/hero/hero_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "model/star/star_routes.h"
#include "model/target/target_routes.h"
#include "model/task/task_data_proxy.h"
#include "model/task/task_routes.h"
#include "model/task/task_vo.h"
#include "model/unlock/unlock_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/progress.h"
#include "practice_server/server.h"
#include "screens/guide/walk_guide_view.h"
#include "screens/star/star_main_view.h"
#include "screens/star/star_tab_view.h"
#include "support/app/newcomer.h"
#include "support/gallery.h"

namespace gm {
namespace {

using testing::IsSupersetOf;

struct ProgressJourney : test::Journey {
    ProgressJourney() {
        signIn("demo");
        step(2);
    }

    practice::Player& role() { return *server().world().findByAccount("demo"); }
};

TEST_F(ProgressJourney, LevelsUpAndTakesTheRewardsOfTwoTargets) {
    // Past the first two targets' tasks, and no longer excused from them.
    role().isVeteran = false;
    role().reachedTasks = {3, 23, 29};
    practice::addExperience(role(), role().self.exp * 3);
    awaitView(LEVELUP_DIALOG_VIEW.name);
    tap("button_ok");

    auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    const int suit = role().sex == 1 ? 901009 : 901010;
    const int suitsBefore = bag.getItemCountByTemplateId(suit);
    tap("checkBox3");
    tap("领取时装");
    awaitText("领取成功");
    EXPECT_EQ(bag.getItemCountByTemplateId(suit), suitsBefore + 1);
    bag.newEquipList.clear();  // the offer to wear it is no part of this journey

    tap("btnGet");
    tap("继续努力");
    step(2);
    tap("完成主线");
    awaitText("主角达到15级(已满足)");
}

// A new player goes from the prologue through the first chapter, led only by the guide, the dialogues and the task
// button.
constexpr int CHAPTER_STAGES[] = {20001, 20101, 20102, 20103, 20106, 20107};
constexpr int LAST_TASK_OF_THE_CHAPTER = 7;

struct FirstChapter : test::Journey {
    explicit FirstChapter(const pilot::Options& options = {}) : Journey(options) {}

    static Dungeons::DungeonsDataProxy& dungeons() { return fw::getDataProxy<Dungeons::DungeonsDataProxy>(); }

    bool tapIfShown(std::string_view what) {
        const auto node = pilot::findOnScreen(what);
        if (node) pilot::tap(*node);
        return node != nullptr;
    }

    /// The walking lesson points at a spot on the ground and shows which way to drag; false while a popup stands
    /// over it.
    bool followTheWalkingLesson() {
        const auto lesson = fw::findView<WalkGuideView>();
        const int step = lesson->currentStep();
        if (tapIfShown("walk_guide_tap")) return true;
        if (step == 3) {
            pilot::drag({900, 200}, {600, 200}, [this] { this->step(0.02); });
        } else if (const auto ring = pilot::findOnScreen("walk_guide_ring")) {
            pilot::tapAt(ring->toWorld({}));
            this->step(3);
        } else {
            return false;
        }
        return true;
    }

    /// What the screen asks for now, and nothing else: the guide's target, a dialogue's next line, an announcement
    /// or a result to tap away, and, when nothing else shows, the main task.
    void playOn() {
        for (const char* name : {"Levelup.LevelupDialogView", "SystemOpenView", "HeroNewCharacterSkillView"}) {
            if (isOpen(name)) seen.insert(name);
        }
        if (isOpen(WALK_GUIDE_VIEW.name) && followTheWalkingLesson()) {
        } else if (isOpen("AcquireHeroView")) {
            tapIfShown("ok_btn");  // the new hero's popup closes only by its button
        } else if (isOpen("ExtractAwardView")) {
            tapIfShown("close_btn");  // once the draw's results are all shown
        } else if (tapIfShown("guide_target")) {
            ++guideTaps;
        } else if (test::followTheSlideLesson(*this)) {
        } else if (BATTLE_NODE_PLOT_DIALOG.isOpen() || PLOT_DIALOG.isOpen() || TASK_PLOT_DIALOG.isOpen()) {
            tapIfShown("plot_touch");
        } else if (isOpen(BATTLE_RESULT_VIEW_NAME) || TASK_REWARD_TIP_VIEW.isOpen()) {
            pilot::tapAt({100, 100});
        } else if (TURN_REWARD_VIEW.isOpen()) {
            // The screen says how many cards may still be turned.
            tapIfShown("aotuBtn") || tapIfShown("cardbg1") || tapIfShown("cardbg2") || tapIfShown("cardbg3") ||
                tapIfShown("Button_ok");
        } else if (isOpen("Levelup.LevelupDialogView") || isOpen("SystemOpenView") ||
                   isOpen("HeroNewCharacterSkillView") || isOpen(NEW_SKILL_OPEN_VIEW.name)) {
            pilot::tapAt({100, 100});
        } else if (isOpen("TargetSuitDetailView") || isOpen("TargetDetailView")) {
            tapIfShown("继续努力");  // a new growth target shows itself
        } else if (pilot::showsText("请选择主角技能")) {
            // No battle guide points at the skills yet: the battle is left to automatic play.
            tapIfShown("btnauto");
        } else if (!isOpen(GUIDE_VIEW.name) && !worldStatus().inStory() && tapIfShown("main_task")) {
            ++taskTaps;
        }
        step(0.5);
    }

    bool chapterIsDone() const {
        return std::ranges::all_of(CHAPTER_STAGES, [](int id) { return dungeons().isLevelPassedWithUID(id); }) &&
               TaskVo::getInstance().getCurrMainTaskId() != LAST_TASK_OF_THE_CHAPTER && !worldStatus().inStory();
    }

    /// Plays on, noting the screens seen, until the main task is `taskId` or the turns run out.
    void playToTask(int taskId, int turns = 3000) {
        for (int turn = 0; turn < turns && getCurrMainTaskId() != taskId && !isOpen(FIGHT_FAIL_VIEW_NAME); ++turn) {
            for (const char* name : {"MessageBox", "AcquireHeroView", "ExtractAwardView", "Star.StarMainView"}) {
                if (isOpen(name)) seen.insert(name);
            }
            playOn();
        }
        await(
            "main task " + std::to_string(taskId), [&] { return getCurrMainTaskId() == taskId; }, 1);
    }

    static int getCurrMainTaskId() { return TaskVo::getInstance().getCurrMainTaskId(); }

    std::set<std::string> seen;
    int guideTaps = 0;
    int taskTaps = 0;
};

TEST_F(FirstChapter, ANewcomerIsLedFromThePrologueToTheEndOfTheChapter) {
    signIn("newcomer");
    for (int turn = 0; turn < 3000 && !chapterIsDone() && !isOpen(FIGHT_FAIL_VIEW_NAME); ++turn) playOn();
    for (const int stage : CHAPTER_STAGES) EXPECT_TRUE(dungeons().isLevelPassedWithUID(stage)) << stage;
    EXPECT_GE(guideTaps, 10);
    EXPECT_GE(taskTaps, 8);
    EXPECT_THAT(seen, IsSupersetOf({"Levelup.LevelupDialogView", "SystemOpenView"}));
    EXPECT_GE(Util::getCharacterLevel(), 4);
}

// Main task 8 is the first summon: the task button's guide leads to the hero board, whose first draw needs no box and
// brings 601001; at task 9 it leads to the line-up, where the drag guide shows him the way to the front.
TEST_F(FirstChapter, ANewcomerSummonsHisFirstHeroAtTaskEightAndPutsHimOnTheBoardAtTaskNine) {
    signIn("newcomer");
    playToTask(8);
    const auto roster = [] { return fw::getDataProxy<Hero::HeroDataProxy>().getHeroListByRace(); };
    EXPECT_TRUE(roster().empty());
    seen.clear();
    playToTask(7, 200);
    EXPECT_THAT(seen, IsSupersetOf({"AcquireHeroView", "ExtractAwardView"}));
    EXPECT_FALSE(seen.contains("MessageBox"));
    ASSERT_EQ(roster().size(), 1U);
    const auto newcomer = roster().front();
    EXPECT_EQ(newcomer->templateId, 601001);

    playToTask(9);
    seen.clear();
    for (int turn = 0; turn < 60 && !pilot::findOnScreen("drag_guide_hand"); ++turn) playOn();
    ASSERT_TRUE(pilot::findOnScreen("drag_guide_hand"));
    EXPECT_TRUE(pilot::showsText("按住英雄，\n把他拖到星阵里\n就能上阵啦！"));
    auto& tab = *STAR_MAIN_VIEW.find<Star::StarMainView>()->formationTab();
    const auto centreOf = [](const pf::NodePtr& node) { return node->toWorld(node->size().center()); };
    pilot::drag(centreOf(pilot::findOnScreen("hero_601001/View/drag")), centreOf(tab.getPosList(2)),
                [this] { step(); });
    await("601001 on board place 2", [&] { return tab.fighterOn(2) == newcomer->id; });
    step(0.5);
    EXPECT_FALSE(pilot::findOnScreen("drag_guide_hand"));
    const auto task = TaskVo::getInstance().getMainTaskInfo();
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->isDone());  // its reward waits
}

struct FirstChapterInPictures : FirstChapter {
    FirstChapterInPictures() : FirstChapter({.draws = true}) {}
};

// A newcomer who put his first hero on the board before task 9 came finds it done on arrival: the line-up shows no
// lesson that asks for the drag again, and the task button takes its reward and leads on.
TEST_F(FirstChapterInPictures, AHeroPlacedBeforeTaskNineLeavesItDoneAndTheLineUpWithoutALesson) {
    signIn("newcomer");
    playToTask(8);
    playToTask(7, 200);
    const auto centreOf = [](const pf::NodePtr& node) { return node->toWorld(node->size().center()); };
    STAR_MAIN_VIEW.open();
    step(1.5);
    auto* screen = STAR_MAIN_VIEW.find<Star::StarMainView>();
    ASSERT_TRUE(screen);
    pilot::drag(centreOf(pilot::findOnScreen("hero_601001/View/drag")), centreOf(screen->formationTab()->getPosList(2)),
                [this] { step(); });
    await("601001 on the board", [&] { return screen->formationTab()->fighterOn(2).has_value(); });
    tap("BtnClose");

    playToTask(9);
    const auto task = TaskVo::getInstance().getMainTaskInfo();
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->isDone()) << "the hero stood on the board when the task came";
    for (int turn = 0; turn < 20 && !pilot::showsText("已完成，点击领取奖励"); ++turn) {
        if (isOpen("Levelup.LevelupDialogView") || isOpen("SystemOpenView")) pilot::tapAt({100, 100});
        step(0.5);
    }
    EXPECT_TRUE(pilot::showsText("已完成，点击领取奖励"));
    test::saveToGallery("MainView.task_nine_done");
    STAR_MAIN_VIEW.open();
    step(2);
    EXPECT_FALSE(pilot::findOnScreen("drag_guide_hand"));
    EXPECT_FALSE(pilot::showsText("按住英雄，\n把他拖到星阵里\n就能上阵啦！"));
    tap("BtnClose");
    playToTask(10, 200);
}

}  // namespace
}  // namespace gm
