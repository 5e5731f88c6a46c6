// The button that skips a story scene. It shows for as long as this object lives.
#pragma once

#include <functional>

#include "platform/nodes/node.h"

namespace gm::Battle {

class BattleSkipView {
public:
    explicit BattleSkipView(std::function<void()> onSkip);
    BattleSkipView(const BattleSkipView&) = delete;
    BattleSkipView& operator=(const BattleSkipView&) = delete;
    ~BattleSkipView();

    /// Where the button stands on the screen.
    pf::Rect box() const { return _button->worldBox(); }

private:
    pf::NodePtr _button;
};

}  // namespace gm::Battle
