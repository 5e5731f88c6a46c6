// One reel of a slot machine: a column of icons that scrolls downward and halts on a chosen one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/timer/timer.h"
#include "platform/nodes/node.h"

namespace gm::Util {

/// Its origin is the centre of the bottom slot. The owner puts it into a clipping panel.
class UIImageScroll : public pf::Node {
public:
    /// Without files it shows "icon_1.png" to "icon_6.png".
    explicit UIImageScroll(std::vector<std::string> files = {}, pf::Size iconSize = {87, 78});

    void start();
    /// Slows down and halts with that icon, counted from 1, in the third slot from the bottom.
    void stop(int endIdx, std::function<void()> endCb = {});
    double iconSpeed() const { return _speedVal; }
    void setIconSpeed(double speed);
    void finalize();

protected:
    void initialize() override;

private:
    int iconCount() const { return static_cast<int>(_files.size()); }
    int slotOf(int idx) const;
    void turn(double dt);
    void placeIcons();
    void speedUpIcon();
    void calmDownIcon();

    std::vector<std::string> _files;
    double _pitch;
    std::vector<pf::NodePtr> _icons;
    pf::ActionHandle _motion;
    int _steps = 0;        ///< Whole slots that the column has moved down, modulo their number.
    double _progress = 0;  ///< Of the present step.
    double _speedVal = 0;
    bool _stopFlag = false;
    int _endIdx = 0;
    std::function<void()> _endCb;
    fw::Timer _timer;
};

}  // namespace gm::Util
