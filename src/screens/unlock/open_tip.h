// The speech bubble that points at the control of a feature that has just opened, until that control is tapped.
#pragma once

#include "framework/views/view_hooks.h"

namespace tables {
struct SystemOpenTips;
}

namespace gm::SystemOpen {

/// The view's rows of the tips table, in table order.
std::vector<fw::OpenTipRow> tipRowsOf(const std::string& viewName);

class Guide : public fw::OpenTip {
public:
    struct ARROW_DIR {
        enum { UP = 1, RIGHT, DOWN, LEFT };
    };

    /// Throws when the table has no such row. Without the parent or the row's target nothing shows.
    Guide(int systemId, const std::string& viewName, const pf::NodePtr& parent, const fw::View::TipTargets& targetList);

    bool isAlive() const override { return _alive; }
    void enable(bool visible) override;
    void finalize() override;

private:
    void addBubble(const tables::SystemOpenTips& row, const pf::Rect& box);
    void addMask(const pf::WidgetPtr& target, const pf::Rect& box);

    bool _alive = true;
    pf::NodePtr _root;
    fw::Scope _scope;
};

}  // namespace gm::SystemOpen
