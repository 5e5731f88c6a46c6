/*
 * Decides which table rows a player sees, what a purchase may cost and count, and which text
 * answers a result code. getItemList merges the static table with the server's entries, while
 * searchItem works from the table alone. For a purchase, discountFor gives the price factor, and
 * getMaxAvailabePurchaseNumber weighs the resulting price against purseFor and the limits. Nothing
 * is kept here between calls except the compiled time pattern.
 */
#include "screens/mall/crystal_store_rules.h"

#include <algorithm>
#include <regex>

#include "model/core/character_vo.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/pack/check_item.h"
#include "protocol/p14.pb.h"
#include "tables/t_discount_config_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_mall_items_table.h"

namespace gm::Mall {
namespace {

constexpr int DISCOUNTED_ITEM = 410001;
constexpr int DISCOUNT_ROW = 4;

// Rows that fail this test appear in getItemList only when the server sent an entry for them, and
// searchItem leaves them out.
bool alwaysOnSale(const tables::MallItems& row) {
    return row.time_type == 0 && row.purchase_type == 0;
}

// An empty text means no time limit, whereas a text that cannot be read as a window closes the
// row.
bool inWindow(const tables::MallItems& row) {
    return row.server_start_time.empty() || isServerStartTimeInRange(row.server_start_time);
}

// Also drops a row whose item has no template. A needed sex of 0, or none given, fits everyone.
bool fitsSex(const tables::MallItems& row) {
    if (!tables::find(&tables::ItemTemplate::template_id, row.item_id)) return false;
    const int need = Pack::CheckItem::checkNeedSex(row.item_id).value_or(0);
    return need == 0 || need == Util::getCharacterVO().sex;
}

// Compiled on the first call and shared afterwards. Digits and the commas between them are
// optional, so {{2024,5},{}} still matches, with its missing numbers captured as empty text.
const std::regex& groupPattern() {
    static const std::regex pattern(R"(\{\{(\d*),?(\d*),?(\d*)\},\{(\d*),?(\d*),?(\d*)\}\})");
    return pattern;
}

}  // namespace

// Defaulted here rather than in the header because destroying the unique_ptr entries needs the
// full p14::mall_info type, which the header only declares.
StoreList::StoreList() = default;
StoreList::StoreList(StoreList&&) noexcept = default;
StoreList::~StoreList() = default;

StoreList getItemList(const google::protobuf::RepeatedPtrField<p14::mall_info>& entries, int level) {
    StoreList list;
    for (const p14::mall_info& entry : entries) {
        // Copied, so the list does not depend on the lifetime of the server's message. If an id
        // comes twice, the later entry replaces the earlier one.
        list.entries[entry.mall_item_id()] = std::make_unique<p14::mall_info>(entry);
    }
    for (const tables::MallItems* row : tables::all<tables::MallItems>()) {
        if (row->need_level > level || !fitsSex(*row)) continue;
        // A row always on sale depends on its opening window and needs no entry; for the others
        // the entry alone decides and the window is not read.
        const bool shown = alwaysOnSale(*row) ? inWindow(*row) : list.entries.contains(row->mall_item_id);
        if (shown) list.rows.push_back(row);
    }
    return list;
}

MallRows searchItem(const std::string& name) {
    MallRows found;
    const int level = Util::getCharacterLevel();
    for (const tables::MallItems* row : tables::all<tables::MallItems>()) {
        if (row->need_level > level || !alwaysOnSale(*row) || !inWindow(*row)) continue;
        // An empty search text is found in every name, so it lets through all rows that passed the
        // checks above.
        if (Pack::CheckItem::checkName(row->item_id).find(name) != std::string::npos) found.push_back(row);
    }
    return found;
}

// Returns 0 when the text holds no group. {{2024,5},{}} becomes 1 May 2024, 00:00:00, since
// missing dates fall back to 1 and missing times to 0.
std::int64_t erlangTimeToTimestamp(const std::string& group) {
    std::smatch match;
    if (!std::regex_search(group, match, groupPattern())) return 0;
    const auto numberAt = [&](int index, int fallback) {
        return match[index].length() ? std::stoi(match[index].str()) : fallback;
    };
    pf::LocalTime local;
    local.year = numberAt(1, 1);
    local.month = numberAt(2, 1);
    local.day = numberAt(3, 1);
    local.hour = numberAt(4, 0);
    local.minute = numberAt(5, 0);
    local.second = numberAt(6, 0);
    return Util::fromLocalTime(local);
}

bool isServerStartTimeInRange(const std::string& text) {
    std::vector<std::string> groups;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), groupPattern()); it != std::sregex_iterator(); ++it)
        groups.push_back(it->str());
    // Groups after the second are ignored. Both ends belong to the window: a server opened exactly
    // at either moment is inside.
    if (groups.size() < 2) return false;
    const std::int64_t opened = fw::getDataProxy<GameServer::GameServerDataProxy>().getStartTimestamp();
    return erlangTimeToTimestamp(groups[0]) <= opened && opened <= erlangTimeToTimestamp(groups[1]);
}

// Gives a discount only for the one item, when the configured row exists with at least one value
// and the player's level lies between min_lv and max_lv, both included.
std::optional<Discount> discountFor(const tables::MallItems& row) {
    if (row.item_id != DISCOUNTED_ITEM) return std::nullopt;
    const auto rows = tables::where(&tables::DiscountConfig::id, DISCOUNT_ROW);
    if (rows.empty() || rows.front()->discount.empty()) return std::nullopt;
    const tables::DiscountConfig& discount = *rows.front();
    const int level = Util::getCharacterLevel();
    if (level < discount.min_lv || level > discount.max_lv) return std::nullopt;
    return Discount{discount.discount.front().value, discount.desc};
}

// With 100 bound and 50 recharged crystals, a bound price can draw on 150 but a recharged price on
// 50. An unknown currency yields 0, so no positive price can be met in it.
std::int64_t purseFor(int currencyType) {
    const CharacterVO& player = Util::getCharacterVO();
    switch (static_cast<Currency>(currencyType)) {
        case Currency::GOLD: return player.gold.get();
        case Currency::RECHARGED: return player.rechargingDiamond.get();
        // Recharged crystals also pay bound prices.
        case Currency::BOUND: return std::int64_t{player.boundDiamond.get()} + player.rechargingDiamond.get();
    }
    return 0;
}

// The count is the smallest of what the purse covers, the per-purchase cap and the remaining
// number. Price 30 with factor 0.8 is 24; a purse of 100 covers 4 pieces, and with a cap of 10 and
// 3 remaining the result is 3.
PurchaseLimit getMaxAvailabePurchaseNumber(const tables::MallItems& row, const p14::mall_info* entry,
                                           std::optional<double> factor) {
    const double price = row.current_price * factor.value_or(1);
    const std::int64_t perTime = std::max(row.buy_per_time, 0);
    const std::int64_t affordable =
        price > 0 ? static_cast<std::int64_t>(static_cast<double>(purseFor(row.currency_type)) / price) : perTime;
    PurchaseLimit limit;
    std::int64_t count = std::min(affordable, perTime);
    if (entry && entry->is_purchase_limited()) {
        const std::int64_t remaining = std::max(entry->remaining_num(), 0);
        count = std::min(count, remaining);
        if (remaining == 0) limit.failure = SOLD_OUT;
    }
    // Being sold out takes precedence over a short purse. With a cap of 0 and enough money the
    // count is 0 and no failure is set, so callers must check both.
    if (!limit.failure && affordable == 0) limit.failure = TOO_LITTLE_CURRENCY;
    limit.count = static_cast<int>(count);
    return limit;
}

// Currency numbers double as item template ids here.
std::optional<std::string> currencyName(int currencyType) {
    const auto* currency = tables::find(&tables::ItemTemplate::template_id, currencyType);
    return currency ? std::optional(currency->name) : std::nullopt;
}

// Leaves any discount out. The price is widened before the multiplication, so 2,000,000 times
// 2,000 does not overflow a 32-bit int.
std::string totalPriceText(const tables::MallItems& row, int count) {
    // The total alone is what the picker's line is made of; it names the row's own currency as well, since a bound
    // price called plain 水晶 reads as the recharged kind, and a gold price as crystals.
    return Util::textWithStringID("TEXT_MALL_BUY_TIP_TOTAL_PRICE", {std::int64_t{row.current_price} * count,
                                                                    currencyName(row.currency_type).value_or("")});
}

// Takes codes from the server's answer as well as failures found locally. The row matters only for
// the currency text and may be null.
std::string getBuyResultStr(int code, const tables::MallItems* row) {
    switch (code) {
        case BUY_DONE: return Util::textWithStringID("TEXT_MALL_BUY_SUCCESS");
        case BAG_FULL: return Util::textWithStringID("TEXT_MALL_BUY_FAILED_BAG_FULL");
        case OUT_OF_DATE: return Util::textWithStringID("TEXT_MALL_BUY_FAILED_ITEM_OUT_OF_DATE");
        case NO_SUCH_OFFER: return Util::textWithStringID("TEXT_MALL_BUY_FAILED_ITEM_NOT_EXIST");
        case TOO_LITTLE_CURRENCY: {
            const auto name = row ? currencyName(row->currency_type) : std::nullopt;
            return name ? Util::textWithStringID("TEXT_MALL_BUY_FAILED_INSUFFICIENT_CURRENCY", {*name}) : "";
        }
        case LEVEL_TOO_LOW: return Util::textWithStringID("TEXT_MALL_BUY_FAILED_INSUFFICIENT_LEVEL");
        case SOLD_OUT: return Util::textWithStringID("TEXT_MALL_BUY_FAILED_ITEM_SOLD_OUT");
        case CHAPTER_NOT_PASSED: return "未通关章节";
        default: return Util::textWithStringID("TEXT_MALL_BUY_FAILED_UNKNOWN_REASON");
    }
}

}  // namespace gm::Mall
