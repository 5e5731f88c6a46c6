#include <fmt/format.h>

#include <algorithm>

#include "practice_fixture.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_work_template_table.h"

namespace practice {
namespace {

using PracticeGuild = PracticeTest;

// The battle runs from noon to midnight, for players of level 40 in a guild of level 3.
TEST_F(PracticeGuild, TheBattleLetsInOnlyWhileItRunsAPlayerOfItsLevelInAGuildOfItsLevel) {
    Player& demo = client.signIn("demo");
    const p30::sc_30102& entered = client.ask<p30::sc_30102>(30102);
    EXPECT_EQ(entered.ret(), 0);
    EXPECT_EQ(entered.protect_time(), world.now() + 10);

    TestClient& other = connect();
    Player& newcomer = other.signIn("battle_newcomer");
    EXPECT_EQ(other.ask<p30::sc_30102>(30102).ret(), 1) << "level " << newcomer.level();
    newcomer.self.level = 40;
    EXPECT_EQ(other.ask<p30::sc_30102>(30102).ret(), 2) << "in no guild";

    clock.advance(12 * 3600);  // midnight
    EXPECT_EQ(client.ask<p30::sc_30101>(30101).flag(), 0);
    EXPECT_EQ(client.ask<p30::sc_30102>(30102).ret(), 4);
    EXPECT_EQ(demo.level(), 60);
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

}  // namespace
}  // namespace practice
