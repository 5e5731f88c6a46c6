// The welfare screen's monthly sign-in, its gift codes and the gifts for the crystals spent and recharged today.
#include <algorithm>
#include <set>

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p40.pb.h"
#include "tables/t_consume_gifts_table.h"
#include "tables/t_gifts_daily_charge_table.h"
#include "tables/t_lv_gift_table.h"
#include "tables/t_sign_table.h"

namespace practice {
namespace {

enum SignType : int { TODAY = 1, MISSED_DAY = 2 };
enum SignResult : int { SIGNED = 0, ALREADY_SIGNED = 10, MONTH_DONE = 11, NO_MISSED_DAY = 12, TOO_FEW_CRYSTALS = 13 };
enum CodeResult : int { REDEEMED = 0, KIND_USED = 20, WRONG_CODE = 22 };
enum GiftResult : int { TAKEN = 0, ALREADY_TAKEN = 1, NO_GIFT = 2, LEVEL_TOO_LOW = 3, TOO_FEW_CRYSTALS_FOR_GIFT = 4 };

constexpr int DAYS = 28;
constexpr int RESIGN_PRICE = 20;
/// The sign-in months are those that the welfare screen dates: thirty days each, counted from 03:00 of the day the
/// world opened.
constexpr int MONTH_DAYS = 30;
constexpr int MONTHS_BEGIN_AT = 3 * 3600;

/// The codes that work here, and the pack each gives.
struct PracticeCode {
    const char* code;
    int pack;
};
constexpr PracticeCode CODES[] = {{"XINGLAN2026", 800001}, {"VIP888", 800056}};

struct SignIn {
    bool seeded = false;
    int month = 0;  ///< the sign-in month that the days signed are of
    int signedDays = 0;
    int signedOn = 0;  ///< the world's day number of the last day signed on that day itself, 0 for none
};

struct SignInMonth {
    int number;
    int day;  ///< today's, from 1
};

SignInMonth signInMonth(World& world) {
    // The world opened at a midnight.
    const int since = std::max(0, world.now() - world.openedAt() - MONTHS_BEGIN_AT);
    const int number = since / (MONTH_DAYS * World::SECONDS_A_DAY) + 1;
    const int start = world.openedAt() + (number - 1) * MONTH_DAYS * World::SECONDS_A_DAY;
    return {number, std::clamp((world.todayAt(0) - start) / World::SECONDS_A_DAY + 1, 1, MONTH_DAYS)};
}

/// The awards of a month come round again after the table's last.
int awardsMonth(World& world, int month) {
    int months = 1;
    for (const auto* row : world.data.all<tables::Sign>()) months = std::max(months, row->month);
    return (month - 1) % months + 1;
}

struct Codes {
    std::set<std::string> used;
};

/// 0 not earned, 1 ready to take, 2 taken.
struct FirstRecharge {
    bool seeded = false;
    int state = 0;
    int charge = 0;
};

FirstRecharge& firstRechargeOf(Player& player) {
    auto& gift = player.state<FirstRecharge>();
    // demo has recharged once and not yet taken the gift.
    if (!std::exchange(gift.seeded, true) && player.account == "demo") gift.state = 1, gift.charge = 300;
    return gift;
}

p14::sc_14112 firstRechargeState(Player& player, const p14::cs_14112&) {
    const FirstRecharge& gift = firstRechargeOf(player);
    p14::sc_14112 answer;
    answer.set_state(gift.state);
    answer.set_charge(gift.charge);
    return answer;
}

p14::sc_14113 takeFirstRecharge(Player& player, const p14::cs_14113&) {
    constexpr int FIRST_RECHARGE_PACK = 800008;
    FirstRecharge& gift = firstRechargeOf(player);
    p14::sc_14113 answer;
    if (gift.state != 1) return answer.set_result(NO_GIFT), answer;
    give(player, FIRST_RECHARGE_PACK);
    gift.state = 2;
    answer.set_result(TAKEN);
    player.send(firstRechargeState(player, {}));
    return answer;
}

struct LevelGifts {
    bool seeded = false;
    std::set<int> taken;
};

LevelGifts& levelGiftsOf(Player& player) {
    auto& gifts = player.state<LevelGifts>();
    // demo has taken the gifts up to level 50 (the first nine).
    if (!std::exchange(gifts.seeded, true) && player.account == "demo")
        for (int id = 1; id <= 9; ++id) gifts.taken.insert(id);
    return gifts;
}

p20::sc_12300 levelGiftsTaken(Player& player, const p20::cs_12300&) {
    p20::sc_12300 answer;
    for (const int id : levelGiftsOf(player).taken) answer.add_gifts(id);
    return answer;
}

GiftResult takeLevelGift(Player& player, const tables::LvGift& gift) {
    auto& taken = levelGiftsOf(player).taken;
    if (taken.contains(gift.id)) return ALREADY_TAKEN;
    if (player.level() < gift.lv) return LEVEL_TOO_LOW;
    if (gift.price > 0 && !take(player, CRYSTAL, gift.price)) return TOO_FEW_CRYSTALS_FOR_GIFT;
    give(player, rollDrop(player.world, gift.item_id));
    taken.insert(gift.id);
    return TAKEN;
}

p20::sc_12301 levelGift(Player& player, const p20::cs_12301& request) {
    p20::sc_12301 answer;
    const auto* gift = player.world.data.find(&tables::LvGift::id, request.gift_id());
    answer.set_ret(gift ? takeLevelGift(player, *gift) : NO_GIFT);
    if (answer.ret() == TAKEN) player.send(levelGiftsTaken(player, {}));
    return answer;
}

/// The crystals spent and recharged today, and the tiers taken for them.
struct TodaysCrystals {
    bool seeded = false;
    int spent = 0;
    int recharged = 0;
    std::set<int> spendingTaken;
    std::set<int> rechargeTaken;
};

TodaysCrystals& todaysCrystalsOf(Player& player) {
    auto& today = player.state<TodaysCrystals>();
    // demo has spent 600 crystals and recharged 300 today, and taken nothing for them.
    if (!std::exchange(today.seeded, true) && player.account == "demo") today.spent = 600, today.recharged = 300;
    return today;
}

p14::sc_14110 spendingState(Player& player, const p14::cs_14110&) {
    const TodaysCrystals& today = todaysCrystalsOf(player);
    p14::sc_14110 answer;
    answer.set_dm(today.spent);
    answer.set_bind_dm(0);
    for (const int type : today.spendingTaken) answer.add_type(type);
    return answer;
}

p40::sc_40001 rechargeState(Player& player, const p40::cs_40001&) {
    const TodaysCrystals& today = todaysCrystalsOf(player);
    p40::sc_40001 answer;
    answer.set_dm(today.recharged);
    for (const int type : today.rechargeTaken) answer.add_type(type);
    return answer;
}

/// Gives the pack of a tier that today's amount reaches, once a day.
template <class Row>
GiftResult takeTier(Player& player, int type, int amount, std::set<int>& taken) {
    const Row* row = player.world.data.find(&Row::type, type);
    if (!row) return NO_GIFT;
    if (taken.contains(type)) return ALREADY_TAKEN;
    if (amount < row->condition) return NO_GIFT;
    give(player, row->template_id);
    taken.insert(type);
    return TAKEN;
}

p14::sc_14111 takeSpendingGift(Player& player, const p14::cs_14111& request) {
    TodaysCrystals& today = todaysCrystalsOf(player);
    p14::sc_14111 answer;
    answer.set_result(takeTier<tables::ConsumeGifts>(player, request.type(), today.spent, today.spendingTaken));
    if (answer.result() == TAKEN) player.send(spendingState(player, {}));
    return answer;
}

p40::sc_40002 takeRechargeGift(Player& player, const p40::cs_40002& request) {
    TodaysCrystals& today = todaysCrystalsOf(player);
    p40::sc_40002 answer;
    const int type = static_cast<int>(request.type());
    answer.set_result(takeTier<tables::GiftsDailyCharge>(player, type, today.recharged, today.rechargeTaken));
    if (answer.result() == TAKEN) player.send(rechargeState(player, {}));
    return answer;
}

/// The player's sign-in, of this month: a new month starts with no day signed.
SignIn& signInOf(Player& player) {
    auto& state = player.state<SignIn>();
    const SignInMonth month = signInMonth(player.world);
    if (state.month != month.number) state = {.seeded = state.seeded, .month = month.number};
    // demo has missed the month's days before today, which he may make up, and today is open.
    if (!std::exchange(state.seeded, true) && player.account == "demo") state.signedDays = 0;
    return state;
}

bool hasSignedToday(Player& player) {
    return signInOf(player).signedOn == player.world.dayNumber();
}

p30::sc_30020 stateOf(Player& player, const p30::cs_30020&) {
    const SignIn& state = signInOf(player);
    p30::sc_30020 answer;
    answer.set_month(awardsMonth(player.world, state.month));
    answer.set_sign_days(state.signedDays);
    answer.set_day(signInMonth(player.world).day);
    answer.set_is_sign_today(hasSignedToday(player) ? 1 : 0);
    return answer;
}

/// The award of the next day to mark, doubled when the player's VIP reaches the day's.
bool giveAward(Player& player, const SignIn& state) {
    const auto rows = player.world.data.where(&tables::Sign::month, awardsMonth(player.world, state.month));
    if (state.signedDays >= std::ssize(rows)) return false;
    const tables::Sign& row = *rows[state.signedDays];
    const bool doubled = row.vip_lv > 0 && row.vip_lv <= player.vipLevel;
    for (const auto& drop : row.drop) give(player, drop.item_id, int64_t{drop.count} * (doubled ? 2 : 1));
    return doubled;
}

SignResult refusalOf(Player& player, const SignIn& state, int type) {
    if (state.signedDays >= DAYS) return MONTH_DONE;
    const bool signedToday = hasSignedToday(player);
    if (type == TODAY) return signedToday ? ALREADY_SIGNED : SIGNED;
    const int missed = std::min(signInMonth(player.world).day, DAYS) - state.signedDays - (signedToday ? 0 : 1);
    if (missed <= 0) return NO_MISSED_DAY;
    return take(player, BOUND_CRYSTAL, RESIGN_PRICE) ? SIGNED : TOO_FEW_CRYSTALS;
}

p30::sc_30021 sign(Player& player, const p30::cs_30021& request) {
    SignIn& state = signInOf(player);
    p30::sc_30021 answer;
    answer.set_type(request.type());
    const SignResult result = request.type() == TODAY || request.type() == MISSED_DAY
                                  ? refusalOf(player, state, request.type())
                                  : NO_MISSED_DAY;
    answer.set_result(result);
    if (result != SIGNED) return answer;
    answer.set_is_double(giveAward(player, state) ? 1 : 0);
    ++state.signedDays;
    if (request.type() == TODAY) state.signedOn = player.world.dayNumber();
    player.send(stateOf(player, {}));
    return answer;
}

p14::sc_14101 redeem(Player& player, const p14::cs_14101& request) {
    p14::sc_14101 answer;
    const auto* found = std::find_if(std::begin(CODES), std::end(CODES),
                                     [&](const PracticeCode& code) { return request.key() == code.code; });
    if (found == std::end(CODES)) return answer.set_result(WRONG_CODE), answer;
    if (!player.state<Codes>().used.insert(found->code).second) return answer.set_result(KIND_USED), answer;
    give(player, found->pack);
    answer.set_result(REDEEMED);
    return answer;
}

}  // namespace

/// A new day counts the crystals afresh; the sign-in reads its day and month from the clock.
void turnTheDay(Player& player) {
    player.state<TodaysCrystals>() = {.seeded = true};
}

void installWelfare(World& world) {
    world.on(stateOf);
    world.on(sign);
    world.on(redeem);
    world.on(levelGiftsTaken);
    world.on(levelGift);
    world.on(firstRechargeState);
    world.on(takeFirstRecharge);
    world.on(spendingState);
    world.on(takeSpendingGift);
    world.on(rechargeState);
    world.on(takeRechargeGift);
    world.hooks.newDay.add(turnTheDay);
    world.hooks.recharged.add([](Player& player, int crystals) {
        todaysCrystalsOf(player).recharged += crystals;
        player.send(rechargeState(player, {}));
        FirstRecharge& gift = firstRechargeOf(player);
        if (gift.state != 0) return;
        gift = {.seeded = true, .state = 1, .charge = crystals};
        player.send(firstRechargeState(player, {}));
    });
}

}  // namespace practice
