#include "practice_fixture.h"
#include "protocol/p30.pb.h"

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

}  // namespace
}  // namespace practice
