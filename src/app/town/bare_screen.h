// The question of whatever must not interrupt the player.
#pragma once

#include <algorithm>

#include "framework/view.h"

namespace gm::Main {

/// No view is open but the town's two permanent ones.
inline bool isMainScreenBare() {
    return std::ranges::all_of(fw::openViews(), [](const auto& view) {
        return view->name() == fw::MAIN_VIEW_NAME || view->name() == fw::SCENE_VIEW_NAME;
    });
}

}  // namespace gm::Main
