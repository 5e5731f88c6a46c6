// What the welfare screen asks of the page of a gift category: it is a child view whose root widget sits in the
// screen's content area, shown at its origin or hidden out of sight.
#pragma once

#include "framework/view.h"
#include "platform/widgets/widget.h"

namespace gm::Gift {

class GiftPage : public fw::View {
public:
    using View::View;

    /// The page's root widget.
    pf::WidgetPtr ui() const { return widget(); }
    void setTabVisible(bool visible) {
        // Off the screen as well, so that a hidden page never catches a touch.
        ui()->setVisible(visible);
        ui()->setPosition(visible ? pf::Vec2{0, 0} : pf::Vec2{-9999, -9999});
    }
    /// The spending and daily-recharge pages redraw their lists when the gifts change.
    virtual void refreshGiftList() {}
};

}  // namespace gm::Gift
