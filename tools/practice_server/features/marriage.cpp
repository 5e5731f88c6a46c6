// Marriage: proposals that residents accept or refuse, weddings with rings and roses, and divorces by request, by
// force or after three days.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p18.pb.h"
#include "protocol/p38.pb.h"
#include "tables/t_marriage_ring_table.h"

namespace practice {
namespace {

enum State { SINGLE = 1, MARRIED, DIVORCING };
constexpr int WEDDING = 1;
constexpr int DIVORCE = 2;
constexpr int MALE = 1;
constexpr int FEMALE = 2;
constexpr int FORCE_PRICE = 100;
constexpr int DAY = 24 * 3600;
constexpr int DIVORCE_WAIT = 3 * DAY;
constexpr int PROPOSAL_LIFE = DAY;
constexpr double RESIDENT_ANSWER_SECONDS = 5;
constexpr double TELL_PROPOSALS_SECONDS = 3;
constexpr std::size_t ACCEPTING_RESIDENT = 5;  // 林间鹿
constexpr std::size_t REFUSING_RESIDENT = 7;   // 月下弦
/// Marriage opens at the level of this feature's unlock row, for suitors and brides alike.
constexpr int MARRIAGE_SYSTEM = 8000;
/// A resident friend who finds her free to marry takes a minute to ask; the next waits a while after her answer.
constexpr double FIRST_COURTING_SECONDS = 60;
constexpr int COURTING_PAUSE = 3 * 60;
constexpr const char* DECLARATIONS[] = {"初见你时，星岚正好。", "愿与你同看这世间风景。", "往后山高水远，我都陪你。"};

namespace CODE {
constexpr int NOT_COUPLE = 1, NO_CRYSTAL = 3, PROPOSER_MARRIED = 5, SELF_MARRIED = 6;
constexpr int NOT_MARRIED = 7, BRIDE_MARRIED = 11, NOT_MALE = 12, NOT_FEMALE = 13, SELF_APPLIED = 14;
constexpr int PARTNER_APPLIED = 15, NO_PROPOSAL = 16, PROPOSED = 17;
}  // namespace CODE

struct Marriage {
    int state = SINGLE;
    Id64 spouse;
    int marriedAt = 0;
    int divorceAt = 0;
    Id64 divorceBy;
    std::vector<p28::req_marriage> received;
    std::vector<Id64> proposedTo;
    std::map<Id64, std::vector<Goods>> paidFor;  ///< what each waiting proposal of his took, by bride
    std::vector<Id64> courtedBy;                 ///< the residents who have proposed to her, each once
    int courtingPausedUntil = 0;                 ///< no resident asks her before then
};

Marriage& marriageOf(Player& player) {
    return player.state<Marriage>();
}

/// A new state of marriage; what his waiting proposals took stays with him, to be refunded, and a resident who once
/// asked her does not ask again.
void renew(Player& player, Marriage fresh) {
    fresh.paidFor = std::move(marriageOf(player).paidFor);
    fresh.courtedBy = std::move(marriageOf(player).courtedBy);
    marriageOf(player) = std::move(fresh);
}

void pauseCourting(Player& bride);

/// The first two residents have long been married, as their cards say.
void marryResidents(World& world) {
    struct Held {
        bool done = false;
    };
    if (std::exchange(world.state<Held>().done, true)) return;
    const auto& known = residents(world);
    if (known.size() < 2) return;
    const int longAgo = world.now() - 90 * DAY;
    marriageOf(*known[0]) = {.state = MARRIED, .spouse = known[1]->id, .marriedAt = longAgo};
    marriageOf(*known[1]) = {.state = MARRIED, .spouse = known[0]->id, .marriedAt = longAgo};
}

/// A divorce that waited three days goes through when either side next looks.
void settle(Player& player) {
    Marriage& mine = marriageOf(player);
    if (mine.state != DIVORCING || player.world.now() - mine.divorceAt < DIVORCE_WAIT) return;
    Player* spouse = player.world.findPlayer(mine.spouse);
    renew(player, {.received = mine.received});
    if (spouse) renew(*spouse, {.received = marriageOf(*spouse).received});
}

p28::sc_38000 recordOf(Player& player) {
    marryResidents(player.world);
    settle(player);
    const Marriage& mine = marriageOf(player);
    p28::sc_38000 record;
    record.set_marriage_state(mine.state);
    mine.spouse.writeTo(*record.mutable_couple_id());
    if (const Player* spouse = player.world.findPlayer(mine.spouse)) record.set_couple_name(spouse->name);
    record.set_marriage_date(mine.marriedAt);
    record.set_divorce_date(mine.divorceAt);
    mine.divorceBy.writeTo(*record.mutable_req_divorce_id());
    if (mine.state == SINGLE) {
        for (const auto& proposal : mine.received) *record.add_reqlist() = proposal;
    }
    return record;
}

void tellWedding(Player& player, int type, const Player& other, int ring) {
    if (!player.isOnline()) return;
    p28::sc_38008 told;
    told.set_type(type);
    told.set_friend_name(other.name);
    told.set_ring_templateid(ring);
    player.send(told);
}

void wed(Player& groom, Player& bride, int ring) {
    const int now = groom.world.now();
    marriageOf(groom).paidFor.erase(bride.id);  // her ring is his now
    renew(groom, {.state = MARRIED, .spouse = bride.id, .marriedAt = now});
    renew(bride, {.state = MARRIED, .spouse = groom.id, .marriedAt = now});
    for (Player* each : {&groom, &bride}) give(*each, ring, 1);
    tellWedding(groom, WEDDING, bride, ring);
    tellWedding(bride, WEDDING, groom, ring);
    for (Player& anyone : groom.world.players()) {
        if (anyone.isOnline()) anyone.send(p28::sc_38009());
    }
}

void part(Player& one, Player* other) {
    renew(one, {});
    if (other) {
        renew(*other, {});
        tellWedding(*other, DIVORCE, one, 0);
        tellWedding(one, DIVORCE, *other, 0);
    }
}

const tables::MarriageRing* ringOf(World& world, int templateId) {
    return world.data.find(&tables::MarriageRing::template_id, templateId);
}

/// A price in crystals, bound ones first: what it took from each purse, or nothing when the two fall short.
std::optional<std::vector<Goods>> payCrystals(Player& player, int price) {
    const auto before = player.purse;
    if (!take(player, BOUND_CRYSTAL, price)) return std::nullopt;
    std::vector<Goods> paid;
    for (const int purse : {BOUND_CRYSTAL, CRYSTAL}) {
        const auto held = before.find(purse);
        const int64_t taken = (held == before.end() ? 0 : held->second) - player.purse[purse];
        if (taken > 0) paid.push_back({purse, taken});
    }
    return paid;
}

/// A proposal that came to nothing: its ring's price goes back to the suitor by mail, into the purses it came from.
void refund(World& world, Id64 suitorId, const Player& bride, int ringId) {
    Player* suitor = world.findPlayer(suitorId);
    const auto* ring = ringOf(world, ringId);
    if (!suitor || !ring) return;
    auto& paidFor = marriageOf(*suitor).paidFor;
    const auto paid = paidFor.find(bride.id);
    if (paid == paidFor.end()) return;  // a resident's proposal, which cost him nothing here
    const std::vector<Goods> goods = std::move(paid->second);
    paidFor.erase(paid);
    // The ask to fetch ends the body on a line of its own, whatever the length of her name.
    sendMail(*suitor, "求婚未果",
             bride.name + "没有答应你的求婚，戒指的" + std::to_string(ring->price) + "水晶已退还，\n请提取附件。",
             goods);
}

/// A proposal that she leaves unanswered for a day lapses, and its ring's price goes back as after a refusal.
void lapseLater(World& world, Id64 suitorId, Id64 brideId, int date) {
    world.after(PROPOSAL_LIFE, [&world, suitorId, brideId, date] {
        Player* bride = world.findPlayer(brideId);
        if (!bride) return;
        auto& received = marriageOf(*bride).received;
        const auto found = std::ranges::find_if(received, [&](const p28::req_marriage& each) {
            return Id64::from(each.friend_id()) == suitorId && each.date() == date;
        });
        if (found == received.end()) return;
        const int ring = found->ring_templateid();
        received.erase(found);
        refund(world, suitorId, *bride, ring);
        pauseCourting(*bride);
    });
}

p28::req_marriage proposalOf(const Player& suitor, int ring, const std::string& declaration) {
    p28::req_marriage proposal;
    suitor.id.writeTo(*proposal.mutable_friend_id());
    proposal.set_friend_name(suitor.name);
    proposal.set_ring_templateid(ring);
    proposal.set_date(suitor.world.now());
    proposal.set_txt(declaration);
    return proposal;
}

/// She hears of it at once when she is signed in, else at her next sign-in; unanswered, it lapses in a day.
void deliver(Player& suitor, Player& bride, const p28::req_marriage& proposal) {
    marriageOf(suitor).proposedTo.push_back(bride.id);
    marriageOf(bride).received.push_back(proposal);
    if (bride.isOnline()) {
        p28::sc_38002 push;
        *push.add_req() = proposal;
        bride.send(push);
    }
    lapseLater(suitor.world, suitor.id, bride.id, proposal.date());
}

int proposalRefusal(Player& player, Player& bride, const tables::MarriageRing* ring) {
    if (marriageOf(player).state != SINGLE) return CODE::SELF_MARRIED;
    if (marriageOf(bride).state != SINGLE) return CODE::BRIDE_MARRIED;
    if (player.sex != MALE) return CODE::NOT_MALE;
    if (bride.sex != FEMALE) return CODE::NOT_FEMALE;
    if (std::ranges::find(marriageOf(player).proposedTo, bride.id) != marriageOf(player).proposedTo.end())
        return CODE::PROPOSED;
    if (!ring || countOf(player, BOUND_CRYSTAL) < ring->price) return CODE::NO_CRYSTAL;
    return 0;
}

/// The residents answer five seconds later: one says yes, the other no, and her ring's price comes back.
void answerAsResident(World& world, Id64 groomId, Id64 brideId, int ringId) {
    world.after(RESIDENT_ANSWER_SECONDS, [&world, groomId, brideId, ringId] {
        Player* groom = world.findPlayer(groomId);
        Player* bride = world.findPlayer(brideId);
        const auto& known = residents(world);
        if (!groom || !bride || known.size() <= REFUSING_RESIDENT) return;
        if (bride == known[ACCEPTING_RESIDENT] && marriageOf(*groom).state == SINGLE)
            return wed(*groom, *bride, ringId);
        refund(world, groomId, *bride, ringId);
    });
}

p28::sc_38001 propose(Player& player, const p28::cs_38001& request) {
    marryResidents(player.world);
    p28::sc_38001 answer;
    Player* bride = player.world.findPlayer(Id64::from(request.friend_id()));
    const auto* ring = ringOf(player.world, request.ring_templateid());
    if (!bride) return answer.set_result(CODE::NO_PROPOSAL), answer;
    if (const int refusal = proposalRefusal(player, *bride, ring); refusal != 0) {
        answer.set_result(refusal);
        return answer;
    }
    const auto paid = payCrystals(player, ring->price);
    if (!paid) return answer.set_result(CODE::NO_CRYSTAL), answer;
    marriageOf(player).paidFor[bride->id] = *paid;
    p28::req_marriage proposal = proposalOf(player, ring->template_id, request.txt());
    proposal.set_voiceid(request.voiceid());
    proposal.set_voicelen(request.voicelen());
    deliver(player, *bride, proposal);
    if (bride->account.empty()) answerAsResident(player.world, player.id, bride->id, ring->template_id);
    answer.set_result(0);
    return answer;
}

p28::sc_38003 answerProposal(Player& player, const p28::cs_38003& request) {
    p28::sc_38003 answer;
    Marriage& mine = marriageOf(player);
    const Id64 groomId = Id64::from(request.friend_id());
    const auto found = std::ranges::find_if(
        mine.received, [&](const p28::req_marriage& each) { return Id64::from(each.friend_id()) == groomId; });
    Player* groom = player.world.findPlayer(groomId);
    if (found == mine.received.end() || !groom) return answer.set_result(CODE::NO_PROPOSAL), answer;
    const int ring = found->ring_templateid();
    mine.received.erase(found);
    if (!request.agree()) {
        refund(player.world, groomId, player, ring);
        pauseCourting(player);
        return answer.set_result(0), answer;
    }
    if (mine.state != SINGLE) return answer.set_result(CODE::SELF_MARRIED), answer;
    if (marriageOf(*groom).state != SINGLE) return answer.set_result(CODE::PROPOSER_MARRIED), answer;
    for (const auto& other : mine.received)
        refund(player.world, Id64::from(other.friend_id()), player, other.ring_templateid());
    mine.received.clear();
    wed(*groom, player, ring);
    answer.set_result(0);
    return answer;
}

p28::sc_38004 askDivorce(Player& player, const p28::cs_38004& request) {
    p28::sc_38004 answer;
    answer.set_type(request.type());
    Marriage& mine = marriageOf(player);
    Player* spouse = player.world.findPlayer(mine.spouse);
    const auto refuse = [&](int code) { return answer.set_result(code), answer; };
    if (mine.state == SINGLE) return refuse(CODE::NOT_MARRIED);
    if (mine.state == DIVORCING)
        return refuse(mine.divorceBy == player.id ? CODE::SELF_APPLIED : CODE::PARTNER_APPLIED);
    if (request.type() == 2) {
        if (!take(player, BOUND_CRYSTAL, FORCE_PRICE)) return refuse(CODE::NO_CRYSTAL);
        part(player, spouse);
        return refuse(0);
    }
    mine.state = DIVORCING;
    mine.divorceAt = player.world.now();
    mine.divorceBy = player.id;
    if (spouse) renew(*spouse, {DIVORCING, player.id, mine.marriedAt, mine.divorceAt, player.id});
    return refuse(0);
}

p28::sc_38005 answerDivorce(Player& player, const p28::cs_38005& request) {
    p28::sc_38005 answer;
    answer.set_agree(request.agree());
    Marriage& mine = marriageOf(player);
    if (mine.state != DIVORCING || mine.divorceBy == player.id) return answer.set_result(CODE::NOT_COUPLE), answer;
    Player* spouse = player.world.findPlayer(mine.spouse);
    if (request.agree()) {
        part(player, spouse);
    } else {
        mine.state = MARRIED;
        mine.divorceBy = {};
        if (spouse) marriageOf(*spouse).state = MARRIED, marriageOf(*spouse).divorceBy = {};
    }
    answer.set_result(0);
    return answer;
}

p28::sc_38006 withdraw(Player& player) {
    p28::sc_38006 answer;
    Marriage& mine = marriageOf(player);
    if (mine.state != DIVORCING || mine.divorceBy != player.id) return answer.set_result(CODE::NOT_COUPLE), answer;
    mine.state = MARRIED;
    mine.divorceBy = {};
    if (Player* spouse = player.world.findPlayer(mine.spouse)) {
        marriageOf(*spouse).state = MARRIED;
        marriageOf(*spouse).divorceBy = {};
    }
    answer.set_result(0);
    return answer;
}

bool isMarriageOpen(Player& player) {
    return player.openSystems.contains(MARRIAGE_SYSTEM) && marriageOf(player).state == SINGLE;
}

/// A resident may court her who is her friend, a single man to whom marriage is open, and has not asked her before.
bool maySuit(Player& suitor, const Marriage& hers) {
    return suitor.account.empty() && suitor.sex == MALE && isMarriageOpen(suitor) &&
           std::ranges::find(hers.courtedBy, suitor.id) == hers.courtedBy.end();
}

/// A single woman to whom marriage is open hears from her resident friends one at a time, while she is signed in:
/// none asks while another's proposal waits, nor soon after she answered the last.
void court(Player& bride) {
    Marriage& hers = marriageOf(bride);
    World& world = bride.world;
    if (bride.sex != FEMALE || !bride.isOnline() || !isMarriageOpen(bride) || !hers.received.empty() ||
        world.now() < hers.courtingPausedUntil)
        return;
    const auto rings = world.data.all<tables::MarriageRing>();
    if (rings.empty()) return;
    for (Player* suitor : friendsOf(bride)) {
        if (!maySuit(*suitor, hers)) continue;
        const std::size_t turn = hers.courtedBy.size();
        hers.courtedBy.push_back(suitor->id);
        deliver(
            *suitor, bride,
            proposalOf(*suitor, rings[turn % rings.size()]->template_id, DECLARATIONS[turn % std::size(DECLARATIONS)]));
        return;
    }
}

void courtLater(World& world, Id64 brideId, double seconds) {
    world.after(seconds, [&world, brideId] {
        if (Player* bride = world.findPlayer(brideId)) court(*bride);
    });
}

/// After her answer to a proposal, or its lapse, the next suitor waits a while.
void pauseCourting(Player& bride) {
    marriageOf(bride).courtingPausedUntil = bride.world.now() + COURTING_PAUSE;
    courtLater(bride.world, bride.id, COURTING_PAUSE);
}

}  // namespace

Player* spouseOf(Player& player) {
    marryResidents(player.world);
    const Marriage& mine = marriageOf(player);
    return mine.state == SINGLE ? nullptr : player.world.findPlayer(mine.spouse);
}

void installMarriage(World& world) {
    world.on<p28::cs_38000>([](Player& player, const auto&) { return recordOf(player); });
    world.on(propose);
    world.on(answerProposal);
    world.on(askDivorce);
    world.on(answerDivorce);
    world.on<p28::cs_38006>([](Player& player, const auto&) { return withdraw(player); });
    // The practice server keeps no recordings: a proposal's voice is answered as one that is gone.
    world.on<p28::cs_38007>([](Player&, const p28::cs_38007& request) {
        p18::sc_18004 answer;
        Id64::from(request.user_id()).writeTo(*answer.mutable_user_id());
        answer.set_voice_id(request.voiceid());
        answer.set_result(1);
        return answer;
    });
    world.hooks.levelGained.add([](Player& player, int) {
        if (player.sex == FEMALE && isMarriageOpen(player)) courtLater(player.world, player.id, FIRST_COURTING_SECONDS);
    });
    // Waiting proposals are told once the sign-in is over and the player stands in the world, where the answer view
    // can stay open.
    world.hooks.signedIn.add([](Player& player) {
        if (player.sex == FEMALE && isMarriageOpen(player)) courtLater(player.world, player.id, FIRST_COURTING_SECONDS);
        player.world.after(TELL_PROPOSALS_SECONDS, [&world = player.world, id = player.id] {
            Player* player = world.findPlayer(id);
            if (!player || !player->isOnline()) return;
            const Marriage& mine = marriageOf(*player);
            if (mine.state != SINGLE || mine.received.empty()) return;
            p28::sc_38002 push;
            for (const auto& proposal : mine.received) *push.add_req() = proposal;
            player->send(push);
        });
    });
}

}  // namespace practice
