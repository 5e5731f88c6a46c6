// The whole main task chain, walked as a player walks it: every stage passed once with three stars and its cards
// taken, a level goal reached by playing on through the campaign's next open stages, as its go button sends him,
// every skill goal by raising one of the protagonist's skills, every other goal done when it comes, every reward
// claimed from the tip. The heroes are those the chain brings, as they come: at their own star and the lowest quality,
// never evolved, and the first is fed every potion. An eager player walks the first chapter too: he raises every skill
// he may as soon as a task comes, so that its skill goal finds only what opened for it.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "practice_fixture.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "protocol/p17.pb.h"
#include "protocol/p32.pb.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_combat_table.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_player_skill_template_table.h"

namespace practice {
namespace {

constexpr int EXPERIENCE = 4;
constexpr int POTIONS[] = {302001, 302002, 302003, 302004};
constexpr int SECOND_FIGHT_OFFSET = 100000;  // the combat of a stage's second fight
constexpr int RUNS_A_DAY = 20;
constexpr double DAY = 24 * 3600;
/// The one-key upgrade raises the protagonist's first six skills, and not the further ones of his career.
constexpr int MAIN_SKILLS = 6;

struct PracticeTaskChain : PracticeTest {
    Player* player = nullptr;
    bool isEager = false;
    int walked = 0;
    int raisedForGoals = 0;

    int64_t experience() const {
        int64_t total = player->self.exp;
        for (int level = 2; level <= player->level(); ++level) {
            total += world.data.get(&tables::ExpTemplate::level, level).exp;
        }
        return total;
    }

    /// The current main task as the client hears of it when it asks.
    std::optional<p32::task_msg> mainTask() {
        for (const auto& task : client.ask<p32::sc_32000>(32000).task_list()) {
            if (task.type() == 1) return task;
        }
        return std::nullopt;
    }

    /// What the stage's fights pay, the fight on the way and the cards too, as a win does; a day's play ends long
    /// before the day's fully rewarded runs.
    void win(int stageId) {
        if (countedToday(*player, DailyCounter::DungeonEntries, campaign::CAMPAIGN) >= RUNS_A_DAY) {
            clock.advance(DAY);
            beginDayIfNew(*player);
        }
        const campaign::Stage& stage = *campaign::findStage(*player, stageId);
        if (world.data.find(&tables::Combat::id, SECOND_FIGHT_OFFSET + stageId))
            campaign::payFightOnTheWay(*player, stage);
        const campaign::Loot loot = campaign::completeRun(*player, stage, 3);
        give(*player, loot.drops);
        give(*player, loot.cards);
        passStage(*player, stageId, 3);
    }

    /// The campaign's first stage that the player may challenge and has not passed. The client keeps a chapter shut
    /// below its level.
    const campaign::Stage* nextOpenStage() const {
        for (const auto* chapter : world.data.all<campaign::Chapter>()) {
            if (chapter->chapter_type != campaign::CAMPAIGN || chapter->enter_level > player->level()) continue;
            for (const int stageId : chapter->dup_list) {
                const campaign::Stage* stage = campaign::findStage(*player, stageId);
                if (stage && campaign::stateOf(*player, *stage) == campaign::OPEN) return stage;
            }
        }
        return nullptr;
    }

    /// The go button opens the campaign at its last open chapter: the player wins its next stages until he has the
    /// level, and trains for what no open stage gives.
    void playOnTo(int level) {
        while (player->level() < level) {
            const campaign::Stage* stage = nextOpenStage();
            if (!stage) return raiseTo(level);
            win(stage->id);
        }
    }

    void raiseTo(int level) {
        while (player->level() < std::min(level, HIGHEST_LEVEL)) {
            addExperience(*player, world.data.get(&tables::ExpTemplate::level, player->level() + 1).exp);
        }
    }

    /// Whether a raise of the protagonist's waits for the main task before this one, as a skill goal's does.
    bool keepsARaiseFor(int taskId) const {
        const auto steps = world.data.where(&tables::PlayerSkillTemplate::req_career, player->career);
        return std::ranges::any_of(steps,
                                   [&](const auto* step) { return step->level > 1 && step->req_task == taskId - 1; });
    }

    /// Raises the first of the protagonist's skills that the server lets rise; false when none would.
    bool raiseASkill() {
        for (const Skill& skill : std::vector(player->self.skills)) {
            if (skill.templateId() % 100 > MAIN_SKILLS) continue;
            if (client.ask<p17::sc_17012>(17012, fmt::format("skill_id: {}", skill.id + 1)).result() == 0) return true;
        }
        return false;
    }

    void raiseEverySkill() {
        while (raiseASkill()) {
        }
    }

    void doTheDeed(const p32::task_msg& task) {
        if (task.action() == "battle") return win(task.object());
        if (task.action() == "player_upgrade") return playOnTo(task.object());
        // The eager player has raised all he could: his goal finds a raise open only where one waited for it.
        if (task.action() == "skill_upgrade" && (!isEager || keepsARaiseFor(task.taskid()))) {
            EXPECT_TRUE(raiseASkill()) << "no skill can rise";
            ++raisedForGoals;
            return;
        }
        const auto isTheHero = [&](const Hero& hero) { return hero.templateId == task.object(); };
        if (task.action() == "hero_ready" && std::ranges::none_of(player->heroes, isTheHero)) {
            addHero(*player, task.object());
        }
        world.hooks.deedDone(*player, task.action(), task.object());
    }

    /// The level-up screen feeds a hero every potion of a kind at one tap: the first hero has them all.
    void feedEveryPotion() {
        if (player->heroes.empty()) return;
        for (const int potion : POTIONS) {
            const int64_t count = countOf(*player, potion);
            if (count == 0) continue;
            const std::string feeding = fmt::format("id {} item {{ template_id: {} amount: {} }}",
                                                    text(player->heroes.front().id), potion, count);
            client.ask<p17::sc_17007>(17003, feeding);
        }
    }

    /// Claims the task as the tip's tap does, and checks that the goods the tip showed were given.
    void claimAndCheckThePay(const p32::task_msg& task) {
        const auto* drop = world.data.find(&tables::DropTemplate::id, task.award());
        ASSERT_TRUE(drop && !drop->extra_client_display.empty()) << "the tip's reward row is empty";
        std::map<int, int64_t> before;
        for (const auto& shown : drop->extra_client_display) {
            before[shown.template_id] =
                shown.template_id == EXPERIENCE ? experience() : countOf(*player, shown.template_id);
        }
        ASSERT_EQ(client.ask<p32::sc_32001>(32001, fmt::format("taskid: {}", task.taskid())).error_code(), 0);
        for (const auto& shown : drop->extra_client_display) {
            const int64_t now = shown.template_id == EXPERIENCE ? experience() : countOf(*player, shown.template_id);
            EXPECT_EQ(now - before[shown.template_id], shown.least) << "item " << shown.template_id;
        }
    }

    /// Walks the chain to its end, or until the main task is `last`, counting the tasks in `walked`.
    void walkTheChain(const std::string& account, std::optional<int> last = std::nullopt) {
        player = &client.signIn(account);
        for (auto task = mainTask(); task && task->taskid() != last && walked < 200; task = mainTask(), ++walked) {
            SCOPED_TRACE(
                fmt::format("main task {} \"{}\" at level {}", task->taskid(), task->obj_des(), player->level()));
            EXPECT_LT(task->times_cm(), task->times()) << "the goal is met on arrival";
            // A skill goal takes one raise, and the eager player raises the rest at once.
            const bool isSkillGoal = task->action() == "skill_upgrade";
            if (isEager && !isSkillGoal) raiseEverySkill();
            doTheDeed(*task);
            if (isEager && isSkillGoal) raiseEverySkill();
            client.settle();
            ASSERT_EQ(mainTask()->times_cm(), task->times()) << "the deed was not counted";
            claimAndCheckThePay(*task);
            if (HasFatalFailure()) return;
            feedEveryPotion();
        }
    }
};

TEST_F(PracticeTaskChain, EveryTaskIsStillToDoOnArrivalAndPaysTheRewardItsTipShows) {
    walkTheChain("chain");
    EXPECT_GE(walked, 100) << "the chain is walked to its end";
}

// The one-key upgrade raises every skill it can. The skill tab opens at level 7, on the way to the first skill goal,
// which comes at level 8; the next raise opens at level 9. From level 35 or so a player who spends every point as it
// comes has too few for any raise when a goal comes, and waits a level or two for them.
TEST_F(PracticeTaskChain, APlayerWhoRaisesEverySkillAtOnceStillFindsOneForTheEarlySkillGoals) {
    isEager = true;
    walkTheChain("eager");
    EXPECT_GE(walked, 100) << "the chain is walked to its end";
    EXPECT_GE(raisedForGoals, 4) << "the goals up to level 30 keep a raise";
}

}  // namespace
}  // namespace practice
