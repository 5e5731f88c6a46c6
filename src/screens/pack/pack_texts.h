// What the bag screen says before and after a sale or a use. An empty text means that nothing is shown.
#pragma once

#include <string>

#include "model/pack/item_vo.h"

namespace gm::Pack {

/// The `result` of the answers to a sale and to a use.
namespace RESULT {
inline constexpr int FAILED = 0;
inline constexpr int DONE = 1;
inline constexpr int HOLDS_GEMS = 5;
}  // namespace RESULT

inline constexpr char TAKE_OUT_GEMS_FIRST[] = "请先卸下已镶嵌的宝石";

std::string saleQuestion(const ItemVO& item, int count);
/// Every stack counts with its whole amount.
std::string batchSaleQuestion(const ItemList& items);
std::string saleResultText(int result, int gold, int crystals);

std::string useQuestion(const ItemVO& item, int count);
std::string useResultText(int result, int reason);

}  // namespace gm::Pack
