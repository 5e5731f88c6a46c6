// A carousel of icons on a zigzag track, joined by lines. A drag moves the row; the icon in the middle is selected.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/scope.h"
#include "platform/widgets/panel.h"

namespace pf {
class Image;
}

namespace gm::Util {

/// Icons count from 1, and `NONE` stands for no icon.
class UILinkIcon : public pf::Panel {
public:
    static constexpr int NONE = -1;
    static constexpr int ICON_MAX = 20;

    /// Gives null after the last icon.
    using CreateIcon = std::function<pf::NodePtr(int index)>;
    /// Runs at every selection, changed or not; the first comes while the carousel is made.
    using SelectIcon = std::function<void(int oldIdx, int newIdx)>;

    /// The corners are in the parent's space. The track runs `trackBase` above the bottom edge, which leaves room for
    /// what a screen hangs below its icons.
    UILinkIcon(pf::Vec2 leftDown, pf::Vec2 rightUp, CreateIcon createIconCb, SelectIcon selectIconCb, int defIndex = 1,
               double trackBase = 0);

    int curSelectIndex() const { return _selected; }
    /// The holder of the selected icon, or null.
    pf::NodePtr curSelectIcon() const;
    const std::vector<pf::NodePtr>& iconList() const { return _iconUiList; }
    void jumpTo(int index, bool tween = true);

    /// For touches that widgets on the carousel catch: `icon->setOnTouch` passes them on. Screen points.
    void forwardTouch(const pf::Touch& touch);
    bool beganTouch(pf::Vec2 point);
    void moveTouch(pf::Vec2 point);
    void endTouch();

    /// Empties the carousel, which stays on its parent.
    void finalize();

protected:
    void initialize() override;

private:
    struct Drag {
        double offset = 0;
        double x = 0;
    };

    int iconCount() const { return static_cast<int>(_iconUiList.size()); }
    void initIcons();
    void initLines();
    void moveIcon(double offset);
    int getCenterIconIndex() const;
    void selectIcon(int index);
    void redrawLine();

    CreateIcon _createIconCb;
    SelectIcon _selectIconCb;
    int _defIndex;
    double _trackBase;
    std::vector<pf::NodePtr> _iconLayerList;
    std::vector<pf::NodePtr> _iconUiList;
    std::vector<std::shared_ptr<pf::Image>> _lineList;
    double _scrollOffset = 0;
    std::optional<Drag> _drag;
    std::int64_t _lastMoveFrame = -1;
    int _selected = NONE;
    fw::Scope _scope;
    fw::Timer _jumpToTimer;
};

}  // namespace gm::Util
