// A chest opens, what it held flies out piece by piece, and the view closes by itself.
#pragma once

#include "model/hero_road/hero_road_routes.h"
#include "screens/battle/battle_view.h"

namespace gm::HeroRoad {

class ExtractBoxView : public Fight::BattleView {
public:
    explicit ExtractBoxView(ExtractBoxArgs args)
        : BattleView(std::string(EXTRACT_BOX_VIEW.name)), _args(std::move(args)) {}

    void initialize() override;

protected:
    void finalize() override;

private:
    /// From one award's place to the next: a cell and a gap, or less when a long list would not fit on the panel.
    double pitch() const;
    void layOutRow();
    void fly(size_t index);
    void finish();

    ExtractBoxArgs _args;
    pf::WidgetPtr _panel;
    pf::WidgetPtr _row;
};

}  // namespace gm::HeroRoad
