// The result of a battle that was replayed inside a story scene.
#pragma once

#include "framework/view.h"
#include "model/world_story/world_story_routes.h"

namespace gm {

class WorldStoryResultView : public fw::View {
public:
    explicit WorldStoryResultView(WorldStoryResultArgs args);

    void initialize() override;

private:
    void finalize() override;

    WorldStoryResultArgs _args;
};

}  // namespace gm
