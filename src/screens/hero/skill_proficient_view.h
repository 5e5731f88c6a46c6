// A hero's skill mastery, with the bonus of its present and next level. It closes by a touch on its backdrop.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm::Hero {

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
