// What the small popups share: their dark panel, the layer that closes them, and the handle on the one that is open.
#pragma once

#include "platform/widgets/image.h"

namespace gm::Common {

std::shared_ptr<pf::Image> createTipPanel(pf::Size size, pf::Vec2 anchor);

/// Moves a panel no further than it takes to have all of it on the screen.
void keepOnScreen(pf::Node& panel);

/// Whether a panel fits on each side of the widget that it explains.
struct RoomAround {
    RoomAround(const pf::Node& pivot, pf::Size panel);

    bool right;
    bool left;
    bool above;
    bool below;
};

/// The layer of a popup of which there is one at a time. One that went with its parent counts as closed.
class OpenPopup {
public:
    /// Removes the open one, and adds to `parent` a layer that takes every touch and runs `onTap` as one ends.
    pf::WidgetPtr open(pf::Node& parent, int zOrder, std::function<void()> onTap);
    /// Null while closed.
    pf::WidgetPtr layer() const;
    void close();

private:
    std::weak_ptr<pf::Widget> _layer;
};

}  // namespace gm::Common
