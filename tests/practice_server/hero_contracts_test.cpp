/*
 * Signs contracts with message 17025 and cancels them with 17024, then checks both the answer's
 * code and the player's state. A contract stands in two places, the holder's contracts list and
 * the bound hero's contractOwner, and signing, moving and cancelling must change both together.
 * The holder is either the protagonist, whose list is in player.self, or another hero.
 */
#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"

namespace practice {
namespace {

using namespace testing;
using Contracts = PracticeTest;

constexpr int GREY = 601002;    // the protagonist's first contract asks for one at star 1 and quality 3
constexpr int RUZ = 601001;     // whose first contract asks for a GREY too
constexpr int XIAOLI = 601004;  // the protagonist's second contract, which opens at star 2
constexpr int AIVY = 601003;    // GREY's first contract
const std::string PROTAGONIST = "owner_id { high: 0 low: 1 }";

// The owner comes as a whole owner_id field, from PROTAGONIST or ownedBy, so only the contract's
// hero is added here.
std::string request(const std::string& owner, Id64 target) {
    return owner + " contract_id " + text(target);
}

std::string ownedBy(Id64 owner) {
    return "owner_id " + text(owner);
}

TEST_F(Contracts, SignsWithTheCodesOfWhatIsWrong) {
    Player& player = client.signIn("ada");
    const Id64 grey = addHero(player, GREY, {.quality = 3}).id;
    const Id64 weak = addHero(player, GREY, {.quality = 2}).id;
    Hero& ruz = addHero(player, RUZ, {.quality = 3});
    const Id64 onLineUp = addHero(player, GREY, {.quality = 3}).id;
    player.lineUps[DEFAULT_LINE_UP].push_back({onLineUp, 1});

    // The order matters, as the cases share one player: the signing that succeeds fills the
    // protagonist's contract for a GREY, so the second fit GREY after it gets 4. All the heroes
    // are added before the first request goes out.
    const std::pair<std::string, int> cases[] = {
        {request(PROTAGONIST, {7, 7}), 1},
        {request(PROTAGONIST, ruz.id), 2},
        {request(PROTAGONIST, weak), 8},
        {request(PROTAGONIST, addHero(player, XIAOLI, {.quality = 3}).id), 5},
        {request(PROTAGONIST, onLineUp), 6},
        {request(PROTAGONIST, grey), 0},
        {request(PROTAGONIST, addHero(player, GREY, {.quality = 3}).id), 4},
    };
    for (const auto& [fields, code] : cases) {
        EXPECT_EQ(client.ask<p17::sc_17025>(17025, fields).ret(), code) << fields;
    }
    // The six refusals left nothing behind in the list.
    EXPECT_THAT(player.self.contracts, ElementsAre(grey));
    EXPECT_EQ(findHero(player, grey)->contractOwner, (Id64{0, 1}));

    // A bound hero holds nothing, and one that holds cannot be bound.
    const Id64 aivy = addHero(player, AIVY, {.quality = 3}).id;
    EXPECT_EQ(client.ask<p17::sc_17025>(17025, request(ownedBy(grey), aivy)).ret(), 3);
    // Written straight into the hero to make it a holder without a signing of its own.
    findHero(player, weak)->contracts.push_back(aivy);
    EXPECT_EQ(client.ask<p17::sc_17025>(17025, request(ownedBy(ruz.id), weak)).ret(), 7);
}

TEST_F(Contracts, ABoundHeroMovesToItsNewHolderAndBothArePushed) {
    Player& player = client.signIn("ada");
    const Id64 grey = addHero(player, GREY, {.quality = 3}).id;
    const Id64 ruz = addHero(player, RUZ, {.quality = 3}).id;
    ASSERT_EQ(client.ask<p17::sc_17025>(17025, request(PROTAGONIST, grey)).ret(), 0);
    EXPECT_EQ(client.last<p17::sc_17026>().contract_list_size(), 1);

    // A hero that is already bound is not refused to another holder: the signing takes it off the
    // protagonist's list, which falls from 1 to 0.
    ASSERT_EQ(client.ask<p17::sc_17025>(17025, request(ownedBy(ruz), grey)).ret(), 0);
    EXPECT_EQ(client.last<p17::sc_17026>().contract_list_size(), 0);
    EXPECT_THAT(player.self.contracts, IsEmpty());
    EXPECT_THAT(findHero(player, ruz)->contracts, ElementsAre(grey));
    EXPECT_EQ(findHero(player, grey)->contractOwner, ruz);
    EXPECT_EQ(client.all<p17::sc_17000>().size(), 2u);
}

TEST_F(Contracts, CancelsOnlyWhatThatOwnerHolds) {
    Player& player = client.signIn("ada");
    const Id64 grey = addHero(player, GREY, {.quality = 3}).id;
    ASSERT_EQ(client.ask<p17::sc_17025>(17025, request(PROTAGONIST, grey)).ret(), 0);

    // The hero is bound, but to the protagonist, so naming another owner cancels nothing.
    EXPECT_EQ(client.ask<p17::sc_17024>(17024, request(ownedBy(grey), grey)).ret(), 1);
    EXPECT_EQ(client.ask<p17::sc_17024>(17024, request(PROTAGONIST, grey)).ret(), 0);
    EXPECT_EQ(client.last<p17::sc_17026>().contract_list_size(), 0);
    // A zero owner marks a free hero; the protagonist's own id is {0, 1} and cannot be mistaken
    // for it.
    EXPECT_TRUE(findHero(player, grey)->contractOwner.isZero());
    EXPECT_EQ(client.ask<p17::sc_17024>(17024, request(PROTAGONIST, grey)).ret(), 1);
}

}  // namespace
}  // namespace practice
