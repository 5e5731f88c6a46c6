// Turns a picture that a screen already shows (the skin) into a bar, by uncovering it from one end.
#pragma once

#include "platform/nodes/node.h"

namespace gm::Common {

/// Starts at 0. The skin stays in its parent, and goes with it; this object may end before or after.
class ProgressBar {
public:
    enum Orientation { LEFT_TO_RIGHT = 1, RIGHT_TO_LEFT = -1 };

    /// Throws when the skin has no parent. Its place and size are read once, now.
    explicit ProgressBar(pf::NodePtr skin, Orientation orientation = LEFT_TO_RIGHT);

    /// A fraction from 0 to 1. An animated change takes half a second and calls back then; any other calls at once.
    void setPercent(double value, bool isAnimation = false, std::function<void()> callback = {});
    /// The fraction set last, and the one that shows now.
    double percent() const { return _fraction; }
    double shownPercent() const;
    void setVisible(bool visible) { _skin->setVisible(visible); }

private:
    class Mask;

    pf::NodePtr _skin;
    std::shared_ptr<Mask> _mask;
    double _fraction = 0;
};

}  // namespace gm::Common
