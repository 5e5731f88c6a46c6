#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "platform/io/file_system.h"
#include "practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "protocol/p23.pb.h"
#include "protocol/p28.pb.h"
#include "protocol/p32.pb.h"
#include "support/task_table.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_task_risk_table.h"
#include "tables/t_task_table.h"

namespace practice {
namespace {

using PracticeTasks = PracticeTest;

void raiseTo(Player& player, int level) {
    while (player.level() < level) {
        addExperience(player, player.world.data.get(&tables::ExpTemplate::level, player.level() + 1).exp);
    }
}

/// The last push of the task, or null.
const p32::task_risk* lastPushOf(const TestClient& client, int taskId) {
    const p32::task_risk* found = nullptr;
    for (const auto* push : client.all<p32::sc_32011>()) {
        if (push->task().taskid() == taskId) found = &push->task();
    }
    return found;
}

TEST_F(PracticeTasks, AMainTaskIsCountedClaimedOnceAndLeadsToTheNext) {
    Player& player = client.signIn("newcomer");
    const auto& first = client.ask<p32::sc_32000>(32000).task_list(0);
    ASSERT_EQ(first.taskid(), 1);
    EXPECT_EQ(first.times_cm(), 0);
    EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: 1").error_code(), 1);

    const auto& row = world.data.get(&tables::Task::cfg_id, 1);
    ASSERT_EQ(row.cfg_action, "battle");
    client.forget();
    passStage(player, row.cfg_object, 3);
    client.settle();
    EXPECT_EQ(client.last<p32::sc_32000>().task_list(0).times_cm(), 1);

    EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: 1").error_code(), 0);
    EXPECT_EQ(client.last<p32::sc_32002>().taskid(), 1);
    EXPECT_EQ(client.last<p32::sc_32000>().task_list(0).taskid(), row.cfg_next.at(0));

    EXPECT_TRUE(player.reachedTasks.contains(row.cfg_next.at(0)));
    EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: 1").error_code(), 1);
}

/// Does the task's deed as the server would count it.
void doTheDeed(Player& player, const p32::task_msg& task) {
    if (task.action() == "battle") {
        passStage(player, task.object(), 3);
    } else if (task.action() == "player_upgrade") {
        raiseTo(player, task.object());
    } else {
        player.world.hooks.deedDone(player, task.action(), task.object());
    }
}

/// The last record of the task that the client heard of.
std::optional<p32::task_msg> lastHeardOf(const TestClient& client, int taskId) {
    std::optional<p32::task_msg> heard;
    for (const auto* list : client.all<p32::sc_32000>()) {
        for (const auto& each : list->task_list()) {
            if (each.taskid() == taskId) heard = each;
        }
    }
    return heard;
}

/// Along the main chain, each task done and claimed, until `arrived` holds for the main task; answers that task.
/// `beforeTheClaim` runs before each claim, with the task about to be claimed.
p32::task_msg walkTheChain(TestClient& client, Player& player, const std::function<bool(const p32::task_msg&)>& arrived,
                           const std::function<void(const p32::task_msg&)>& beforeTheClaim = {}) {
    p32::task_msg task = client.ask<p32::sc_32000>(32000).task_list(0);
    for (int guard = 0; guard < 20 && !arrived(task); ++guard) {
        doTheDeed(player, task);
        client.settle();
        if (beforeTheClaim) beforeTheClaim(task);
        EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: " + std::to_string(task.taskid())).error_code(), 0)
            << task.taskid() << " " << task.action();
        client.settle();
        for (const auto* list : client.all<p32::sc_32000>()) {
            for (const auto& each : list->task_list()) {
                if (each.type() == 1) task = each;
            }
        }
    }
    return task;
}

/// Along the chain to the first main task of that action.
p32::task_msg walkTheChainTo(TestClient& client, Player& player, const std::string& action) {
    return walkTheChain(client, player, [&](const p32::task_msg& task) { return task.action() == action; });
}

// The chain's growth goals name their deeds as the handbook does, without its "mx_": raising one of the
// protagonist's skills counts for "提升一次技能".
TEST_F(PracticeTasks, AGrowthGoalIsCountedByTheDeedItNames) {
    Player& player = client.signIn("newcomer");
    const p32::task_msg goal = walkTheChainTo(client, player, "skill_upgrade");
    ASSERT_EQ(goal.action(), "skill_upgrade");
    ASSERT_EQ(goal.times_cm(), 0);
    player.self.skills = {{10000101}};
    player.purse[SKILL_POINTS] = 5;
    raiseTo(player, world.data.get(&tables::PlayerSkillTemplate::id, 10000102).req_level);
    client.settle();
    client.forget();
    ASSERT_EQ(client.ask<p17::sc_17012>(17012, "skill_id: 10000102").result(), 0);
    client.settle();
    ASSERT_FALSE(client.all<p32::sc_32000>().empty()) << "the goal was not counted";
    EXPECT_EQ(client.last<p32::sc_32000>().task_list(0).times_cm(), 1);
    EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: " + std::to_string(goal.taskid())).error_code(), 0);
}

// A skill step that names a main task waits until its goal is met, as the client judges it: the first raise opens with
// the task before the first skill goal, so that the goal finds it open however eagerly the player raised before.
TEST_F(PracticeTasks, ASkillStepWaitsForItsMainTaskToBeDone) {
    Player& player = client.signIn("newcomer");
    const auto& step = world.data.get(&tables::PlayerSkillTemplate::id, 10000102);
    ASSERT_NE(step.req_task, 0);
    player.self.skills = {{10000101}};
    player.purse[SKILL_POINTS] = 5;
    raiseTo(player, step.req_level);
    const auto raise = [&] { return client.ask<p17::sc_17012>(17012, "skill_id: 10000102").result(); };
    walkTheChain(
        client, player, [&](const p32::task_msg& task) { return task.taskid() == step.req_task; },
        [&](const p32::task_msg&) { EXPECT_EQ(raise(), 3) << "before its task"; });
    EXPECT_EQ(raise(), 3) << "its task given";
    doTheDeed(player, client.ask<p32::sc_32000>(32000).task_list(0));
    client.settle();
    EXPECT_EQ(raise(), 0) << "its task done";
}

/// The task table with one goal asking a hero's level, as a studio's chain may: the starter chain asks none.
struct HeroGoalTable {
    static constexpr int TASK = 13;
    static constexpr int LEVEL = 19;
    pf::TemporaryFolder folder;

    HeroGoalTable() {
        const pf::FileSystem files = pf::FileSystem::forPack(folder.path());
        files.makeFolder("tables");
        files.write("tables/t_task_table.tsv", test::taskTableWithAHeroGoal(TASK, LEVEL));
    }
};

struct PracticeHeroGoal : HeroGoalTable, PracticeTest {
    PracticeHeroGoal() : PracticeTest({.firstFolder = folder.path()}) {}
};

// "任意英雄达到N级" is a state: a hero fed past the level meets it then, without the player gaining a level; one who
// stands above it when the task comes meets it on arrival.
TEST_F(PracticeHeroGoal, AHeroLevelGoalIsMetWhenAHeroIsFedPastItOrStandsAboveIt) {
    for (const bool fedBefore : {false, true}) {
        SCOPED_TRACE(fedBefore ? "fed before" : "fed after");
        TestClient& client = connect();
        Player& player = client.signIn(fedBefore ? "before" : "after");
        const auto fed = [&] {
            const Id64 id = player.heroes.empty() ? addHero(player, 601001).id : player.heroes.front().id;
            give(player, 302002, 10);  // 50 experience each
            player.purse[GOLD] = 1000;
            const std::string feeding = "id " + text(id) + " item { template_id: 302002 amount: 10 }";
            EXPECT_EQ(client.ask<p17::sc_17007>(17003, feeding).result(), 0);
            EXPECT_GE(findHero(player, id)->level, LEVEL);
        };
        const p32::task_msg goal = walkTheChain(
            client, player, [](const p32::task_msg& task) { return task.taskid() == TASK; },
            [&](const p32::task_msg& task) {
                if (fedBefore && task.taskid() == 12) fed();
            });
        ASSERT_EQ(goal.action(), "hero_upgrade");
        if (!fedBefore) {
            ASSERT_EQ(goal.times_cm(), 0) << "the goal held on arrival";
            client.forget();
            fed();
            client.settle();
        }
        const auto told = lastHeardOf(client, TASK);
        ASSERT_TRUE(told) << "the goal was not told as met";
        EXPECT_EQ(told->times_cm(), 1);
        EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: " + std::to_string(TASK)).error_code(), 0);
    }
}

// A goal that is a state of the player, of the main chain or a branch task, counts what holds when the task is
// given, and is met by the request that brings it about later. A hero put on the board before "让新英雄上阵" came
// left that task at 0/1 for good, since the board offers no move that puts a placed hero on it again; a main task's
// stage passed while a level goal waited asked to be passed again.
TEST_F(PracticeTasks, AStateGoalCountsWhatHoldsWhenItIsGivenAndWhatComesLater) {
    using Meet = std::function<void(TestClient&, Player&, const tables::Task&)>;
    const Meet placeTheHero = [](TestClient& client, Player& player, const tables::Task& task) {
        const auto owned = std::ranges::find(player.heroes, task.cfg_object, &Hero::templateId);
        const Id64 id = owned != player.heroes.end() ? owned->id : addHero(player, task.cfg_object).id;
        EXPECT_EQ(client.ask<p19::sc_19001>(19001, "id " + text(id) + " place: 2 style: 0").result(), 0);
    };
    const Meet raiseThePlayer = [](TestClient&, Player& player, const tables::Task& task) {
        raiseTo(player, task.cfg_object);
    };
    const Meet winTheStage = [](TestClient&, Player& player, const tables::Task& task) {
        passStage(player, task.cfg_object, 3);
    };
    // The branch tasks' levels are all reached by the rewards that lead to them.
    const struct {
        int taskId;
        Meet meet;
        bool alsoLater = true;
    } goals[] = {
        {9, placeTheHero}, {16, placeTheHero}, {10, raiseThePlayer}, {11, winTheStage}, {1003, raiseThePlayer, false}};
    for (const auto& [taskId, meet, alsoLater] : goals) {
        const auto& row = world.data.get(&tables::Task::cfg_id, taskId);
        for (const bool beforehand : {true, false}) {
            if (!beforehand && !alsoLater) continue;
            SCOPED_TRACE(
                fmt::format("task {} \"{}\", met {}", taskId, row.cfg_obj_des, beforehand ? "before" : "after"));
            TestClient& client = connect();
            Player& player = client.signIn(fmt::format("goal{}{}", taskId, beforehand ? "a" : "b"));
            const auto leadsToIt = [&](const p32::task_msg& task) {
                return std::ranges::count(world.data.get(&tables::Task::cfg_id, task.taskid()).cfg_next, taskId) > 0;
            };
            walkTheChain(
                client, player, [&](const p32::task_msg&) { return lastHeardOf(client, taskId).has_value(); },
                [&](const p32::task_msg& task) {
                    if (beforehand && leadsToIt(task)) meet(client, player, row);
                });
            const auto given = lastHeardOf(client, taskId);
            ASSERT_TRUE(given) << "the task never came";
            if (!beforehand) {
                ASSERT_EQ(given->times_cm(), 0) << "the goal held on arrival";
                client.forget();
                meet(client, player, row);
                client.settle();
            }
            const auto told = lastHeardOf(client, taskId);
            ASSERT_TRUE(told) << "the goal was not told as met";
            EXPECT_EQ(told->times_cm(), told->times());
            EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: " + std::to_string(taskId)).error_code(), 0);
        }
    }
}

// "再次通关林间小路" asks for one more win of a stage that the chain has passed already.
TEST_F(PracticeTasks, ABranchTasksStageAsksForOneMoreWin) {
    Player& player = client.signIn("newcomer");
    walkTheChain(client, player, [&](const p32::task_msg&) { return lastHeardOf(client, 1002).has_value(); });
    const auto& row = world.data.get(&tables::Task::cfg_id, 1002);
    ASSERT_TRUE(player.stageStars.contains(row.cfg_object));
    ASSERT_EQ(lastHeardOf(client, 1002)->times_cm(), 0);
    passStage(player, row.cfg_object, 3);
    client.settle();
    EXPECT_EQ(lastHeardOf(client, 1002)->times_cm(), 1);
}

TEST_F(PracticeTasks, ARewardThatRaisesALevelDoesNotBringItsTaskBack) {
    Player& player = client.signIn("newcomer");
    const p32::task_msg levelTask = walkTheChainTo(client, player, "player_upgrade");
    ASSERT_EQ(levelTask.action(), "player_upgrade");
    raiseTo(player, levelTask.object());
    addExperience(player, world.data.get(&tables::ExpTemplate::level, player.level() + 1).exp - player.self.exp - 1);
    client.settle();
    ASSERT_EQ(lastHeardOf(client, levelTask.taskid())->times_cm(), 1);
    const int level = player.level();
    const int id = levelTask.taskid();
    client.forget();
    EXPECT_EQ(client.ask<p32::sc_32001>(32001, "taskid: " + std::to_string(id)).error_code(), 0);
    EXPECT_GT(player.level(), level);
    for (const auto* list : client.all<p32::sc_32000>()) {
        for (const auto& task : list->task_list()) EXPECT_NE(task.taskid(), id);
    }
}

TEST_F(PracticeTasks, AVeteranIsAsFarAlongAsItsLevel) {
    Player& player = client.signIn("demo");
    const auto& task = client.ask<p32::sc_32000>(32000).task_list(0);
    EXPECT_LE(task.lv_limit(), player.level());
    EXPECT_GT(task.taskid(), 50);
}

TEST_F(PracticeTasks, AnAdventureIsCountedByItsDeedsAndClaimedOnce) {
    Player& player = client.signIn("demo");
    const auto& daily = client.ask<p32::sc_32010>(32010, "type: 3");
    const auto campaign = std::ranges::find_if(daily.tasks(), [&](const p32::task_risk& task) {
        return world.data.get(&tables::TaskRisk::cfg_id, task.taskid()).cfg_action == "mx_battle_zy";
    });
    ASSERT_NE(campaign, daily.tasks().end());
    const int id = campaign->taskid();
    const int needed = world.data.get(&tables::TaskRisk::cfg_id, id).cfg_param;
    const std::string claim = "type: 3 taskid: " + std::to_string(id);
    EXPECT_EQ(client.ask<p32::sc_32013>(32013, claim).result(), 1);

    for (int pass = 0; pass < needed; ++pass) passStage(player, 20101, 3);
    client.settle();
    EXPECT_EQ(client.last<p32::sc_32011>().task().status(), 1);
    EXPECT_EQ(client.ask<p32::sc_32013>(32013, claim).result(), 0);
    EXPECT_EQ(client.last<p32::sc_32012>().taskid(), id);
    EXPECT_EQ(client.ask<p32::sc_32013>(32013, claim).result(), 1);
}

// Each daily adventure is counted by the deed its card names, done in its own feature, and can then be claimed.
TEST_F(PracticeTasks, TheDailyAdventuresAreCountedByTheDeedsOfTheirFeatures) {
    client.signIn("demo");
    client.ask<p32::sc_32010>(32010, "type: 3");
    const auto challengeInArena = [&] {
        const p23::Enemy enemy = client.ask<p23::sc_23001>(23001).enemys(0);
        client.send(23002, "user_id " + text(gm::Id64::from(enemy.user_id())) + " pos: " + std::to_string(enemy.pos()));
        client.send(13002, "result: 1 star: 3");
    };
    const auto challengeCrusade = [&] {
        ASSERT_EQ(client.ask<p28::sc_28001>(28001, "id: 1").ret(), 0);
        client.send(13002, "result: 0");  // the first wave ends the journey, and counts as a challenge
    };
    const auto pickApples = [&] {
        clock.advance(3600);
        client.send(24010);
    };
    const struct {
        int taskId;
        std::function<void()> deed;
    } cases[] = {{2, challengeCrusade}, {3, challengeInArena}, {8, pickApples}};
    for (const auto& [taskId, deed] : cases) {
        SCOPED_TRACE(world.data.get(&tables::TaskRisk::cfg_id, taskId).cfg_name);
        client.forget();
        deed();
        const p32::task_risk* told = lastPushOf(client, taskId);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->param(), 1);
        if (told->status() != 1) continue;
        EXPECT_EQ(client.ask<p32::sc_32013>(32013, "type: 3 taskid: " + std::to_string(taskId)).result(), 0);
    }
    EXPECT_TRUE(world.problems().empty()) << world.problems().front();
}

// The activity list reads the crusade's tries from the last crusade info: it must have come before the list opens.
TEST_F(PracticeTasks, TheCrusadesTriesAreToldUnaskedOnceItIsOpen) {
    Player& newcomer = client.signIn("newcomer");
    EXPECT_TRUE(client.all<p28::sc_28000>().empty()) << "the crusade is closed";
    newcomer.openSystems.insert(402);
    client.send(32000);
    ASSERT_EQ(client.all<p28::sc_28000>().size(), 1u);
    EXPECT_EQ(client.last<p28::sc_28000>().times(), 3);
    client.send(32000);
    EXPECT_EQ(client.all<p28::sc_28000>().size(), 1u) << "once a sign-in";

    TestClient& veteran = connect();
    veteran.signIn("demo");
    ASSERT_EQ(veteran.all<p28::sc_28000>().size(), 1u);
    EXPECT_EQ(veteran.last<p28::sc_28000>().times(), 3);
    ASSERT_EQ(veteran.ask<p28::sc_28005>(28005, "dup_id: 1").ret(), 0);
    EXPECT_EQ(veteran.last<p28::sc_28000>().times(), 2);

    clock.advance(World::SECONDS_A_DAY);
    veteran.forget();
    veteran.send(10010);
    ASSERT_EQ(veteran.all<p28::sc_28000>().size(), 1u) << "the new day's";
    EXPECT_EQ(veteran.last<p28::sc_28000>().times(), 3);
}

TEST_F(PracticeTasks, AnAdventureThatALevelOpensOrCountsIsPushedAtThatLevel) {
    Player& player = client.signIn("newcomer");
    ASSERT_LT(player.level(), 20);
    for (const char* type : {"type: 3", "type: 4", "type: 5"}) client.ask<p32::sc_32010>(32010, type);
    const auto& spending = world.data.get(&tables::TaskRisk::cfg_id, 501);
    const auto& protagonist = world.data.get(&tables::TaskRisk::cfg_id, 101);
    ASSERT_EQ(spending.cfg_min_lv, 20);
    ASSERT_EQ(protagonist.cfg_action, "mx_player_upgrade");

    client.forget();
    raiseTo(player, 20);
    client.settle();
    const p32::task_risk* opened = lastPushOf(client, 501);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->status(), 0);
    ASSERT_NE(lastPushOf(client, 101), nullptr);
    EXPECT_EQ(lastPushOf(client, 101)->param(), 20);

    client.forget();
    client.send(32000);
    EXPECT_TRUE(client.all<p32::sc_32011>().empty()) << "a request tells again only what moved";

    raiseTo(player, protagonist.cfg_param);
    client.settle();
    ASSERT_NE(lastPushOf(client, 101), nullptr);
    EXPECT_EQ(lastPushOf(client, 101)->status(), 1);
}

}  // namespace
}  // namespace practice
