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

class AgainstThePracticeServer : public BattleTest {
protected:
    AgainstThePracticeServer() {
        veteran.session = &_session;
        player().id = veteran.id;
    }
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
        if (manager().ownPlayerUnit()) choices().autoFight = true;
        forward(reports::skillChoice);
        forward(reports::roundReached);
        forward(reports::waveResult);
        pushBytes(std::exchange(_session.output(), {}));
    }

    template <class Request>
    void forward(void (*handler)(practice::Player&, const Request&)) {
        const auto requests = sent<Request>();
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
        EXPECT_TRUE(fight({.combatId = combatId, .waves = {foes(30), foes(35)}, .isReplay = isReplay}));
        EXPECT_EQ(battle().curWave(), 2);
        EXPECT_FALSE(fight({.combatId = combatId, .waves = {foes(100)}, .isReplay = isReplay}));
    }
}

}  // namespace
}  // namespace test
