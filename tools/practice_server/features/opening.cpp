// Quiet answers to what the client asks after signing in: no guild, no team, no mail, every activity closed.
// Each gives way to the feature that registers the same message.
#include <algorithm>

#include "practice_server/core/world.h"
#include "protocol/p12.pb.h"
#include "protocol/p13.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p18.pb.h"
#include "protocol/p21.pb.h"
#include "protocol/p22.pb.h"
#include "protocol/p23.pb.h"
#include "protocol/p24.pb.h"
#include "protocol/p25.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p32.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p38.pb.h"
#include "protocol/p39.pb.h"
#include "protocol/p40.pb.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

// Looked up in the player's openSystems when the garden request is answered.
constexpr int APPLE_GARDEN_SYSTEM = 503;

// Request and Answer are named by the caller while Fill is deduced from the lambda. Each request
// gets a fresh Answer, so fill only has to set the fields that should differ from their defaults,
// and nothing carries over from one player to the next.
template <class Request, class Answer, class Fill>
void answer(World& world, Fill fill) {
    // The handler is called long after this function has returned, so it holds its own copy of
    // fill; a reference to the parameter would dangle.
    world.onByDefault<Request>([fill](Player& player, const Request& request) {
        Answer message;
        fill(player, request, message);
        return message;
    });
}

// For requests whose answer needs no field set: the default-built message still goes back, unlike
// with keepSilent.
template <class Request, class Answer>
void answerEmpty(World& world) {
    world.onByDefault<Request>([](Player&, const Request&) { return Answer(); });
}

// The handler returns void, so the request counts as handled but nothing is sent back.
template <class Request>
void keepSilent(World& world) {
    world.onByDefault<Request>([](Player&, const Request&) {});
}

// A day is added even when the hour is still ahead today, so the time never falls on the current
// day. Asked at 10:00 for hour 12 it gives noon tomorrow, 26 hours away; asked at 23:00, 13 hours
// away. It is worked out anew for each request, so an activity dated this way stays in the future
// however long the server runs.
int tomorrowAt(const Player& player, int hour) {
    return player.world.todayAt(hour) + World::SECONDS_A_DAY;
}

p20::sc_12005 vipStateOf(const Player& player) {
    p20::sc_12005 push;
    push.set_viplv(player.vipLevel);
    push.set_acccash(player.recharged);
    return push;
}

void answerProgress(World& world) {
    // vipStateOf is passed as a function, so level and recharged sum are read at each sign-in and
    // not at installation.
    world.pushAtSignInByDefault(vipStateOf);
    // The same empty message also answers cs_39000 below, so the client gets it both unasked and
    // on request.
    world.pushAtSignInByDefault([](Player&) { return p39::sc_39000(); });
    keepSilent<p13::cs_13014>(world);
    answerEmpty<p39::cs_39000, p39::sc_39000>(world);
    answerEmpty<p32::cs_32000, p32::sc_32000>(world);
    answerEmpty<p32::cs_32010, p32::sc_32010>(world);
    answerEmpty<p32::cs_32020, p32::sc_32020>(world);
    answerEmpty<p17::cs_17102, p17::sc_17102>(world);
    answer<p14::cs_14027, p14::sc_14027>(world, [](auto&, auto&, auto& forge) { forge.set_cur_times(10); });
}

void answerActivities(World& world) {
    answerEmpty<p30::cs_30005, p30::sc_30005>(world);
    answerEmpty<p39::cs_39100, p39::sc_39100>(world);
    // retrieval.cpp registers a handler for this request too; where it is installed, the player's
    // real store is sent instead of this zero.
    answer<p40::cs_40100, p40::sc_40100>(world, [](auto&, auto&, auto& state) { state.set_store_exp(0); });
    answer<p22::cs_22000, p22::sc_22000>(world, [](Player& player, auto& request, auto& boss) {
        // The id comes back as asked, so the answer names the boss that the client meant.
        boss.set_boss_id(request.boss_id());
        boss.set_start_time(tomorrowAt(player, 12));
    });
    answer<p22::cs_22100, p22::sc_22100>(world, [](Player& player, auto&, auto& war) {
        // Start and end use the same day, which keeps the window one hour long and wholly in the
        // future.
        war.set_start_time(tomorrowAt(player, 19));
        war.set_end_time(tomorrowAt(player, 20));
    });
    answer<p23::cs_23001, p23::sc_23001>(world, [](auto&, auto&, auto& arena) { arena.set_challage_cnt(5); });
    answerEmpty<p24::cs_24002, p24::sc_24002>(world);
    answer<p24::cs_24001, p24::sc_24001>(world, [](Player& player, auto&, auto& garden) {
        // Depends on the player: identity is set only when the garden's system is among those open
        // to them.
        garden.set_identity(player.openSystems.contains(APPLE_GARDEN_SYSTEM));
        // Calling mutable_apple_info also makes the nested message present in the answer, which it
        // would not be if left untouched.
        garden.mutable_apple_info()->set_lv(1);
    });
}

void answerGuildAndTeam(World& world) {
    answerEmpty<p33::cs_33000, p33::sc_33000>(world);
    // The requested type is echoed while the list itself stays without entries.
    answer<p33::cs_33001, p33::sc_33001>(world,
                                         [](auto&, auto& request, auto& list) { list.set_type(request.type()); });
    answer<p33::cs_33107, p33::sc_33107>(world, [](auto&, auto&, auto& work) { work.set_work_end(1); });
    answer<p30::cs_30101, p30::sc_30101>(world, [](Player& player, auto&, auto& battle) {
        battle.set_start_time(tomorrowAt(player, 20));
        battle.set_end_time(tomorrowAt(player, 21));
    });
    answer<p30::cs_30302, p30::sc_30302>(world, [](Player& player, auto&, auto& boss) {
        // The three times must keep rising: the announcement at 20, the opening at 21 and the
        // close at 22, all tomorrow.
        boss.set_act_before_broadcast_time(tomorrowAt(player, 20));
        boss.set_act_open_time(tomorrowAt(player, 21));
        boss.set_act_close_time(tomorrowAt(player, 22));
    });
    answerEmpty<p41::cs_41000, p41::sc_41000>(world);
    answerEmpty<p41::cs_41200, p41::sc_41200>(world);
    answerEmpty<p41::cs_41201, p41::sc_41201>(world);
    answer<p41::cs_41100, p41::sc_41100>(world, [](auto&, auto&, auto& city) { city.set_left_award_cnt(8); });
}

void answerSocial(World& world) {
    keepSilent<p18::cs_18000>(world);
    answerEmpty<p21::cs_21001, p21::sc_21001>(world);
    answerEmpty<p25::cs_25001, p25::sc_25001>(world);
    answerEmpty<p25::cs_25003, p25::sc_25003>(world);
    // These messages live in namespace p28 although their number begins with 38.
    answer<p28::cs_38000, p28::sc_38000>(world, [](auto&, auto&, auto& marriage) { marriage.set_marriage_state(1); });
    answer<p18::cs_18006, p18::sc_18006>(world, [](Player& player, auto& request, auto& head) {
        // Null when the id belongs to no player of this world; the answer is still filled in, with
        // sex 1 in place of the owner's.
        const Player* owner = player.world.findPlayer(Id64::from(request.user_id()));
        *head.mutable_user_id() = request.user_id();
        head.set_result(1);
        head.set_sex(owner ? owner->sex : 1);
        // The same career is given for everyone, whoever the owner is.
        head.set_career(Player::PLAYED_CAREER);
    });
}

void answerShopsAndGifts(World& world) {
    answerEmpty<p14::cs_14100, p14::sc_14100>(world);
    answerEmpty<p14::cs_14110, p14::sc_14110>(world);
    answerEmpty<p14::cs_14120, p14::sc_14120>(world);
    answerEmpty<p40::cs_40001, p40::sc_40001>(world);
    answer<p36::cs_36203, p36::sc_36203>(
        world, [](Player& player, auto&, auto& trader) { trader.set_next_time(tomorrowAt(player, 12)); });
}

}  // namespace

// No request type appears in two of these groups, so they can be reordered freely. A new default
// belongs in one group only.
void installOpening(World& world) {
    answerProgress(world);
    answerActivities(world);
    answerGuildAndTeam(world);
    answerSocial(world);
    answerShopsAndGifts(world);
}

}  // namespace practice
