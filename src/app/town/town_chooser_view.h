// The towns, with what opens each; choosing one asks the server to move the player there.
#pragma once

#include "framework/view.h"

namespace gm::Main {

class TownChooserView : public fw::View {
public:
    TownChooserView() : View("Main.TownChooserView") {}

    void initialize() override;
    pf::WidgetPtr getCloseBtn() override { return child("frame/close"); }

private:
    void showTown(int mapId);
};

}  // namespace gm::Main
