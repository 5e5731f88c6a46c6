/*
 * Turns an operation's discount row into a price factor and a text. `offerOf` decides whether a
 * row applies at the player's level; the getters differ in whether they try one row or all rows of
 * an id, in what else must hold, and in what they return when nothing applies.
 */
#include "model/charge/pay_data_proxy.h"

#include <optional>

#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "tables/t_discount_config_table.h"

namespace gm {
namespace {

using Discount = tables::DiscountConfig;

enum ConfigId : int {
    VITALITY = 2,
    ALCHEMY = 5,
    EQUIP_STRENGTHEN = 6,
    ARENA = 7,
    DOUBLE_TURN_REWARD = 9,
    ONE_STAR_ALTAR = 31,
    TWO_STAR_ALTAR = 32,
    THREE_STAR_ALTAR = 33,
};

std::optional<PayLimit> offerOf(const Discount* row) {
    const int level = Util::getCharacterLevel();
    // The null test must come first. Both level limits are included, and the `empty` test keeps
    // `front()` below valid.
    if (!row || row->discount.empty() || level < row->min_lv || level > row->max_lv) return std::nullopt;
    return PayLimit{row->discount.front().value, row->desc};
}

const Discount* firstRow(int id) {
    return tables::find(&Discount::id, id);
}

PayLimit offerOfFirstRow(int id) {
    return offerOf(firstRow(id)).value_or(PayLimit());
}

std::optional<PayLimit> offerOfAnyRow(int id) {
    // The first row that applies wins. With rows for levels 10 to 29 and 30 to 60, level 35 skips
    // the first and gets the second, where `offerOfFirstRow` would find nothing.
    for (const Discount* row : tables::where(&Discount::id, id)) {
        if (auto offer = offerOf(row)) return offer;
    }
    return std::nullopt;
}

}  // namespace

PayDataProxy::PayDataProxy() : DataProxy("PayDataProxy") {}

void PayDataProxy::initialize() {
    bind(fw::getDataProxy<Dungeons::DungeonsDataProxy>().equipStrengthenResetsCounted,
         [this](int count) { resetEquipStrCount = count; });
}

PayLimit PayDataProxy::getVitalityPayLimit() const {
    return offerOfAnyRow(VITALITY).value_or(PayLimit());
}

PayLimit PayDataProxy::getAlchemyPayLimit() const {
    return offerOfAnyRow(ALCHEMY).value_or(PayLimit{.factor = 0});
}

PayLimit PayDataProxy::getAltarPayLimit(int star) const {
    // Any star other than 1 or 2 takes the three-star row.
    return offerOfFirstRow(star == 1 ? ONE_STAR_ALTAR : star == 2 ? TWO_STAR_ALTAR : THREE_STAR_ALTAR);
}

PayLimit PayDataProxy::getArenaPayLimit() const {
    const Discount* row = firstRow(ARENA);
    const int bought = featureLinks().arenaBuyFightCount();
    // With a condition value of 3, the offer can hold at 0, 1 or 2 fights bought and ends at 3.
    if (!row || row->condition.empty() || bought >= row->condition.front().value) return {};
    return offerOfFirstRow(ARENA);
}

PayLimit PayDataProxy::getEquipStrengthenLimit() const {
    // One reset is enough to end the offer.
    return resetEquipStrCount == 0 ? offerOfFirstRow(EQUIP_STRENGTHEN) : PayLimit();
}

double PayDataProxy::getDoubleTurnRewardPayLimit() const {
    return offerOfFirstRow(DOUBLE_TURN_REWARD).factor;
}

}  // namespace gm
