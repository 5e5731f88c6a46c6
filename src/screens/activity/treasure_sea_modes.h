// What the treasure bay's two views share of its modes: the bay's own texts and the suffix that names a mode's widgets.
#pragma once

#include <string>

#include "model/activity/activity_data_proxy.h"

namespace gm::Activity {

/// Lines of the bay's own texts.
namespace SEA_LINE {
constexpr int GOBLIN_DAYS = 1;
constexpr int PIRATE_DAYS = 2;
constexpr int NO_TRIES_LEFT = 3;
constexpr int GOBLINS = 5;
constexpr int PIRATES = 6;
constexpr int TRIES_LEFT_TODAY = 7;
constexpr int TRIES_LEFT = 15;
}  // namespace SEA_LINE

/// A line of the bay's own texts; empty for one the table lacks.
inline std::string treasureText(int id) {
    return TreasureSeaVo::getConstMsg(id).value_or("");
}

/// "1" for the goblins, "2" for the pirates, as the layouts number a mode's widgets and pictures.
inline std::string modeSuffix(int mode) {
    return mode == TreasureSeaVo::DI_JING ? "1" : "2";
}

}  // namespace gm::Activity
