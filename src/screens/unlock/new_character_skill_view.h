// Announces a skill that the protagonist or a hero has gained. Several show one after another.
#pragma once

#include <deque>

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace tables {
struct SkillTemplate;
}

namespace gm::Hero {

class NewCharacterSkillView : public fw::View {
public:
    /// Waits behind the popup that is open.
    static void open(const NewSkillArgs& skill);

    /// Shows the first, and hands the others on when it closes.
    explicit NewCharacterSkillView(std::deque<NewSkillArgs> skills);
    void initialize() override;

protected:
    void finalize() override;

private:
    void showHeroSkill(const tables::SkillTemplate& skill, int heroTemplateId);
    void showOwnSkill(const tables::SkillTemplate& skill);

    std::deque<NewSkillArgs> _skills;
};

}  // namespace gm::Hero
