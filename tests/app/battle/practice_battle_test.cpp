// The client's three ways to fight, against the practice server's set-ups and rounds.
#include "practice_server/core/session.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "support/battle/battle_test.h"

namespace test {
namespace {

namespace reports = practice::battle_reports;

// Fights whole battles between the client's battle manager and an in-process practice server.
// `fight` starts a battle on the server, then `exchange` runs again and again: it forwards the
// client's new requests to the server's handlers and pushes the session's output back, until the
// client reaches its end state. The tests then compare results for weak, equal and strong foes.
// The server must be declared before the session and the role that are taken from its world.
class AgainstThePracticeServer : public BattleTest {
protected:
    AgainstThePracticeServer() {
        veteran.session = &_session;
        player().id = veteran.id;
    }
    // The session is destroyed before the server that holds the role, so the role must not keep
    // pointing to it.
    ~AgainstThePracticeServer() override { veteran.session = nullptr; }

    practice::Team foes(int level) { return practice::monstersOfLevel(_server.world(), level, 5, true); }

    /// Plays it automatically to its end, and answers whether it was won.
    bool fight(practice::Battle order) {
        practice::startBattle(veteran, std::move(order));
        exchange();
        runUntil([this] { return exchange(), manager().inBattle() == gm::BattleState::STATE_END; }, 600, 0.1);
        EXPECT_FALSE(practice::isInBattle(veteran));
        EXPECT_FALSE(battle().focusLose);
        return battle().myWin();
    }

private:
    void exchange() {
        // Repeated on each exchange, because it can only take effect once the own unit exists.
        if (manager().ownPlayerUnit()) choices().autoFight = true;
        forward(reports::skillChoice);
        forward(reports::roundReached);
        forward(reports::waveResult);
        // Taking the output leaves it empty, so no bytes are pushed twice.
        pushBytes(std::exchange(_session.output(), {}));
    }

    template <class Request>
    void forward(void (*handler)(practice::Player&, const Request&)) {
        const auto requests = sent<Request>();
        // `done` refers to the stored count for this message type. With 3 handled and 5 sent, only
        // the requests at 3 and 4 go to the handler.
        for (auto& done = _forwarded[Request::descriptor()->name()]; done < requests.size(); ++done) {
            handler(veteran, requests[done]);
        }
    }

    practice::Server _server{clock};
    practice::Session _session{_server.world()};
    std::map<std::string, std::size_t> _forwarded;

protected:
    practice::Player& veteran = *practice::roleOf(_server.world(), "demo");
};

TEST_F(AgainstThePracticeServer, EachKindOfBattleIsWonOrLostByStrength) {
    for (const auto& [combatId, isReplay] :
         {std::pair(COMBAT::NORMAL, false), {COMBAT::ARENA, true}, {COMBAT::TEAM, false}}) {
        SCOPED_TRACE(combatId);
        // Both waves have to be beaten, which the wave number below confirms.
        EXPECT_TRUE(fight({.combatId = combatId, .waves = {foes(30), foes(35)}, .isReplay = isReplay}));
        EXPECT_EQ(battle().curWave(), 2);
        EXPECT_FALSE(fight({.combatId = combatId, .waves = {foes(100)}, .isReplay = isReplay}));
    }
}

// The demo role is of level 60; its chapter opens at that level and the next one at 70.
TEST_F(AgainstThePracticeServer, ATeamHasCloseFightsInTheChapterOfItsLevelAndLosesInTheNext) {
    // The share of life left to a whole side: units with 300 of 500 and 100 of 500 give 0.4.
    const auto lifeLeft = [this](int side) {
        double life = 0;
        double full = 0;
        for (const auto& unit : manager().allUnits()) {
            if (unit->side() != side) continue;
            life += unit->vo().curHp();
            full += unit->vo().maxHp();
        }
        return life / full;
    };
    for (const int stageId : {20701, 20705, 20710}) {
        SCOPED_TRACE(stageId);
        const bool won = fight({.combatId = stageId});
        // Measures the winning side, whichever it is: a close fight must have cost it more than a
        // quarter of its life.
        EXPECT_LT(lifeLeft(won ? gm::Fight::Config::SIDE_LEFT : gm::Fight::Config::SIDE_RIGHT), 0.75);
    }
    for (const int stageId : {20801, 20805, 20810}) EXPECT_FALSE(fight({.combatId = stageId})) << stageId;
}

}  // namespace
}  // namespace test
