// The heads of every hero that one star of the summoning altar yields.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm::Common {

/// The heads of every hero that the summoning altar of one star yields; those the player owns in colour.
class AllHeroView : public fw::View {
public:
    static constexpr int HEADS_A_ROW = 4;
    static constexpr double PITCH_X = 120;
    static constexpr double PITCH_Y = 110;
    static constexpr pf::Size GRID_ROW{510, 110};
    static constexpr pf::Size SCROLL_SIZE{510, 220};

    explicit AllHeroView(const AllHeroArgs& args = {});
    void initialize() override;

private:
    void initListView();
    void openHero(int templateId) const;

    std::optional<int> _askedStar;
    int _star = 1;
};

}  // namespace gm::Common
