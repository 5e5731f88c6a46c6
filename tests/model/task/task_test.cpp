/*
 * Checks the player's tasks from the server push to what they set off. A pushed task updates the
 * list and may start a script, whose steps run one at a time, each waiting for SendScriptEnd and
 * for popups, pauses or a story to be over. TaskDeploy takes the go button's task, walks to an NPC
 * and opens the feature on arrival. The fixture records walks and lets them arrive at once, so
 * most tests see the opened view without waiting.
 */
#include "framework/view.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/guide_pauses.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/task/task_command.h"
#include "model/task/task_data_proxy.h"
#include "model/task/task_deploy.h"
#include "model/task/task_events.h"
#include "model/task/task_vo.h"
#include "protocol/p32.pb.h"
#include "support/model/model_test.h"
#include "tables/t_task_risk_table.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Tasks : public test::ModelTest {
protected:
    Tasks() {
        // Arrival is called inside the same call as the walk, so a view opened on arrival can be
        // checked straight after handle().
        world().actions.findPathToNpc = [this](int npcId, const std::function<void()>& onArrival) {
            walks.push_back(npcId);
            onArrival();
        };
    }

    void pushMainTask(int id, const std::string& fields = {}) {
        // The extra fields are pasted into the text message as they are, so a caller can add
        // conditions, scripts or counts in text format.
        push<p32::sc_32000>("task_list {type: 1 times: 1 taskid: " + std::to_string(id) + " " + fields + "}");
        step();
    }

    /// An id without a row keeps the script that it is given.
    void runScript(const std::string& script, int id = 900) {
        TaskCommand::SendTaskUpdate(
            std::make_shared<TaskRecord>(TaskRecord{.taskid = id, .times = 1, .script_be = script}));
        step();
    }

    std::vector<int> guides() const {
        std::vector<int> ids;
        // Takes the first id of each guide in the order of opening; at(0) throws if a guide came
        // without ids.
        for (const GuideArgs& guide : opened(GUIDE_VIEW)) ids.push_back(guide.guideIDList.at(0));
        return ids;
    }

    Task::TaskDataProxy& adventures = fw::getDataProxy<Task::TaskDataProxy>();
    TaskVo& tasks = TaskVo::getInstance();
    std::vector<int> walks;
};

TEST(TaskScript, IsEveryWordWithANumber) {
    // A pair needs a word directly before the colon and a number directly after it. So 4xclose:0
    // splits into 4 and xclose without a separator, a: and :7 are dropped, and b:c:2 leaves only c
    // with 2.
    EXPECT_THAT(ParseScript("guide:1178,plot:4xclose:0 a: :7 b:c:2"),
                ElementsAre(ScriptStep{"guide", "1178"}, ScriptStep{"plot", "4"}, ScriptStep{"xclose", "0"},
                            ScriptStep{"c", "2"}));
}

TEST_F(Tasks, KeepsTheListAndJudgesProgressById) {
    // With no main task yet, an id counts as finished. Once main task 10 is current, lower ids
    // such as 9 are finished and 10 itself is not.
    EXPECT_TRUE(featureLinks().isTaskFinished(99));
    pushMainTask(10);
    push<p32::sc_32000>(R"(task_list {type: 1 taskid: 10 times: 1} task_list {type: 2 taskid: 1001 times: 2}
                           task_list {type: 2 taskid: 1002 times: 1 times_cm: 1})");
    EXPECT_TRUE(featureLinks().isTaskFinished(9));
    EXPECT_FALSE(featureLinks().isTaskFinished(10));
    // Task 1002 was pushed after 1001 but comes first, because its times_cm has reached its times.
    EXPECT_EQ(tasks.getTaskListByType(TASK_TYPE::BRANCH).at(0)->taskid, 1002);
    EXPECT_EQ(tasks.getFinishedTaskNumByType(), 1);

    push<p32::sc_32002>("taskid: 10");
    EXPECT_FALSE(tasks.getMainTaskID());
    // The second push repeats main task 10 unchanged and brings two branch tasks, yet raises one
    // event, for type 2. Removing task 10 raises the last one, for type 1.
    EXPECT_THAT(events(GLOBAL_EVENT.TASK_INFO_UPDATE), ElementsAre(ElementsAre(1), ElementsAre(2), ElementsAre(1)));
}

TEST_F(Tasks, TheSignInClaimsARewardAndStartsNoScript) {
    // The first pushes count as the sign-in: finished task 900 is claimed, but neither its closing
    // script nor the opening script of 901 runs.
    pushMainTask(900, R"(times_cm: 1 script_af: "guide:1")");
    pushMainTask(901, R"(script_be: "guide:2")");
    // After these four seconds the sign-in is over and scripts may start.
    step(4);
    pushMainTask(902, R"(script_be: "guide:3" lv_limit: 11)");
    pushMainTask(903, R"(script_be: "guide:4")");
    // Of the later tasks, 902 is held back by lv_limit 11, 903 opens guide 4, and the already
    // finished 904 skips its opening script for the closing one, guide 6.
    pushMainTask(904, R"(times_cm: 1 script_be: "guide:5" script_af: "guide:6")");
    EXPECT_THAT(sentTexts<p32::cs_32001>(), ElementsAre("taskid: 900"));
    EXPECT_THAT(guides(), ElementsAre(4, 6));
}

// Task 1 is the exception to the rule above: its script is announced although it arrives in the
// sign-in.
TEST_F(Tasks, TheFirstTaskStartsItsScriptAtSignIn) {
    pushMainTask(1);
    EXPECT_EQ(eventCount(Task_EVENT.TASKSCRIPT_UPDATE), 1);
}

TEST_F(Tasks, AScriptRunsOneStepAtATimeAndOnlyOnce) {
    runScript("plot:4,openHunters:0,guide:7,guide:8");
    EXPECT_EQ(opened(PLOT_DIALOG).at(0).taskId, 900);
    EXPECT_FALSE(HUNTERS_HALL_MAP.isOpen());
    TaskCommand::SendScriptEnd(900);
    EXPECT_TRUE(HUNTERS_HALL_MAP.isOpen());
    TaskCommand::SendScriptEnd(900, true);
    EXPECT_THAT(guides(), ElementsAre(7));
    step();
    TaskCommand::SendScriptEnd(900);
    // Id 900 has already run its script, so the new text with guide 9 is ignored.
    runScript("guide:9");
    EXPECT_THAT(guides(), ElementsAre(7, 8));
}

TEST_F(Tasks, PopupsHoldTheNextStep) {
    TaskCommand::Enable(true);  // an escape from battle resumes without having paused
    guidePauses().enableAll(false);
    TaskCommand::Enable(false);
    runScript("guide:1,guide:2");
    // This lifts only the pause set by TaskCommand; the popup hold from guidePauses is still on,
    // so no guide may open.
    TaskCommand::Enable(true);
    EXPECT_THAT(guides(), IsEmpty());

    guidePauses().enableAll(true);
    TaskCommand::Enable(false);
    TaskCommand::Enable(true);
    // Guide 2 stays out because the step of guide 1 has not been ended.
    EXPECT_THAT(guides(), ElementsAre(1));
}

TEST_F(Tasks, AStepThatWaitedForTheTownWaitsForAPopupThatOpenedMeanwhile) {
    world().inStory = true;
    runScript("guide:1");
    guidePauses().enableAll(false);
    // The end of the story removes one reason to wait, but the step has to check for popups again
    // at that moment instead of opening at once.
    world().endStory();
    EXPECT_THAT(guides(), IsEmpty());

    guidePauses().enableAll(true);
    EXPECT_THAT(guides(), ElementsAre(1));
}

TEST_F(Tasks, AVeteranIsAskedOnceAboutTheGuides) {
    constexpr int BEGINNER_TASK = 0;
    player().isOldPlayer = true;
    // An ordinary task asks nothing, and its guide 1 does not open either: the list at the end
    // holds only 2 and 3.
    runScript("guide:1");
    EXPECT_FALSE(shown.box);

    runScript("guide:2,guide:3", BEGINNER_TASK);
    // Answer 2 keeps the guides. One answer covers the whole script, so guide 3 opens without a
    // second question.
    shown.answer(2);
    TaskCommand::SendScriptEnd(BEGINNER_TASK);
    EXPECT_THAT(guides(), ElementsAre(2, 3));
}

TEST_F(Tasks, AVeteranWhoSkipsTheGuidesStillGetsThePlot) {
    player().isOldPlayer = true;
    runScript("plot:4,guide:3", 0);
    // Answer 1 drops the guide steps only: the plot still opens, and ending it brings no guide 3.
    shown.answer(1);
    TaskCommand::SendScriptEnd(0);
    EXPECT_THAT(takeOpenings(), ElementsAre("PlotDialog"));
}

TEST_F(Tasks, TheClientReportsOnlyItsOwnActions) {
    pushMainTask(900, R"(action: "battle")");
    // A battle task is not the client's to report, so this event sends nothing; the same event
    // sends cs_32003 once the action is npc_talk.
    sendGlobalEvent(Task_EVENT.SPECIAL_TASK_COMPLETE);
    pushMainTask(900, R"(action: "npc_talk" object: 4 param: "100101")");
    Task::TaskDeploy::handle(*tasks.getMainTaskInfo());
    sendGlobalEvent(Task_EVENT.SPECIAL_TASK_COMPLETE);
    EXPECT_THAT(walks, ElementsAre(4));
    EXPECT_EQ(opened(TASK_PLOT_DIALOG).at(0).plotId, 100101);
    EXPECT_THAT(sentTexts<p32::cs_32003>(), ElementsAre("taskid: 900"));
}

TEST_F(Tasks, TheGoButtonWalksToTheFeature) {
    const auto go = [](const char* action, int object) {
        Task::TaskDeploy::handle({.object = object, .action = action});
    };
    go("battle", 20001);  // a chapter's start, while the campaign is locked
    EXPECT_THAT(shown.toasts, SizeIs(1));
    go("battle", 20101);
    go("mx_battle_zy", 0);
    ASSERT_THAT(opened(HUNTERS_HALL_VIEW), SizeIs(2));
    EXPECT_EQ(opened(HUNTERS_HALL_VIEW)[0].levelUID, 20101);
    // The task's object travels to the hall as levelUID; mx_battle_zy comes with object 0 and
    // leaves it unset.
    EXPECT_FALSE(opened(HUNTERS_HALL_VIEW)[1].levelUID);

    openSystems({SYSTEM_ID::DARK_ABYSS});
    go("battle", 10001);
    EXPECT_EQ(opened(HERO_ROAD_VIEW).at(0).taskObjectID, 10001);
    go("battle_hlsd", 0);
    go("hero_evolve", 0);
    // Six calls leave five walks, so not every go ends in one.
    EXPECT_THAT(walks, ElementsAre(3, 3, 3, 2, 12));
}

/// A screen that the player opens over the town.
class Cover : public fw::View {
public:
    Cover() : View("Cover", FullScreen) {}
    void initialize() override {
        View::initialize();
        createLayer();
    }
};

TEST_F(Tasks, AnArrivalLeavesAScreenOpenedOnTheWayAlone) {
    std::vector<std::function<void()>> arrivals;
    // Replaces the fixture's instant walk with one that stores the arrival, so that a screen can
    // open while the player is still walking.
    world().actions.findPathToNpc = [&](int, const std::function<void()>& onArrival) { arrivals.push_back(onArrival); };
    Task::TaskDeploy::handle({.object = 20101, .action = "battle"});
    const auto cover = fw::addView<Cover>();
    step();
    arrivals.at(0)();
    EXPECT_THAT(opened(HUNTERS_HALL_VIEW), IsEmpty());

    // A screen that was open when the walk began, such as the task list that closes as it starts it, is no reason.
    Task::TaskDeploy::handle({.object = 20101, .action = "battle"});
    arrivals.at(1)();
    EXPECT_THAT(opened(HUNTERS_HALL_VIEW), SizeIs(1));
}

TEST_F(Tasks, BelowItsLevelATaskOffersTheDarkAbyss) {
    Task::TaskDeploy::handle({.object = 20101, .action = "battle", .lv_limit = 20});
    // The text names the limit of the task, 20. Answer 1 then opens the hero road directly,
    // without a walk.
    EXPECT_THAT(shown.boxText(), testing::HasSubstr("20级"));
    shown.answer(1);
    EXPECT_TRUE(HERO_ROAD_VIEW.isOpen());
    EXPECT_THAT(walks, IsEmpty());
}

TEST_F(Tasks, KeepsTheAdventures) {
    int notices = 0;
    const auto watching = adventures.taskRiskList.observe([&] { ++notices; });
    push<p32::sc_32010>("tasks {type: 4 taskid: 101 status: 1}");
    push<p32::sc_32010>("tasks {type: 3 taskid: 1} tasks {type: 3 taskid: 502} tasks {type: 3 taskid: 9999}");
    push<p32::sc_32011>("task {type: 5 taskid: 502}");
    push<p32::sc_32011>("task {type: 5 taskid: 501}");
    // Four pushes give only three notices.
    EXPECT_EQ(notices, 3);
    EXPECT_THAT(adventures.taskRiskList(), SizeIs(3));
    EXPECT_EQ(adventures.newResumeTask()->taskid, 501);
    EXPECT_FALSE(adventures.hasCanGetTask().daily);
    // Task 101, pushed with status 1, counts as long-term: it sets the first of the four flags and
    // not daily. After sc_32012 names it, longTerm goes out.
    EXPECT_THAT(adventures.hasCanGetLongTask(), ElementsAre(true, false, false, false));
    push<p32::sc_32012>("taskid: 101");
    EXPECT_FALSE(adventures.hasCanGetTask().longTerm);

    player().level = 20;
    // The plain lookup already names row 503 at level 20, while the ByCondition one gives null
    // there and a row only at 25. Callers have to handle that null.
    EXPECT_EQ(adventures.getFirstNotOpenConsumeTask()->cfg_id, 503);
    EXPECT_EQ(adventures.getFirstNotOpenConsumeTaskByCondition(), nullptr);
    player().level = 25;
    EXPECT_NE(adventures.getFirstNotOpenConsumeTaskByCondition(), nullptr);
}

}  // namespace
}  // namespace gm
