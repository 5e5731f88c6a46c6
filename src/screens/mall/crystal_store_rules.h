// The crystal store's rules apart from its widgets: which rows a player sees, how many pieces a purchase may take,
// and what the server's answers say.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace p14 {
class mall_info;
}
namespace tables {
struct MallItems;
}

namespace gm::Mall {

using MallRows = std::vector<const tables::MallItems*>;
/// The server's entries by row, each held by its own copy.
using MallEntries = std::map<int, std::unique_ptr<p14::mall_info>>;

enum class Currency { GOLD = 1, RECHARGED = 2, BOUND = 3 };

enum BuyResult {
    BUY_FAILED = 0,
    BUY_DONE = 1,
    BAG_FULL = 2,
    OUT_OF_DATE = 3,
    NO_SUCH_OFFER = 4,
    TOO_LITTLE_CURRENCY = 5,
    LEVEL_TOO_LOW = 6,
    SOLD_OUT = 7,
    CHAPTER_NOT_PASSED = 8,
};

/// The store's rows for a player of that level, and the server's entries by row.
struct StoreList {
    StoreList();
    StoreList(StoreList&&) noexcept;
    ~StoreList();

    MallRows rows;
    MallEntries entries;
};
StoreList getItemList(const google::protobuf::RepeatedPtrField<p14::mall_info>& entries, int level);

/// Rows always on sale, at the player's level, whose item name holds `name` literally.
MallRows searchItem(const std::string& name);

/// Whether the server's opening time lies in the window `{{y,m,d},{h,m,s}},{{y,m,d},{h,m,s}}`. A text without two
/// whole groups opens no window, so such a row is not shown.
bool isServerStartTimeInRange(const std::string& text);
/// One group `{{y,m,d},{h,m,s}}`, read as local time; a number left out counts as the earliest.
std::int64_t erlangTimeToTimestamp(const std::string& group);

/// The level discount that applies to this row for the player, and its remark.
struct Discount {
    double factor = 1;
    std::string note;
};
std::optional<Discount> discountFor(const tables::MallItems& row);

struct PurchaseLimit {
    int count = 0;
    std::optional<BuyResult> failure;
};
/// How many pieces the player may buy now. A price of 0 (or below) costs nothing, so only the limits count.
PurchaseLimit getMaxAvailabePurchaseNumber(const tables::MallItems& row, const p14::mall_info* entry,
                                           std::optional<double> factor);

/// What the player can pay a price in that currency with.
std::int64_t purseFor(int currencyType);

/// The name of the item that a currency is (金币, 水晶, 绑定水晶); none when its template is missing.
std::optional<std::string> currencyName(int currencyType);

/// What a count of a row costs in all, in the row's own currency, as the store's number picker says it.
std::string totalPriceText(const tables::MallItems& row, int count);

/// The text of a result code; empty for a code 5 without its row's currency. An unknown code reads as a failure.
std::string getBuyResultStr(int code, const tables::MallItems* row);

}  // namespace gm::Mall
