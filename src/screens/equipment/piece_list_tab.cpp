#include "screens/equipment/piece_list_tab.h"

#include <string>

namespace gm::Equipment {
namespace {

enum PutOnResult { MUST_BE_SINGLE = 9, MUST_BE_MARRIED = 10 };

/// By the code below the marriage refusals; success, code 1, says nothing.
constexpr const char* PUT_ON_TEXTS[] = {
    "穿戴失败，未知原因", "",
    "该装备不存在",       "英雄等级不足",
    "装备与英雄性别不符", "装备与英雄职业不符",
    "该装备已穿戴",       "该装备不可穿戴",
    "该英雄未上阵",
};

}  // namespace

void floatPutOnResult(int code, std::string_view piece) {
    const std::string named = "该" + std::string(piece);
    if (code == MUST_BE_SINGLE) return prompts().toast(named + "需为单身状态才可穿戴");
    if (code == MUST_BE_MARRIED) return prompts().toast(named + "需为已婚状态才可穿戴");
    floatResult(PUT_ON_TEXTS, code);
}

}  // namespace gm::Equipment
