// Moves the widgets of a page along a path, one point a frame, each to its own stop; a new page sends them on.
#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace gm::Util {

/// The owner keeps it by value or pointer; it stops when it is destroyed. Slots and steps count from 1.
class UICurveMove {
public:
    struct PathPoint {
        double x = 0;
        double y = 0;
        double scale = 1;
    };
    using SlotCallback = std::function<void(int page, int index, const pf::NodePtr& ui)>;
    struct Callbacks {
        /// Gives a new widget that it has added to the owner's panel.
        std::function<pf::NodePtr(int page, int index)> createUi;
        SlotCallback freeUi{};
        SlotCallback stop{};
        SlotCallback resume{};
    };

    UICurveMove(std::vector<PathPoint> path, std::vector<int> stopIndex, Callbacks callbacks);

    /// 0 before the first page.
    int page() const { return _page; }
    void setPage(int page);
    /// Hands every widget that is left to `freeUi`.
    void finalize();

    /// A development aid: moves `ui` along Bézier segments and prints the path that it takes.
    static void printPath(const std::vector<pf::Vec2>& bezierPoints, const std::vector<double>& bezierTime,
                          const pf::NodePtr& ui);

private:
    enum class State { STATE_RUNING, STATE_PAUSE, STATE_END };
    struct Slot {
        int page = 0;
        int index = 0;
        pf::NodePtr ui;
        int step = 0;
        std::optional<int> pauseStep;  ///< None once its page has been left.
        State state = State::STATE_RUNING;
    };

    void update();
    void advance(Slot& slot);
    void release(Slot& slot);

    std::vector<PathPoint> _path;
    std::vector<int> _stopIndex;
    Callbacks _callbacks;
    std::list<Slot> _slots;
    int _page = 0;
    fw::Scope _scope;
};

}  // namespace gm::Util
