// The world boss's damage rankings with the award of each place: the running activity's and the previous one's.
#pragma once

#include <string>
#include <vector>

#include "framework/view.h"
#include "ui/lists/row_list.h"

namespace pf {
class ScrollView;
}  // namespace pf

namespace p22 {
class sc_22008;
class sc_22009;
}  // namespace p22

namespace gm::Activity {

/// One row of a report: an award and who earned it.
struct ReportLine {
    enum Kind { KILL = 2, RANK = 3, LUCK = 4, PARTICIPATION = 5 };

    Kind kind = RANK;
    int rank = 0;
    std::string name{};
    std::int64_t damage = 0;
    std::vector<std::string> luckyNames{};
};

/// "(12.34%)"; "(0.00%)" when nobody has dealt damage yet.
std::string shareText(std::int64_t damage, std::int64_t total);

struct ReportRow {
    explicit ReportRow(pf::Widget& item);
    void show(const ReportLine& line, std::int64_t total, int bossId);

    pf::Widget& item;
};

/// What the two reports share: the level and time captions, and the list.
class BossReport : public fw::View {
protected:
    explicit BossReport(std::string name) : View(std::move(name)) {}
    void build();
    void showLevelAndTime(const std::string& time);
};

class WorldBossReportView : public BossReport {
public:
    WorldBossReportView();
    void initialize() override;
    void updateInfo(const p22::sc_22009& ranking);

private:
    std::vector<ReportLine> _lines;
    std::int64_t _total = 0;
    std::shared_ptr<Common::RowList<ReportRow>> _list;
};

class WorldBossLastReportView : public BossReport {
public:
    WorldBossLastReportView();
    void initialize() override;
    void updateInfo(const p22::sc_22008& report);

private:
    void showRows(const std::vector<ReportLine>& lines, std::int64_t total, const std::string& time);

    std::shared_ptr<pf::ScrollView> _scroll;
};

}  // namespace gm::Activity
