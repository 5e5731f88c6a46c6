#include <fmt/format.h>

#include "practice_fixture.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/goods.h"
#include "protocol/p24.pb.h"

namespace practice {
namespace {

using PracticeGarden = PracticeTest;

// A failed capture of fight type 0 is the client's cue to ask whether to beat the target's master first: only a
// target who has a master is answered so; any other refusal gives its reason under another type.
TEST_F(PracticeGarden, OnlyACaptureThatMeetsAMasterAsksForTheMasterToBeBeaten) {
    enum { FIRST_TRY = 0, AFTER_THE_MASTER = 1 };
    enum { NO_SUCH_WORKER = 3, SELF = 46 };
    Player& demo = client.signIn("demo");
    const auto capture = [&](Id64 target, int fightType) {
        return client.ask<p24::sc_24003>(24003, fmt::format("target {} fight_type: {}", text(target), fightType));
    };

    const Player& worker = *world.findByName("北境守望");
    const p24::sc_24003 master = capture(worker.id, FIRST_TRY);
    EXPECT_FALSE(master.result());
    EXPECT_EQ(master.fight_type(), FIRST_TRY);
    EXPECT_EQ(master.master_name(), "云深处");

    const struct {
        Id64 target;
        int fightType;
        int reason;
    } refusals[] = {{demo.id, FIRST_TRY, SELF},
                    {Id64::fromNumber(999999), FIRST_TRY, NO_SUCH_WORKER},
                    {Id64::fromNumber(999999), AFTER_THE_MASTER, NO_SUCH_WORKER}};
    for (const auto& refused : refusals) {
        const p24::sc_24003 answer = capture(refused.target, refused.fightType);
        EXPECT_FALSE(answer.result());
        EXPECT_EQ(answer.fail_reason(), refused.reason);
        EXPECT_NE(answer.fight_type(), FIRST_TRY) << "reason " << refused.reason;
        EXPECT_FALSE(answer.has_fight_target());
    }
}

// The client's garden takes its protection only from the garden record, so a shield used by a free player comes
// with one, as it does for a worker who runs away with it.
TEST_F(PracticeGarden, AShieldComesWithTheGardenThatItProtects) {
    constexpr int APPLE_SHIELD = 800004;
    Player& demo = client.signIn("demo");
    give(demo, APPLE_SHIELD);
    EXPECT_TRUE(client.ask<p24::sc_24012>(24012).result());
    const p24::sc_24001& garden = client.last<p24::sc_24001>();
    EXPECT_GT(garden.shield_time(), 0);

    constexpr int ONCE_A_DAY = 45;
    give(demo, APPLE_SHIELD);
    EXPECT_EQ(client.ask<p24::sc_24012>(24012).fail_reason(), ONCE_A_DAY);
}

TEST_F(PracticeGarden, EachTargetShowsHisOwnGuildOrNone) {
    client.signIn("demo");
    int inGuilds = 0;
    for (int round = 0; round < 6; ++round) {
        for (const auto& target : client.ask<p24::sc_24002>(24002).targets()) {
            Player* shown = world.findPlayer(gm::Id64::from(target.id()));
            ASSERT_NE(shown, nullptr);
            const guild::Guild* guild = guild::guildOf(*shown);
            EXPECT_EQ(target.basic_info().guild_name(), guild ? guild->shortName : "") << shown->name;
            EXPECT_EQ(target.basic_info().guild_icon_id(), guild ? guild->iconId : 0);
            inGuilds += guild ? 1 : 0;
        }
        client.send(24011);
    }
    EXPECT_GT(inGuilds, 0);
}

}  // namespace
}  // namespace practice
