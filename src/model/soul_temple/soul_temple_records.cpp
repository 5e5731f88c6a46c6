/*
 * Maps the soul temple's result codes to the texts shown to the player.
 */
#include "model/soul_temple/soul_temple_records.h"

#include "model/core/numbered_text.h"

namespace gm::SoulTempleConfig {

std::string errorTxt(int id) {
    static constexpr NumberedText TEXTS[] = {
        {0, ""},
        {1, "怪物不存在"},
        {2, "怪物已达到最大星数，不能战斗"},
        {3, "在战斗中"},
        {4, "还有怪物没挑战，不能领宝箱"},
        {5, "宝箱已经领过了"},
        {6, "宝箱还没领过，不能下一层"},
        {7, "属性错误"},
        {8, "已经是最大层数了"},
        {9, "还没打过，没必要重置"},
        {10, "重置没次数"},
        {11, "水晶不足"},
        {12, "全三星可扫荡"},
        {13, "所有都已经三星了，没必要扫荡"},
        {14, "请用完剩余星数"},
        {15, "调整的星数不对"},
    };
    // A code outside the table still yields a text: 16 gives "错误码：16". The fallback is built on
    // each call, found or not.
    return findText(TEXTS, id).value_or("错误码：" + std::to_string(id));
}

}  // namespace gm::SoulTempleConfig
