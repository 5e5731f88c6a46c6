// The hero catalogue: every template of a race by initial star, those the player owns in colour.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"
#include "screens/hero/hero_templates.h"

namespace pf {
class ListView;
}
namespace gm {
class RadioTextGroup;
}

namespace gm::Hero {

class HeroPreviewPanel : public fw::View {
public:
    static constexpr int LOWEST_STAR = 1;
    static constexpr int HIGHEST_STAR = 5;
    static constexpr int HEADS_A_ROW = 5;
    static constexpr double HEAD_PITCH_X = 175;
    static constexpr double HEAD_PITCH_Y = 145;
    static constexpr double SECTION_WIDTH = 900;

    explicit HeroPreviewPanel(const HeroPreviewArgs& args = {});
    void initialize() override;

    /// Fills the list for a race, 0 for all, and remembers it for the preview's back button.
    void showRaceHero(int race);

private:
    void initRaceOptions();
    void initView();
    pf::NodePtr makeSection(int race, int star);
    pf::NodePtr makeTitleBar(int star) const;
    void openTemplate(int templateId) const;

    int _race;
    std::vector<RaceOption> _options;
    std::shared_ptr<RadioTextGroup> _raceGroup;
    std::shared_ptr<pf::ListView> _list;
};

}  // namespace gm::Hero
