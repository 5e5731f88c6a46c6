// A hero's full-body portrait, turned a quarter to fill the screen.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm {

/// A hero's full-body portrait, turned a quarter to fill the screen.
class HeroDrawView : public fw::View {
public:
    static constexpr double TURN_SECONDS = 0.3;
    static constexpr pf::Vec2 TURNED_POSITION{570, 384};
    static constexpr double FRAME_MARGIN = 15;

    explicit HeroDrawView(const HeroDrawArgs& args);
    void initialize() override;

private:
    void updateDrawPanel();
    void playAction();
    void closeTurningBack();

    int _templateId;
    pf::Vec2 _home{};
    bool _closing = false;
};

}  // namespace gm
