// The guild window on its member tab with 100 members and on its top tab with 50 guilds, and the applicant list with
// 50 applicants, and the work screen after a list of 13,000 posts: each opened, its rows built and closed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "protocol/p33.pb.h"
#include "screens/screens.h"
#include "support/test_runtime.h"

namespace {

constexpr int MEMBERS = 100;
constexpr int GUILDS = 50;
constexpr int APPLICANTS = 50;

// Writes `count` entries of the repeated field named by `field`, so members and applicants come
// from the same text. All of them share `job`.
std::string people(const char* field, int count, int job) {
    std::string text;
    for (int one = 1; one <= count; ++one) {
        // Ids start at 5001, clear of the player's 1001. Levels run from 20 to 79, and every third
        // person has a leave_time of 7200 instead of 0: person 3 has id 5003, level 23, leave_time
        // 7200 and estimate 3000.
        text += fmt::format(
            "{} {{ id {{ high: 0 low: {} }} nickname: \"成员{}\" lvl: {} job: {} leave_time: {} join_time: 1 exp: {} "
            "today_exp: {} estimate: {} }} ",
            field, 5000 + one, one, 20 + one % 60, job, one % 3 ? 0 : 7200, one * 10, one % 7, 1000 * one);
    }
    return text;
}

struct Game : test::TestRuntime {
    Game() {
        gm::registerScreens();
        gm::CharacterVO& player = gm::Util::getCharacterVO();
        player.id = {0, 1001};
        player.name = "小岚";
        player.level = 60;
        fw::getDataProxy<gm::Union::UnionDataProxy>();  // its commands hear the answers
        // The player is written out as a member, so people() adds only MEMBERS - 1 others: 1 + 99
        // makes the 100 that the member benchmark checks for.
        push<p33::sc_33000>(
            "has_join: 1 union_info { base_info { id: 9 name: \"星岚\" short_name: \"岚\" lvl: 6 member_limit: 120 "
            "icon_id: 5 desc: \"星岚之下，人人都是家人。\" } } exp: 100 "
            "member_list { id { high: 0 low: 1001 } nickname: \"小岚\" lvl: 60 job: 8 join_time: 1 } " +
            people("member_list", MEMBERS - 1, 1));
        step(1);
    }
};

/// Opens the window, chooses the tab, lets its rows appear and closes the window.
void visitTab(Game& game, std::string_view tab) {
    gm::UNION_MAIN_VIEW.open();
    // The window gets some frames before the tap, since the tab has to be on screen to be tapped.
    game.step(0.3);
    game.tap(tab);
    game.step(0.5);
    gm::UNION_MAIN_VIEW.close();
    game.step();
}

void openGuildMembersWith100(benchmark::State& state) {
    Game game;
    // The untimed first visit keeps one-off work out of the result, and the count is checked after
    // it, on the data the window has just used.
    visitTab(game, "公会成员");
    if (fw::getDataProxy<gm::Union::UnionDataProxy>().myUnion()->memberCount() != MEMBERS)
        state.SkipWithError("not 100 members");
    for (auto _ : state) visitTab(game, "公会成员");
}

void openTopGuildsWith50(benchmark::State& state) {
    Game game;
    std::string guilds = "type: 3 ";
    for (int one = 1; one <= GUILDS; ++one) {
        // Guild ids are 101 to 150 and `order` is 1 to 50. Levels fall from 9 to 2 and start again
        // at 10: guild 1 has 9, guild 8 has 2 and guild 9 has 10.
        guilds += fmt::format(
            "union_list {{ id: {} name: \"公会{}\" short_name: \"公\" lvl: {} member_count: 20 member_limit: 50 "
            "join_type: 1 join_lvl: 27 icon_id: {} order: {} }} ",
            100 + one, one, 10 - one % 9, 1 + one % 6, one);
    }
    // The list is pushed once, before any visit; the check below reads topList, so a list that did
    // not land there stops the benchmark.
    game.push<p33::sc_33001>(guilds);
    game.step();
    visitTab(game, "顶级公会");
    if (fw::getDataProxy<gm::Union::UnionDataProxy>().topList->size() != GUILDS) state.SkipWithError("not 50 guilds");
    for (auto _ : state) visitTab(game, "顶级公会");
}

void openApplicantsWith50(benchmark::State& state) {
    Game game;
    // Applicants go on top of the guild that Game has set up, whose applyList is checked after the
    // first visit.
    game.push<p33::sc_33012>("index: 3 " + people("advice_list", APPLICANTS, 1));
    game.step();
    const auto visit = [&] {
        gm::UNION_APPLY_VIEW.open();
        game.step(0.5);
        gm::UNION_APPLY_VIEW.close();
        game.step();
    };
    visit();
    if (fw::getDataProxy<gm::Union::UnionDataProxy>().myUnion()->applyList->size() != APPLICANTS)
        state.SkipWithError("not 50 applicants");
    for (auto _ : state) visit();
}

/// A hostile work list of 13,000 posts, and the work screen opened on it, its posts drawn and closed.
void openWorkAfterAListOf13000Posts(benchmark::State& state) {
    Game game;
    std::string posts;
    for (int pos = 1; pos <= 13000; ++pos) posts += fmt::format("work_info {{ pos: {} }} ", pos);
    // The text is built and parsed once, outside the loop, so the time covers taking the message
    // in and not reading its text.
    const auto list = test::message<p33::sc_33101>(posts);
    for (auto _ : state) {
        // Pushed anew at every iteration, so handling all 13,000 entries is timed together with
        // the opening. There is no visit beforehand, so the first iteration also bears the cost of
        // a first opening.
        game.push(list);
        gm::UNION_WORK_VIEW.open();
        game.step(0.5);
        gm::UNION_WORK_VIEW.close();
        game.step();
    }
}

BENCHMARK(openGuildMembersWith100)->Unit(benchmark::kMillisecond);
BENCHMARK(openTopGuildsWith50)->Unit(benchmark::kMillisecond);
BENCHMARK(openApplicantsWith50)->Unit(benchmark::kMillisecond);
BENCHMARK(openWorkAfterAListOf13000Posts)->Unit(benchmark::kMillisecond);

}  // namespace
