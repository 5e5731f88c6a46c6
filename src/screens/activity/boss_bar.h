// The world boss's health shown as three bars, the top one draining first.
#pragma once

#include <array>

#include "platform/nodes/node.h"

namespace pf {
class LoadingBar;
class Widget;
}  // namespace pf

namespace gm::Activity {

/// What each of the three bars holds, top first, of a maximum of `segment` each.
struct BarFill {
    int segment = 0;
    std::array<int, 3> values{};
};

/// With a health under 3 the segment is 0 and the bars are empty. Health outside 0 to `maxHp` is held to it.
BarFill splitHealth(int hp, int maxHp);

/// The bar above the boss, made from the HUD's template and living on the map's role layer: it outlasts this object
/// and goes with the layer when the map changes.
class BossBar {
public:
    /// Clones `templatePanel` onto `layer` above `bossPosition`, and removes the template.
    BossBar(pf::Widget& templatePanel, pf::Node& layer, pf::Vec2 bossPosition);

    void show(int level, int hp, int maxHp, const std::string& name);
    void setVisible(bool visible);
    const std::shared_ptr<pf::Widget>& panel() const { return _panel; }

private:
    std::shared_ptr<pf::Widget> _panel;
    std::array<std::shared_ptr<pf::LoadingBar>, 3> _bars;
};

}  // namespace gm::Activity
