// The button of the current growth target. The target proxy times its shows; this draws and moves it.
#pragma once

#include "app/town/hud/hud_part.h"
#include "screens/target/target_icon.h"

namespace gm::Main {

/// Its root is the panel that holds it and the branch-task button, whose place it takes when that one is hidden.
class TargetButton : public HudPart {
public:
    explicit TargetButton(pf::WidgetPtr root);

    void initialize() override;

private:
    void updateTargetWidgetPos();
    void flyIn(bool fromCentre);
    void moveTo(double seconds, pf::Vec2 position);

    pf::WidgetPtr _button;
    TargetIcon _icon;
    pf::Vec2 _ownPlace;  ///< As the layout has it.
    pf::Vec2 _home;
};

}  // namespace gm::Main
