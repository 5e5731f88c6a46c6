/*
 * Manages tab panels that are built on demand and kept, and computes where the badge chooser
 * opens. A panel's widget tree hangs in the window's layer, and hiding moves it away as well as
 * making it invisible. The switch owns its panels and points to the shown one.
 */
#include "screens/union/union_panel.h"

#include <algorithm>

#include "framework/data_proxy.h"
#include "model/union/union_data_proxy.h"

namespace gm::Union {
namespace {

/// Where a hidden panel waits, far outside every screen, so that it takes no touches meant for the shown tab.
constexpr pf::Vec2 AWAY{-9999, -9999};

}  // namespace

UnionDataProxy& unionProxy() {
    return fw::getDataProxy<UnionDataProxy>();
}

UnionPanel::~UnionPanel() {
    if (_root) _root->removeFromParent();
}

void UnionPanel::adopt(pf::WidgetPtr root, pf::Vec2 position) {
    _root = std::move(root);
    // Kept because hiding overwrites the root's position.
    _place = position;
    _root->setPosition(position);
    _panelLayer->addChild(_root);
}

void UnionPanel::setVisible(bool visible) {
    if (!_root) return;
    _root->setVisible(visible);
    _root->setPosition(visible ? _place : AWAY);
}

void PanelSwitch::show(const std::string& name, const Factory& make) {
    // `[]` adds an empty entry for a new name, which the factory then fills; `find` adds none.
    auto& panel = _panels[name];
    if (!panel) {
        panel = make();
        panel->setVisible(false);
    }
    if (panel.get() == _shown) return;
    if (_shown) _shown->setVisible(false);
    _shown = panel.get();
    _shown->setVisible(true);
}

UnionPanel* PanelSwitch::find(const std::string& name) const {
    const auto found = _panels.find(name);
    return found == _panels.end() ? nullptr : found->second.get();
}

}  // namespace gm::Union

namespace gm::Union {
namespace {

constexpr pf::Size CHOOSER{401, 281};

}  // namespace

pf::Vec2 chooserCorner(const pf::Node& button, ChooserRise rise) {
    const pf::Vec2 right = button.toWorld(button.child("chooserAt")->position());
    const double below = rise == ChooserRise::FromFoot ? 0 : CHOOSER.height / 2;
    // For a mark at y 300, the corner is 159.5 across the foot and 300 from the foot; 100 across
    // the foot gives -40.5, raised to 0.
    return {std::clamp(right.x, 0.0, pf::DESIGN_SIZE.width - CHOOSER.width),
            std::clamp(right.y - below, 0.0, pf::DESIGN_SIZE.height - CHOOSER.height)};
}

}  // namespace gm::Union
