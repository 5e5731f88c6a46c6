/*
 * Builds the bag screen's sentences from items, counts and result codes, without keeping state or
 * sending anything. The questions take names and prices from `CheckItem`, and the result texts map
 * codes to sentences, with an empty text for a code that they do not know.
 */
#include "screens/pack/pack_texts.h"

#include <fmt/format.h>

#include "model/core/constants.h"
#include "model/core/texts.h"
#include "model/pack/check_item.h"

namespace gm::Pack {
namespace {

using CheckItem::checkName;
using Util::textWithStringID;

// The price is widened before the multiplication, as the product may not fit an `int`: 50,000 ×
// 100,000 is 5,000,000,000.
std::int64_t priceOf(const ItemVO& item, int count) {
    return std::int64_t{CheckItem::checkRealPrice(item)} * count;
}

// Sums the stacks sold for one currency, matched by name because `checkSellType` gives a name.
// Stacks of 3 at 20 and 2 at 50 make 160. A total of zero yields no line, and the line brings its
// own break, so the question has no gap where a currency is absent.
std::string totalLine(const ItemList& items, int currencyId) {
    const std::string currency = checkName(currencyId);
    std::int64_t total = 0;
    for (const ItemPtr& item : items) {
        if (CheckItem::checkSellType(item->templateId) == currency) total += priceOf(*item, item->amount);
    }
    if (total <= 0) return "";
    return fmt::format("{}{}×{}\n", textWithStringID("TEXT_PACK_SELL_BATCH_TIPS_THREE", {""}), currency, total);
}

std::string proceedsText(int gold, int crystals) {
    const std::string goldName = checkName(RESOURCE::GOLD);
    const std::string crystalName = checkName(RESOURCE::BOUND_CRYSTAL);
    if (gold > 0 && crystals > 0) {
        return textWithStringID("TEXT_PACK_SELL_ITEM_GET_COPPER_AND_DIAMOND", {gold, goldName, crystals, crystalName});
    }
    if (gold > 0) return textWithStringID("TEXT_PACK_SELL_ITEM_GET_COPPER_OR_DIAMOND", {gold, goldName});
    if (crystals > 0) return textWithStringID("TEXT_PACK_SELL_ITEM_GET_COPPER_OR_DIAMOND", {crystals, crystalName});
    return " ";
}

}  // namespace

std::string saleQuestion(const ItemVO& item, int count) {
    return textWithStringID("TEXT_PACK_SELL_ITEM_TIPS", {count, checkName(item.templateId), priceOf(item, count),
                                                         CheckItem::checkSellType(item.templateId)});
}

std::string batchSaleQuestion(const ItemList& items) {
    std::vector<std::string> stacks;
    for (const ItemPtr& item : items) stacks.push_back(fmt::format("{}×{}", checkName(item->templateId), item->amount));
    return fmt::format("{}\n{}。\n{}{}", textWithStringID("TEXT_PACK_SELL_BATCH_TIPS_ONE"), fmt::join(stacks, "，"),
                       totalLine(items, RESOURCE::GOLD), totalLine(items, RESOURCE::BOUND_CRYSTAL));
}

std::string saleResultText(int result, int gold, int crystals) {
    if (result == RESULT::DONE) return proceedsText(gold, crystals);
    if (result == RESULT::HOLDS_GEMS) return TAKE_OUT_GEMS_FIRST;
    return result == RESULT::FAILED ? textWithStringID("TEXT_PACK_SELL_ITEM_FAILED") : "";
}

std::string useQuestion(const ItemVO& item, int count) {
    return fmt::format("确定使用{}个{}", count, checkName(item.templateId));
}

std::string useResultText(int result, int reason) {
    static constexpr const char* REASONS[] = {"该物品不存在", "物品数目不对", "使用所需不足", "物品不能使用",
                                              "物品不能批量使用"};
    if (result == RESULT::DONE) return "使用成功";
    // Reasons count from 1: reason 1 takes the first text and 5 the last, while 0 or 6 gives an
    // empty one. `std::ssize` keeps the comparison signed.
    return result == RESULT::FAILED && reason >= 1 && reason <= std::ssize(REASONS) ? REASONS[reason - 1] : "";
}

}  // namespace gm::Pack
