// The player's fury on the skill bar. What a free skill earns flies into it as flames.
#pragma once

#include "battle/rules/fwd.h"
#include "framework/scope.h"
#include "screens/battle/skill_bar/sparks.h"
#include "ui/gauges/ui_progress_bar.h"

namespace gm::Fight {

class FuryBar : public fw::Scope {
public:
    /// The bar is centred on `groove`, and the flames fly on `layer`.
    FuryBar(pf::Node& groove, pf::Node& layer);

    void follow(UnitPtr unit);
    /// Does nothing while flames are flying.
    void flyFrom(pf::Vec2 screenPoint);

private:
    void showFury();
    double percent() const;
    pf::Vec2 fillEdge(double percent) const;

    UnitPtr _unit;
    std::shared_ptr<Util::UIProgressBar> _bar;
    std::shared_ptr<pf::Label> _label;
    std::shared_ptr<FightFuryFlyManager> _flames;
    fw::Timer _updateTimer;
};

}  // namespace gm::Fight
