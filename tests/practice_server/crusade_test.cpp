#include "practice_fixture.h"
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

}  // namespace
}  // namespace practice
