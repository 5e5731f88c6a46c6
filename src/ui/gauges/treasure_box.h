// Gives two pictures of a layout, a box and the glow behind it, the five looks of a reward box.
#pragma once

#include "platform/widgets/image.h"

namespace gm::Util {

/// The owner listens to taps on the box. The boxes are 72 x 72; "heroroad_guang.png" suits as the glow.
class UITreasureBox {
public:
    enum State { STATE_HIDE = 1, STATE_DISABLE = 2, STATE_UNOPEN = 3, STATE_FULL = 4, STATE_EMPTY = 5 };

    UITreasureBox(std::shared_ptr<pf::Image> boxImage, pf::NodePtr effectImage)
        : _box(std::move(boxImage)), _glow(std::move(effectImage)) {}

    std::optional<State> state() const { return _state; }
    void setState(State state);

private:
    std::shared_ptr<pf::Image> _box;
    pf::NodePtr _glow;
    std::optional<State> _state;
};

}  // namespace gm::Util
