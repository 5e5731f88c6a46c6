// The daily-activity list: every daily activity as a cell that says why it is closed, when it runs or what is left,
// and enters it when it can.
#pragma once

#include <optional>
#include <vector>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/activity/activity_routes.h"

namespace tables {
struct DailyActivity;
}
namespace gm::Common {
class CircleListView;
}

namespace gm::Activity {

class ActivityView : public fw::View {
public:
    explicit ActivityView(const ActivityArgs& args);
    void initialize() override;

    /// Builds the list the first time; afterwards fills it anew and goes back to the first column.
    void updateInfo();
    void gotoSystem();

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override;
    /// The picture of the entry of that system, scrolled into view; null when there is none.
    pf::WidgetPtr getItemById(std::optional<int> systemId);

protected:
    void finalize() override;

private:
    struct Found {
        int column = 0;
        int cell = 1;
    };

    int columnCount();
    void fillColumn(pf::Widget& column, int index);
    void fillCell(pf::Widget& cell, const tables::DailyActivity* row);
    std::optional<Found> findEntry(int systemId) const;
    void jumpToColumn(int column);

    std::optional<int> _systemID;
    std::vector<const tables::DailyActivity*> _rows;
    std::shared_ptr<Common::CircleListView> _listview;
    fw::Timer _gotoTimer;
};

}  // namespace gm::Activity
