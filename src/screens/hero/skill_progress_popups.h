// Two small popups about a hero's skills: the permanent bonuses of a skill's learning milestones, and the hero's
// skill mastery with the bonus of its present and next level. Both close by a touch on their backdrop.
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

class SkillProficientView : public fw::View {
public:
    static constexpr double NEXT_SHIFT = 135;

    explicit SkillProficientView(SkillProficientArgs args);
    void initialize() override;

private:
    void updateInfo();
    void setCurProcientView();
    void setNextProcientView(int level);
    void fillLevel(const char* panel, int level);

    SkillProficientArgs _args;
};

}  // namespace gm::Hero
