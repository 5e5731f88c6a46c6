/*
 * Sends the forge's requests for wearing, strengthening and gem work, and checks both the answer's
 * code and the state the server holds afterwards. Each test puts its items straight into the
 * player's bag and keeps a reference to the piece, so the bag must not move its items as it grows.
 * Success has no common code: wearing, taking off and strengthening answer 1, while raising and
 * inlaying gems answer 0.
 */
#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p14.pb.h"
#include "tables/t_partner_template_table.h"

namespace practice {
namespace {

using namespace testing;
using Forge = PracticeTest;

constexpr int SWORD = 101002;
constexpr int MITHRIL_SWORD = 101003;  // of use level 40, which takes gems up to level 4
constexpr int ATTACK_GEM_1 = 400001;
constexpr int ATTACK_GEM_2 = 400002;
constexpr int GEM_SYSTEM = 3011;

// Writes the id as a message in protobuf text format, to follow a field name such as equip_id.
std::string idOf(const Item& item) {
    return "{ high: " + std::to_string(item.id.high) + " low: " + std::to_string(item.id.low) + " }";
}

TEST_F(Forge, DressesOnlyThoseOnTheLineUp) {
    Player& player = client.signIn("smith");
    Item& sword = addToBag(player, SWORD);
    // Any hero serves, since he is owned but never put on the line-up, which is what code 8
    // refuses.
    const Hero& idle = addHero(player, player.world.data.all<tables::PartnerTemplate>().front()->id);
    const std::string onIdle = "target_type: 2 target_id { high: " + std::to_string(idle.id.high) +
                               " low: " + std::to_string(idle.id.low) + " } item_id " + idOf(sword);
    EXPECT_EQ(client.ask<p14::sc_14020>(14020, onIdle).result(), 8);
    EXPECT_EQ(client.ask<p14::sc_14020>(14020, "target_type: 1 item_id " + idOf(sword)).result(), 1);
    EXPECT_EQ(sword.place, ItemPlace::WornByProtagonist);
    // The same request again fails because the sword is now worn. An id that names no item gets
    // the same code 6 when strengthening.
    EXPECT_EQ(client.ask<p14::sc_14020>(14020, "target_type: 1 item_id " + idOf(sword)).result(), 6);
    EXPECT_EQ(client.ask<p14::sc_14021>(14021, "equip_id " + idOf(sword)).result(), 1);
    EXPECT_EQ(sword.place, ItemPlace::Bag);
}

TEST_F(Forge, StrengthensForGoldAndATryOfTheDay) {
    Player& player = client.signIn("smith");
    Item& sword = addToBag(player, SWORD);
    const int64_t gold = countOf(player, GOLD);
    EXPECT_EQ(client.ask<p14::sc_14027>(14027).cur_times(), 20);
    EXPECT_EQ(client.ask<p14::sc_14022>(14022, "equip_id " + idOf(sword)).result(), 1);
    EXPECT_EQ(sword.strengthenLevel, 1);
    EXPECT_LT(countOf(player, GOLD), gold);
    EXPECT_EQ(client.ask<p14::sc_14027>(14027).cur_times(), 19);
    EXPECT_EQ(client.ask<p14::sc_14022>(14022, "equip_id { high: 9 low: 9 }").result(), 6);
}

TEST_F(Forge, RaisesAnInlaidGemOnlyForTheExactWeightOfGems) {
    Player& player = client.signIn("smith");
    player.openSystems.insert(GEM_SYSTEM);
    Item& sword = addToBag(player, MITHRIL_SWORD);
    // Set directly rather than taken from the bag, so the gem counts below show only what the
    // raise costs.
    sword.gems.push_back({1, ATTACK_GEM_1});
    give(player, ATTACK_GEM_1, 5);
    give(player, ATTACK_GEM_2, 1);
    const std::string piece = "equip_id " + idOf(sword) + " pos: 1 ";
    // A level-1 gem of a ratio of 3 wants two more of level 1: one of level 2 weighs three.
    for (const char* wrong : {"cost { template_id: 400001 cnt: 1 }", "cost { template_id: 400002 cnt: 1 }",
                              "cost { template_id: 400001 cnt: 9 }", ""}) {
        // The price is a weight of 2, and these offer 1, 3, 9 and 0. Too much is refused just as
        // too little is, and the nine are also more than the five he owns.
        EXPECT_EQ(client.ask<p14::sc_14061>(14061, piece + wrong).result(), 1) << wrong;
    }
    // A refusal takes nothing, so all five are left; the accepted offer then takes two and leaves
    // three.
    EXPECT_EQ(countOf(player, ATTACK_GEM_1), 5);
    EXPECT_EQ(client.ask<p14::sc_14061>(14061, piece + "cost { template_id: 400001 cnt: 2 }").result(), 0);
    EXPECT_EQ(sword.gems.front().templateId, ATTACK_GEM_2);
    EXPECT_EQ(countOf(player, ATTACK_GEM_1), 3);
}

/// The codes are those whose texts the gem tab shows: 6 for a second gem of a type, 7 for one gem too many.
// A piece takes a gem in every slot that its use level opens, one of each type.
TEST_F(Forge, InlaysAGemOfEachTypeInEveryOpenSlot) {
    constexpr int CRIT_GEM = 400011, PDEF_GEM = 400031, MDEF_GEM = 400041, HIT_GEM = 400021;
    Player& player = client.signIn("smith");
    player.openSystems.insert(GEM_SYSTEM);
    Item& sword = addToBag(player, MITHRIL_SWORD);  // four slots open
    sword.gems = {{1, ATTACK_GEM_1}, {2, CRIT_GEM}};
    // Adds a fresh gem for each call, so a refused one never leaves the next call without a stone.
    const auto inlay = [&](int gem, int pos) {
        const Item& stone = addToBag(player, gem);
        return client
            .ask<p14::sc_14050>(14050,
                                "equip_id " + idOf(sword) + " stone_id " + idOf(stone) + " pos: " + std::to_string(pos))
            .result();
    };
    // Slot 3 is free, but slot 1 already holds an attack gem.
    EXPECT_EQ(inlay(ATTACK_GEM_1, 3), 6);
    EXPECT_EQ(inlay(PDEF_GEM, 4), 0) << "the third gem, in any open slot";
    EXPECT_EQ(inlay(MDEF_GEM, 3), 0) << "the fourth";
    EXPECT_EQ(inlay(HIT_GEM, 5), 7) << "a slot that level 40 does not open";
    // The type rule does not count the gem being replaced, so a level-2 attack gem may go into
    // slot 1. The number of gems therefore stays at four.
    EXPECT_EQ(inlay(ATTACK_GEM_2, 1), 0) << "a gem in place of one of its type";
    EXPECT_THAT(sword.gems, SizeIs(4));
}

}  // namespace
}  // namespace practice
