// The hero screen's skill tab for a hero other than the protagonist: up to five skills, what the selected one does
// now and at its next level, its learning progress with milestones, and learning it with soul points once or five
// times, with the server's crits and level-ups played as text effects.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/timer/timer.h"
#include "screens/hero/hero_tab_view.h"

namespace p20 {
class skill_learn;
class sc_12200;
class sc_12201;
}  // namespace p20

namespace tables {
struct SkillTemplate;
}

namespace gm::Util {
class UISkillIcon;
class UITextEffect;
}  // namespace gm::Util

namespace gm::Hero {

/// The learning of one skill, as the tab reads it from the skill's row.
struct SkillLearning {
    /// The text of the last chance band that the progress has reached; the first band's below the second threshold.
    static std::string getUpgradeRateDes(const tables::SkillTemplate& row, int progress);
    /// The thresholds of the milestones still above the progress, in list order.
    static std::vector<int> getUnGetAwardList(const tables::SkillTemplate& row, int progress);
    /// The highest skill level that a hero of that star may reach.
    static int getSkillLevelLimit(int star);
    /// The picture of a crit of that multiplier.
    static const char* getCriEffectId(int multiplier);
};

class PartnerSkillView : public HeroTabView {
public:
    static constexpr int ICONS = 5;
    static constexpr int TOP_LEVEL = 10;
    static constexpr int SOUL_ONCE = 100;
    static constexpr int SOUL_FIVE = 500;
    static constexpr double BAR_WIDTH = 440;
    static constexpr double RESULT_PITCH = 1.2;

    explicit PartnerSkillView(HeroTabArgs args);
    ~PartnerSkillView() override;
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;
    pf::WidgetPtr getLearnSkillBtn() override { return _learnButton; }

    int selectedCell() const { return _selected; }
    const Util::UISkillIcon& icon(int cell) const { return *_icons.at(static_cast<size_t>(cell - 1)); }
    int selectedSkill() const;
    /// The milestone markers on the bar, left to right as the list gives them.
    const std::vector<pf::WidgetPtr>& phaseMarkers() const { return _phases; }

protected:
    void finalize() override;

private:
    void initComponents();
    void select(int cell);
    void updateSkillIconView();
    void updateSoul();
    void updateSkillDes();
    void updateSkillLearn();
    void addDescription(const std::string& text, double size = 18);
    void showMilestones(const tables::SkillTemplate& row, int progress);
    void setButtonsShown(bool shown);
    void learn(int times);
    void addSoul();
    void learnRespond(const p20::sc_12200& answer);
    void learnFiveRespond(const p20::sc_12201& answer);
    bool showRespond(int ret);
    void playLearnEffect(const p20::skill_learn& result);
    void playLearnFiveEffect(const std::vector<p20::skill_learn>& results);
    void playUpgradeEffect();
    void removeEffects();
    pf::Vec2 effectPosition() const;

    std::array<std::shared_ptr<Util::UISkillIcon>, ICONS> _icons{};
    std::vector<pf::WidgetPtr> _phases;
    std::shared_ptr<Util::UITextEffect> _critEffect, _upgradeEffect;
    pf::WidgetPtr _learnButton, _learnFiveButton;
    fw::Timer _fiveTimer;
    int _selected = 1;
};

}  // namespace gm::Hero
