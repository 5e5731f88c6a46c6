// The tip of one hero skill: icon, name, fury, level out of 10, its description (for a combined skill both the
// single and the combined effect), and either the quality that opens it or what its next level improves.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm::Hero {

class SkillTipsView : public fw::View {
public:
    static constexpr int TOP_LEVEL = 10;

    explicit SkillTipsView(SkillTipsArgs args);
    void initialize() override;

    /// The quality at which a hero opens the skill: the growth row that lists its first level, plus one.
    static int openingQuality(int skillId);

private:
    void initData();
    void addItem(const std::string& title, const std::string& context);

    SkillTipsArgs _args;
};

}  // namespace gm::Hero
