#include "screens/activity/world_boss_texts.h"

#include "model/core/new_lang.h"

namespace gm::Activity {

std::string bossText(int line) {
    return Common::NewLang::getInstance().getText("worldboss", line).value_or("");
}

std::string bonusText(int percent) {
    return "+" + std::to_string(percent) + "%";
}

}  // namespace gm::Activity
