// The guild battle map's overlay, once a score answer has brought 100 guilds and 100 members of the player's guild:
// opened, its rank rows built and closed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

constexpr int GUILDS = 100;
constexpr int MEMBERS = 100;

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.level = 60;
        fw::getDataProxy<gm::Union::UnionDataProxy>();  // its commands hear the answers
        std::string members;
        std::string scores;
        for (int one = 1; one <= MEMBERS; ++one) {
            // The first member is the player, under the id set above; the others get 5002 to 5100.
            const int low = one == 1 ? 1001 : 5000 + one;
            members += fmt::format(
                "member_list {{ id {{ high: 0 low: {} }} nickname: \"成员{}\" lvl: 50 job: {} join_time: 1 }} ", low,
                one, one == 1 ? 8 : 1);
            // Scores are listed under the same ids as the members, so each score has its member.
            // They repeat every 37 members: 1, 38 and 75 all have 10, while 37 and 74 have 0,
            // which gives the ranking ties and zeros.
            scores += fmt::format("users {{ id {{ high: 0 low: {} }} score: {} }} ", low, 10 * (one % 37));
        }
        push<p33::sc_33000>(
            "has_join: 1 union_info { base_info { id: 9 name: \"星岚\" short_name: \"岚\" lvl: 6 member_limit: 120 "
            "icon_id: 5 } } " +
            members);
        // The battle's times are taken from the current server time, not fixed, so the battle has
        // just begun whenever the benchmark runs, and its end lies 3,600 ahead.
        const auto now = gm::Util::getServerTime();
        push<p30::sc_30101>(fmt::format("king_id: 0 flag: 1 start_time: {} end_time: {}", now, now + 3600));
        std::string guilds;
        // Guild scores tie in the same way, every 41 guilds: 1, 42 and 83 have 20, and 41 and 82
        // have 0.
        for (int one = 1; one <= GUILDS; ++one)
            guilds += fmt::format("league {{ id: {} name: \"公会{}\" score: {} }} ", one, one, 20 * (one % 41));
        // Guilds and members' scores travel in one answer, after the membership and the battle's
        // times.
        push<p30::sc_30106>("time: 7 king { id: 0 } self_time: 7 " + guilds + scores);
        step(1);
    }
};

void openBattleHudWith100GuildsAnd100Members(benchmark::State& state) {
    Game game;
    const auto visit = [&] {
        gm::UNION_BATTLE_MAIN_VIEW.open();
        game.step(0.5);
        gm::UNION_BATTLE_MAIN_VIEW.close();
        game.step();
    };
    // An untimed first visit, made before the checks, so they see the data as an opening leaves
    // it.
    visit();
    const auto& battle = fw::getDataProxy<gm::Union::UnionDataProxy>().unionBattleVo;
    // Either list may still be null if its answer was not taken in; that fails the benchmark just
    // as a wrong count does, so an overlay without its rows is never timed.
    if (!battle.allUnionInfo() || battle.allUnionInfo()->size() != GUILDS) state.SkipWithError("not 100 guilds");
    if (!battle.myUnionInfo() || battle.myUnionInfo()->size() != MEMBERS) state.SkipWithError("not 100 members");
    for (auto _ : state) visit();
}

BENCHMARK(openBattleHudWith100GuildsAnd100Members)->Unit(benchmark::kMillisecond);

}  // namespace
