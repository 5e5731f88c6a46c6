// The base of the previews that draw: an empty screen on the background layer, with the preview flag set.
#pragma once

#include "framework/view.h"

namespace gm::BattlePreview {

class PreviewView : public fw::View {
public:
    void initialize() override;

protected:
    explicit PreviewView(std::string_view name) : View(std::string(name), FullScreen) {}
    void finalize() override;

    /// Takes every touch, and holds what the preview shows.
    pf::WidgetPtr _canvas;
};

}  // namespace gm::BattlePreview
