// Enters the stories of a range of stages one after another, for the rest of the run.
#pragma once

#include "framework/runtime.h"
#include "framework/scope.h"
#include "model/battle_preview/battle_preview_routes.h"

namespace gm::BattlePreview {

/// It is no view, so that it lives on through the log-in and whatever the stories close.
class StoryPreview : public fw::Singleton<StoryPreview>, public fw::Scope {
public:
    void start(const StoryPreviewArgs& range);

private:
    void check();

    StoryPreviewArgs _range;
    int _cursor = 0;
};

}  // namespace gm::BattlePreview
