// The race trials: one row a race, saying whether it can be fought now and, if not, why.
#pragma once

#include <map>
#include <string>

#include "framework/timer/timer.h"
#include "framework/view.h"

namespace tables {
struct ActivityRaceTrial;
}

namespace gm::Activity {

class RaceTrialView : public fw::View {
public:
    enum LOCK_STATUS { NORMAL = 0, LEVEL = 1, WEEK_DAY = 2, COOL_DOWN = 3, TIMES_OUT = 4 };

    RaceTrialView();
    void initialize() override;

    void infoUpdate();
    LOCK_STATUS statusOf(int row) const { return _status.contains(row) ? _status.at(row) : WEEK_DAY; }

    /// "每周一、六可参与".
    static std::string weekDaysText(const tables::ActivityRaceTrial& trial);

private:
    std::string rowPath(int row) const { return "frame/item" + std::to_string(row); }
    void showRow(int row, const tables::ActivityRaceTrial& trial);
    void handleCDLbl(int row, const tables::ActivityRaceTrial& trial, std::int64_t wait);
    void onRowTap(int row);

    std::vector<const tables::ActivityRaceTrial*> _trials;
    std::map<int, LOCK_STATUS> _status;
    std::map<int, fw::Timer> _timers;  ///< by race
};

}  // namespace gm::Activity
