/*
 * Sends the requests for summons, exchanges and the free count, and turns the answers into
 * screens, toasts and proxy state. The handlers are free functions that initialize registers; they
 * keep nothing themselves and reach the shared count through the proxy. A summon's answer is
 * checked for refusal first, then priced from its altar's table row and passed to the result
 * screen.
 */
#include "model/hotel/hotel_command.h"

#include "framework/util/lists.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hotel/hotel_data_proxy.h"
#include "model/hotel/hotel_routes.h"
#include "platform/base/log.h"
#include "protocol/p17.pb.h"
#include "tables/t_partner_summon_altar_table.h"

namespace gm {
namespace {

// Matched against the answer's fail_reason, from 1 for NO_CRYSTALS to 6 for NO_TRADE_GOLD, so the
// order must stay as it is.
enum SummonRefusal { NO_CRYSTALS = 1, MAX_HEROS, PLAYER_LEVEL, ALTAR_LEVEL, UNOPEN_CHAPTER, NO_TRADE_GOLD };

constexpr int SUMMONS_PAID_IN_A_BATCH = 10;

HotelDataProxy& hotel() {
    return fw::getDataProxy<HotelDataProxy>();
}

void toastText(const std::string& textId) {
    prompts().toast(Util::textWithStringID(textId));
}

void showRefusal(int reason) {
    // A reason outside the list shows nothing.
    switch (reason) {
        case NO_CRYSTALS: return prompts().queryRecharge();
        case MAX_HEROS: return toastText("TEXT_SUMMON_ALTAR_SUMMON_FAILED_MAX_HEROS");
        case PLAYER_LEVEL: return toastText("TEXT_SUMMON_ALTAR_SUMMON_FAILED_INCORRECT_PLAYER_LEVEL");
        case ALTAR_LEVEL: return toastText("TEXT_SUMMON_ALTAR_SUMMON_FAILED_INCORRECT_ALTAR_LEVEL");
        case UNOPEN_CHAPTER: return toastText("TEXT_SUMMON_ALTAR_SUMMON_FAILED_UNOPEN_CHAPTER");
        case NO_TRADE_GOLD: Util::useTradeGold(std::nullopt, true);
    }
}

SummonResult resultOf(const p17::sc_17100& answer, const tables::PartnerSummonAltar& altar) {
    const auto type = static_cast<SummonType>(answer.summon_type());
    // At 30 for one summon, a single costs 30 and a batch 300; only the gold batch takes its price
    // from gold_per_summon.
    const int each = type == SummonType::ST_BATCH_GOLD ? altar.gold_per_summon : altar.yb_per_summon;
    SummonResult result{{answer.altar_star(), type},
                        type == SummonType::ST_ONCE ? each : each * SUMMONS_PAID_IN_A_BATCH};
    for (const auto& item : answer.items()) {
        result.items.push_back({static_cast<int>(Util::int64ToInt(item.item_id())), item.count(), item.is_bind() == 1});
    }
    for (const auto& hero : answer.partners())
        result.partners.push_back({hero.partner_id(), hero.quality(), hero.count()});
    return result;
}

void onProtoSc_17100(const p17::sc_17100& answer) {
    if (!answer.result()) return showRefusal(answer.fail_reason());
    if (const auto* altar = tables::find(&tables::PartnerSummonAltar::star, answer.altar_star())) {
        EXTRACT_AWARD_VIEW.open(resultOf(answer, *altar));
    } else {
        pf::log("hotel", "a summon came from the unknown altar " + std::to_string(answer.altar_star()));
    }
    // Runs even for an unknown altar, as the summon itself has succeeded. With a count of 0 this
    // passes -1, which setFreeTime stores as 0.
    if (answer.summon_type() == p17::sc_17100::ST_ONCE) hotel().setFreeTime(hotel().freeTime().get() - 1);
}

void onProtoSc_17200(const p17::sc_17200& answer) {
    constexpr const char* FAILURES[] = {"HERO_NOT_EXIST",  "REACH_HERO_NUMBER_CAP", "LEVEL_NOT_MET",
                                        "NOT_ENOUGH_ITEM", "NOT_ENOUGH_GLORY",      "UNKNOWN"};
    if (answer.retcode() == 0) return toastText("TEXT_EXCHANGE_HERO_SUCCESS");
    // Codes count from 1: 3 gives the text for LEVEL_NOT_MET, while 7 lies past the end and shows
    // nothing.
    if (const auto* failure = fw::elementAt(FAILURES, answer.retcode()))
        toastText(std::string("TEXT_EXCHANGE_HERO_FAILED_") + *failure);
}

void onProtoSc_17102(const p17::sc_17102& answer) {
    // The server's count replaces the one that single summons have counted down locally.
    hotel().setFreeTime(answer.free_times());
}

}  // namespace

HotelCommand::HotelCommand() : Command("HotelCommand") {}

void HotelCommand::initialize() {
    addProtocolHandler(&onProtoSc_17100);
    addProtocolHandler(&onProtoSc_17200);
    addProtocolHandler(&onProtoSc_17102);
}

void HotelCommand::send_17100(const Summon& summon) const {
    p17::cs_17100 request;
    request.set_altar_star(summon.altarStar);
    // The number is cast unchanged, so both enums must keep the same values; resultOf relies on
    // the same match on the way back.
    request.set_summon_type(static_cast<p17::cs_17100::SummonType>(summon.summonType));
    send(request);
}

void HotelCommand::send_17200(int exchangeId) const {
    p17::cs_17200 request;
    request.set_exchange_id(exchangeId);
    send(request);
}

void HotelCommand::send_17102() const {
    send(p17::cs_17102());
}

}  // namespace gm
