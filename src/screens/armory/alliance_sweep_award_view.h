// What a finished sweep of a hero-alliance stage gave, run by run; it claims the awards as it opens.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_routes.h"

namespace gm {

class HeroAllianceSweepAwardView : public fw::View {
public:
    HeroAllianceSweepAwardView();
    void initialize() override;

private:
    void finalize() override;
};

}  // namespace gm
