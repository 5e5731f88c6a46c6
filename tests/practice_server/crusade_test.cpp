#include "practice_fixture.h"
#include "practice_server/rules/progress.h"
#include "protocol/p13.pb.h"
#include "protocol/p28.pb.h"
#include "tables/t_combat_table.h"

namespace practice {
namespace {

struct Crusade : PracticeTest {
    /// The ground of the battle that a challenge of the copy starts.
    int groundOf(int copy) {
        client.forget();
        EXPECT_EQ(client.ask<p28::sc_28001>(28001, "id: " + std::to_string(copy)).ret(), 0);
        const int combat = client.last<p13::sc_13001>().id();
        const auto* row = world.data.find(&tables::Combat::id, combat);
        return row ? row->back_ground : 0;
    }
    void winEveryWave() {
        for (int wave = 1; wave <= 15; ++wave) client.send(13002, "result: 1 star: 3");
        client.settle();
    }

    Player& demo = client.signIn("demo");
};

// Every copy was fought on one desert, whatever its card showed: the second, 极寒之地, shows snow.
TEST_F(Crusade, EachCopyIsFoughtOnTheGroundOfItsCard) {
    const int first = groundOf(1);
    winEveryWave();
    EXPECT_EQ(first, 815006) << "the night of 暗影之地";
    EXPECT_EQ(groundOf(2), 815043) << "the snow of 极寒之地";
}

// The rules say that a boss beaten within three rounds leaves out the next two waves: the ninth wave's boss, beaten in
// three rounds, brings the twelfth; beaten in four, the tenth. A report without its log leaves nothing out.
TEST_F(Crusade, ABossBeatenWithinThreeRoundsLeavesOutTheNextTwoWaves) {
    TestClient& fighter = connect();
    Player& player = fighter.signIn("crusader");
    while (player.level() < 60) addExperience(player, 100000);
    const auto log = [](int rounds) {
        std::string text;
        for (int round = 1; round <= rounds; ++round) text += " round_info { round: " + std::to_string(round) + " }";
        return text;
    };
    struct Case {
        int bossRounds;
        int next;
    };
    for (const Case each : {Case{3, 12}, Case{4, 10}, Case{0, 10}}) {
        SCOPED_TRACE(each.bossRounds);
        ASSERT_EQ(fighter.ask<p28::sc_28001>(28001, "id: 1").ret(), 0);
        for (int wave = 1; wave < 9; ++wave) fighter.send(13002, "result: 1 star: 3" + log(4));
        EXPECT_EQ(fighter.ask<p13::sc_13004>(13002, "result: 1 star: 3" + log(each.bossRounds)).wave(), each.next);
        fighter.send(13002, "result: 2");
    }
    EXPECT_EQ(fighter.ask<p28::sc_28000>(28000).info(0).wave(), 11) << "the waves left out count as won";
}

}  // namespace
}  // namespace practice
