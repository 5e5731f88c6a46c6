// The hero screen's attribute tab: battle attributes, aptitudes, speed, fury, the skills and the partner label.
#pragma once

#include <array>

#include "screens/hero/hero_tab_view.h"

namespace gm::Util {
class UISkillIcon;
}

namespace gm::Hero {

class DetailView : public HeroTabView {
public:
    static constexpr int CELLS = 6;
    static constexpr double PAGE_SHIFT = 102;

    explicit DetailView(HeroTabArgs args);
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;

    /// The skill level that the partner label hands to the partner tip; none until a related skill is learned.
    std::optional<int> partnerSkillLevel() const { return _palSkillLevel; }

protected:
    void finalize() override;

private:
    void initComponents();
    void registerTouchHandler();
    void setHeroDetails();
    void setCharacterDetails();
    void setSkills();
    void setHeroSkills();
    void setCharacterSkills();
    void fillIcon(int cell, int skillId, bool learned, int combineState);
    void touchOnSkills(int cell);
    void page(bool right);
    void setText(std::string_view name, const std::string& text) const;

    std::array<std::shared_ptr<Util::UISkillIcon>, CELLS> _icons{};
    double _stripHomeX = 0;
    std::optional<int> _palSkillLevel;
};

}  // namespace gm::Hero
