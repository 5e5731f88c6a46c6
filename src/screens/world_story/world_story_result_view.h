// The result of a battle that was replayed inside a story scene.
#pragma once

#include "screens/battle/result_view.h"

namespace gm {

class WorldStoryResultView : public Fight::ResultView {
public:
    WorldStoryResultView();

    void initialize() override;
};

}  // namespace gm
