// The residents who court a single woman: only her friends, only once marriage is open to both, one at a time.
#include <string>
#include <vector>

#include "practice_fixture.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "protocol/p38.pb.h"
#include "tables/t_exp_template_table.h"

namespace practice {
namespace {

constexpr int MARRIAGE_LEVEL = 40;
constexpr std::size_t NORTH_WATCH = 8;      // 北境守望, a single man of level 52
constexpr std::size_t THOUSAND_HILLS = 10;  // 千山雪, a single man of level 60
constexpr std::size_t ANVIL = 2;            // 铁砧老陈, a man of level 28
constexpr std::size_t DEER = 5;             // 林间鹿, a single woman

struct PracticeCourting : PracticeTest {
    void raise(Player& player, int level) {
        while (player.level() < level) {
            const auto& next = world.data.get(&tables::ExpTemplate::level, player.level() + 1);
            addExperience(player, next.exp - player.self.exp);
        }
    }

    /// The proposals pushed to her within that time, by the suitor's name.
    std::vector<std::string> proposalsWithin(double seconds, TestClient& bride) {
        bride.forget();
        for (double passed = 0; passed < seconds; passed += 1) clock.advance(1), server.poll();
        bride.settle();
        std::vector<std::string> names;
        for (const auto* push : bride.all<p28::sc_38002>()) {
            for (const auto& proposal : push->req()) names.push_back(proposal.friend_name());
        }
        return names;
    }

    Player& resident(std::size_t index) { return *residents(world)[index]; }

    void refuse(const Player& suitor) {
        ASSERT_EQ(client.ask<p28::sc_38003>(38003, "friend_id " + text(suitor.id) + " agree: 0").result(), 0);
    }
};

// The client's tips say that marriage opens at level 40, and the proposal screen offers only friends: no resident
// asks a woman below it, nor one who is no friend of his, nor does a friend below it or a woman ask.
TEST_F(PracticeCourting, OnlyAFriendOldEnoughToMarryProposesToAWomanOldEnoughToMarry) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::size_t> friends;
        std::vector<std::string> proposals;
    };
    const Case cases[] = {
        {"below the level, with friends", MARRIAGE_LEVEL - 1, {NORTH_WATCH, THOUSAND_HILLS}, {}},
        {"at the level, with no friend", MARRIAGE_LEVEL, {}, {}},
        {"at the level, with a young man and a woman as friends", MARRIAGE_LEVEL, {ANVIL, DEER}, {}},
        {"at the level, with a friend old enough", MARRIAGE_LEVEL, {ANVIL, NORTH_WATCH}, {"北境守望"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TestClient& her = connect();
        Player& bride = her.signIn("bride" + std::to_string(&each - cases));
        for (const std::size_t index : each.friends) makeFriends(bride, resident(index));
        raise(bride, each.level);
        EXPECT_EQ(proposalsWithin(30, her), std::vector<std::string>{}) << "not at once";
        EXPECT_EQ(proposalsWithin(600, her), each.proposals);
        EXPECT_EQ(her.ask<p28::sc_38000>(38000).reqlist_size(), std::ssize(each.proposals)) << "none kept for later";
    }
}

// A second suitor does not ask the moment she refuses the first, and each asks her once.
TEST_F(PracticeCourting, SuitorsAskOneAtATimeWithAPauseAfterEachAnswer) {
    Player& bride = client.signIn("sought_after");
    makeFriends(bride, resident(NORTH_WATCH));
    makeFriends(bride, resident(THOUSAND_HILLS));
    raise(bride, MARRIAGE_LEVEL);
    ASSERT_EQ(proposalsWithin(120, client), std::vector<std::string>{"北境守望"}) << "one, though two are her friends";
    EXPECT_EQ(proposalsWithin(600, client), std::vector<std::string>{}) << "while his proposal waits";

    refuse(resident(NORTH_WATCH));
    EXPECT_EQ(proposalsWithin(170, client), std::vector<std::string>{}) << "not the moment she refused";
    ASSERT_EQ(proposalsWithin(30, client), std::vector<std::string>{"千山雪"});

    refuse(resident(THOUSAND_HILLS));
    TestClient& again = connect();
    again.signIn("sought_after");  // a sign-in again starts no one asking anew
    EXPECT_EQ(proposalsWithin(3600, again), std::vector<std::string>{});
    EXPECT_EQ(again.ask<p28::sc_38000>(38000).reqlist_size(), 0);
}

// A suitor's proposal that she accepts marries them; one she leaves for a day lapses, and the next asks after a pause.
TEST_F(PracticeCourting, SheMarriesTheSuitorSheAcceptsOrHearsFromTheNextWhenOneLapses) {
    Player& bride = client.signIn("patient");
    makeFriends(bride, resident(NORTH_WATCH));
    makeFriends(bride, resident(THOUSAND_HILLS));
    raise(bride, MARRIAGE_LEVEL);
    ASSERT_EQ(proposalsWithin(120, client), std::vector<std::string>{"北境守望"});
    clock.advance(24 * 3600 - 60);  // a day after his proposal, a minute after she could marry
    server.poll();
    EXPECT_EQ(client.ask<p28::sc_38000>(38000).reqlist_size(), 0) << "lapsed";
    ASSERT_EQ(proposalsWithin(200, client), std::vector<std::string>{"千山雪"});

    const Player& groom = resident(THOUSAND_HILLS);
    EXPECT_EQ(client.ask<p28::sc_38003>(38003, "friend_id " + text(groom.id) + " agree: 1").result(), 0);
    const auto& record = client.ask<p28::sc_38000>(38000);
    EXPECT_EQ(record.marriage_state(), 2);
    EXPECT_EQ(record.couple_name(), "千山雪");
}

}  // namespace
}  // namespace practice
