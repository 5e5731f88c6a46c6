/*
 * Drives battles from the client's side of the protocol and checks what comes back: the line-up,
 * the waves, a played round and the verdict. Each test begins through one helper, which starts the
 * battle for the signed-in player, records its outcome and pays a fixed reward that the verdict
 * can show.
 */
#include "practice_fixture.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"

namespace practice {
namespace {

class PracticeBattle : public PracticeTest {
protected:
    const p13::sc_13001& start(Battle battle) {
        battle.onEnd = [this](Player&, const BattleOutcome& outcome) {
            outcomes.push_back(outcome);
            return std::vector<Goods>{{GOLD, 50}};
        };
        // Drops earlier messages, so that the set-up returned below can only be this battle's.
        client.forget();
        startBattle(player, std::move(battle));
        client.settle();
        return client.last<p13::sc_13001>();
    }

    Team weaklings() { return monstersOfLevel(world, 5, 2); }

    Player& player = client.signIn("demo");
    std::vector<BattleOutcome> outcomes;
};

TEST_F(PracticeBattle, AStageBringsItsOwnMonstersAndTheLineUp) {
    const auto& setUp = start({.combatId = 20101});
    ASSERT_EQ(setUp.unit_list_size(), 5 + 3);
    EXPECT_EQ(setUp.unit_list(0).pc_info().nick_name(), player.name);
    // Dividing by 100 strips the last two digits: 2010103, say, would give stage 20101.
    EXPECT_EQ(setUp.unit_list(7).proto_id().low() / 100, 20101u);

    client.forget();
    client.send(13013);
    EXPECT_TRUE(client.all<p13::sc_13003>().empty());
    EXPECT_FALSE(outcomes.at(0).won || isInBattle(player));
}

TEST_F(PracticeBattle, WavesAndAnExtraLeadToTheVerdict) {
    const auto extra = [this](Player&) {
        sendBossWave(player, monstersOfLevel(world, 5, 1, true), {});
        return true;
    };
    EXPECT_EQ(start({.combatId = 7, .waves = {weaklings(), weaklings()}, .extra = extra}).wave_cnt(), 2);
    const std::string hit = "round_info { action_list { detail_list { action: 2 id: 6 para1: -40 } } }";
    EXPECT_EQ(client.ask<p13::sc_13004>(13002, "result: 1 star: 3 " + hit).wave(), 2);
    EXPECT_EQ(client.ask<p13::sc_13010>(13002, "result: 1 star: 2").wave(), 3);
    // The 2 stars are those of the last result, not the first wave's 3; the 50 is the gold paid by
    // start's onEnd, and the 40 is the hit's para1 without its sign.
    EXPECT_EQ(client.ask<p13::sc_13003>(13011, "result: 2").ShortDebugString(),
              "result: 1 star: 2 items { item_id { high: 0 low: 1 } count: 50 } damage: 40");
}

TEST_F(PracticeBattle, PlaysARoundForEachChoiceWhereItIsInControl) {
    start({.combatId = 1001, .waves = {weaklings()}});
    const auto& round = client.ask<p13::sc_13006>(13008, "detail { round: 1 skill_id: 0 target_id { value: 7 } }");
    EXPECT_EQ(round.action_list(0).detail_list(1).id(), 7);
    EXPECT_EQ(client.ask<p13::sc_13003>(13009, "round: 2").result(), 1);
}

}  // namespace
}  // namespace practice
