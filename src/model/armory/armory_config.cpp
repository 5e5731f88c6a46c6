/*
 * Gives a fixed text for codes 0 to 4 and shows the number itself for others, so 7 gives "错误码：7".
 */
#include "model/armory/armory_config.h"

namespace gm::Armory::ArmoryConfig {

std::string errorTxt(int code) {
    switch (code) {
        case 0: return "";
        case 1: return "等级不足";
        case 2: return "战力不足";
        case 3: return "没有这个配置的英雄";
        case 4: return "已经领取过了";
        default: return "错误码：" + std::to_string(code);
    }
}

}  // namespace gm::Armory::ArmoryConfig
