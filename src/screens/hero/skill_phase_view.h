// The permanent bonuses of a hero skill's learning milestones. It closes by a touch on its backdrop.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm::Hero {

class SkillPhaseView : public fw::View {
public:
    static constexpr int LABELS = 6;

    explicit SkillPhaseView(SkillPhaseArgs args);
    void initialize() override;

private:
    void updateInfo();

    SkillPhaseArgs _args;
};

}  // namespace gm::Hero
