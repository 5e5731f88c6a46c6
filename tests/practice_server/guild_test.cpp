#include <fmt/format.h>

#include <algorithm>

#include "platform/base/clock.h"
#include "practice_fixture.h"
#include "practice_server/features.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/goods.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_work_template_table.h"

namespace practice {
namespace {

using PracticeGuild = PracticeTest;

// The battle runs from noon to midnight, for players of level 40 in a guild of level 3.
// The battle keeps the hours that the reminders give it: Sundays from 21:00 to 21:30.
TEST_F(PracticeGuild, TheBattleKeepsTheRemindersHours) {
    client.signIn("demo");
    const p30::sc_30101 coming = client.ask<p30::sc_30101>(30101);
    EXPECT_EQ(coming.flag(), 0) << "a Wednesday evening";
    const pf::LocalTime opens = clock.toLocal(coming.start_time());
    EXPECT_EQ(opens.weekday, 0);
    EXPECT_EQ(opens.hour * 60 + opens.minute, 21 * 60);
    EXPECT_EQ(coming.end_time() - coming.start_time(), 30 * 60);
    EXPECT_LT(coming.start_time() - world.now(), 7 * World::SECONDS_A_DAY);
    EXPECT_EQ(client.ask<p30::sc_30102>(30102).ret(), 4) << "not running";
    clock.advance(coming.start_time() - world.now());
    server.poll();
    client.settle();
    EXPECT_EQ(client.last<p30::sc_30101>().flag(), 1) << "told as it opens";
    EXPECT_EQ(client.ask<p30::sc_30102>(30102).ret(), 0);
}

TEST_F(PracticeGuild, TheBattleLetsInOnlyWhileItRunsAPlayerOfItsLevelInAGuildOfItsLevel) {
    Player& demo = client.signIn("demo");
    bringGuildBattleForward(world);
    const p30::sc_30102& entered = client.ask<p30::sc_30102>(30102);
    EXPECT_EQ(entered.ret(), 0);
    EXPECT_EQ(entered.protect_time(), world.now() + 10);

    TestClient& other = connect();
    Player& newcomer = other.signIn("battle_newcomer");
    EXPECT_EQ(other.ask<p30::sc_30102>(30102).ret(), 1) << "level " << newcomer.level();
    newcomer.self.level = 40;
    EXPECT_EQ(other.ask<p30::sc_30102>(30102).ret(), 2) << "in no guild";

    clock.advance(30 * 60);  // its half hour
    EXPECT_EQ(client.ask<p30::sc_30101>(30101).flag(), 0);
    EXPECT_EQ(client.ask<p30::sc_30102>(30102).ret(), 4);
    EXPECT_EQ(demo.level(), 60);
}

// Jobs compare as numbers, as the member list's menu does: the new-member job is out of reach of a kick and of the
// elder's and member's offices, and only the leader's appointments reach it.
TEST_F(PracticeGuild, ANewMemberIsNeitherKickedNorMadeAnElderButMayBecomeViceLeader) {
    using namespace guild;
    Player& demo = client.signIn("demo");
    std::vector<Member>& members = guildOf(demo)->members;
    const auto idOf = [&](int job) { return "id " + text(std::ranges::find(members, job, &Member::job)->id); };
    const std::string vice = idOf(VICE_LEADER);
    const std::string fresh = idOf(MEMBER);
    std::ranges::find(members, MEMBER, &Member::job)->job = NEW_MEMBER;
    EXPECT_EQ(client.ask<p33::sc_33010>(33010, fresh).error(), 4);
    EXPECT_EQ(client.ask<p33::sc_33008>(33008, fresh + " job: 2").error(), 4);
    EXPECT_EQ(client.ask<p33::sc_33008>(33008, fresh + " job: 1").error(), 4);
    const p33::sc_33008 self = client.ask<p33::sc_33008>(33008, "id " + text(demo.id) + " job: 4");
    EXPECT_EQ(self.error(), 4) << "not oneself";
    EXPECT_EQ(self.job(), LEADER) << "a refusal carries the job held, which the client takes";
    EXPECT_EQ(client.ask<p33::sc_33008>(33008, vice + " job: 1").error(), 0);
    EXPECT_EQ(client.ask<p33::sc_33008>(33008, fresh + " job: 4").error(), 0);
    EXPECT_EQ(client.ask<p33::sc_33010>(33010, vice).error(), 0) << "an ordinary member again";
}

// The client takes the answer's res as the guild's pending dismissal whatever the error, so a refusal carries it too.
TEST_F(PracticeGuild, ARefusedDismissalSaysWhetherADismissalIsPending) {
    using namespace guild;
    Player& demo = client.signIn("demo");
    ASSERT_EQ(client.ask<p33::sc_33004>(33004, "res: 1").res(), 1);
    guildOf(demo)->member(demo.id)->job = VICE_LEADER;
    const p33::sc_33004 refused = client.ask<p33::sc_33004>(33004, "res: 0");
    EXPECT_EQ(refused.error(), 4);
    EXPECT_EQ(refused.res(), 1) << "still pending";
}

// A job asks for a sex and a race as well as a level and a quality, as the client's list of heroes who may take it
// does.
TEST_F(PracticeGuild, TheWorkTakesOnlyAHeroOfTheSexAndRaceThatItsJobAsksFor) {
    Player& demo = client.signIn("demo");
    const p33::sc_33101& posts = client.ask<p33::sc_33101>(33101);
    const auto idle = std::ranges::find(posts.work_info(), 0, &p33::WorkInfo::status);
    ASSERT_NE(idle, posts.work_info().end());
    const int pos = idle->pos();
    const auto& limit = world.data.get(&tables::WorkTemplate::id, idle->id()).work_limit;
    ASSERT_NE(limit.sex, 0);
    const auto kindOf = [&](bool sameSex, bool sameRace) {
        for (const auto* kind : world.data.all<tables::PartnerTemplate>()) {
            if ((kind->sex == limit.sex) == sameSex && (kind->race == limit.race) == sameRace) return kind->id;
        }
        throw std::runtime_error("no such hero");
    };
    Hero& hero = *std::next(demo.heroes.begin(), 2);  // the first two are at work
    hero.level = 80;
    hero.quality = 5;
    const auto send = [&](int templateId) {
        hero.templateId = templateId;
        return client.ask<p33::sc_33105>(33105, fmt::format("pos: {} partner_id {}", pos, text(hero.id))).result();
    };
    EXPECT_EQ(send(kindOf(false, true)), 28) << "the other sex";
    EXPECT_EQ(send(kindOf(true, false)), 29) << "another race";
    EXPECT_EQ(send(kindOf(true, true)), 0);
}

// Collecting pays what the post's card reads at the end: the contribution of each whole hour at the rate of the guild's
// level, and the items of each second.
TEST_F(PracticeGuild, CollectingAWorkPaysWhatItsCardShowedAtTheEnd) {
    Player& demo = client.signIn("demo");
    const p33::sc_33101& posts = client.ask<p33::sc_33101>(33101);
    const auto ended = std::ranges::find_if(posts.work_info(), [&](const p33::WorkInfo& post) {
        return post.status() == 1 && post.timestamp() <= world.now();
    });
    ASSERT_NE(ended, posts.work_info().end());
    const auto& job = world.data.get(&tables::WorkTemplate::id, ended->id());
    ASSERT_FALSE(job.other_profit.empty());
    const int item = job.other_profit.front().item_id;
    const int64_t contribution = countOf(demo, GUILD_CONTRIBUTION);
    const int64_t items = countOf(demo, item);

    ASSERT_EQ(client.ask<p33::sc_33103>(33103, fmt::format("pos: {}", ended->pos())).result(), 0);
    const int guildLevel = guild::guildOf(demo)->level;
    const auto shown = [](double value) { return static_cast<int64_t>(value); };
    EXPECT_EQ(countOf(demo, GUILD_CONTRIBUTION) - contribution,
              shown(job.contribute_per_hour * (2 + guildLevel) * (job.work_time / 3600)));
    EXPECT_EQ(countOf(demo, item) - items, shown(job.other_profit.front().per_minute / 60 * job.work_time));
}

// The trial's best climber of 星岚 is one of its made-up members, not its leader demo, who has climbed nothing yet.
TEST_F(PracticeGuild, TheTrialsFirstBestClimberIsAMadeUpMember) {
    Player& demo = client.signIn("demo");
    const p33::sc_33300& trial = client.ask<p33::sc_33300>(33300);
    ASSERT_TRUE(trial.has_top_player());
    EXPECT_EQ(trial.current_level(), 0);
    EXPECT_NE(trial.top_player().name(), demo.name);
    const auto& members = guild::guildOf(demo)->members;
    const auto climber = std::ranges::find(members, trial.top_player().name(), &guild::Member::nick);
    ASSERT_NE(climber, members.end());
    EXPECT_EQ(world.findPlayer(climber->id), nullptr);
    EXPECT_EQ(trial.top_player().user_lvl(), climber->level);
}

// A refused application's answer says whether one stands: the client marks the guild by it.
TEST_F(PracticeGuild, ARefusedApplicationsTypeSaysWhetherAnApplicationStands) {
    Player& player = client.signIn("guild_applicant");
    player.self.level = 40;
    const auto apply = [&](int guildId) {
        return client.ask<p33::sc_33003>(33003, fmt::format("type: 1 id: {}", guildId));
    };
    const p33::sc_33003 first = apply(1);
    EXPECT_EQ(first.error(), 0);
    EXPECT_EQ(first.type(), 1);
    const p33::sc_33003 again = apply(1);
    EXPECT_EQ(again.error(), 6);
    EXPECT_EQ(again.type(), 1) << "the first one stands";
    const p33::sc_33003 full = apply(4);
    EXPECT_EQ(full.error(), 7);
    EXPECT_EQ(full.type(), 0);
}

// A fostering earns what the client's box promises from the beast's level: 10 + 2 a level for the normal one, as
// contribution to the player and as experience to his guild.
TEST_F(PracticeGuild, AFosteringEarnsTheContributionAndGuildExperienceThatTheBoxPromises) {
    Player& demo = client.signIn("demo");
    const int beastLevel = client.ask<p36::sc_36100>(36100).lv();
    const guild::Guild& guild = *guild::guildOf(demo);
    const int guildLevel = guild.level;
    const int guildExp = guild.exp;
    const int64_t contribution = countOf(demo, GUILD_CONTRIBUTION);

    ASSERT_EQ(client.ask<p36::sc_36101>(36101, "type: 1").result(), 0);
    EXPECT_EQ(countOf(demo, GUILD_CONTRIBUTION) - contribution, 10 + 2 * beastLevel);
    ASSERT_EQ(guild.level, guildLevel);
    EXPECT_EQ(guild.exp - guildExp, 10 + 2 * beastLevel);
}

}  // namespace
}  // namespace practice
