// The popup of one protagonist skill: icon, name, level, fury, cooldown, description, upgrade effects and the
// conditions of its next level; from the skill tab it also carries the skill on the skill bar or takes it off.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace p17 {
class sc_17012;
}

namespace gm::Hero {

class SkillFitView : public fw::View {
public:
    static constexpr int FIRST_FREE_POSITION = 3;
    static constexpr int BAR_LEVEL = 35;

    explicit SkillFitView(SkillFitArgs args);
    void initialize() override;
    pf::WidgetPtr getCloseBtn() override;
    /// The guide's one target: 1 is the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

    int skillId() const { return _skillId; }
    int level() const { return _level; }
    /// The position a carry asks for: this skill among the carried ones, in ascending id, after the two fixed ones.
    static int carryPosition(int skillId, const std::vector<int>& bar);

private:
    void initializeInf();
    void updateBtnVisible();
    void addItem(const std::string& title, const std::string& context);
    std::string conditionText(int conditionId) const;
    void followRecord();
    void carry();
    void takeOff();

    int _skillId;
    int _level;
    bool _show;
};

}  // namespace gm::Hero
