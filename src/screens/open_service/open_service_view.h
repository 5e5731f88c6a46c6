// The server-opening contest: a tab a day, the day's ranking measure, deadline, own result and action, its top
// twelve and its awards with their claim buttons.
#pragma once

#include <map>
#include <optional>

#include "framework/view.h"
#include "model/core/global_event_data.h"
#include "ui/lists/row_list.h"

namespace tables {
struct OpenService;
}
namespace gm {
class OpenServiceDataProxy;
class RichTextField;
}  // namespace gm

namespace gm::OpenService {

/// "全通关42星" on the crusade's day, else the first value.
std::string rankedValueText(int day, int para1, int para2);

struct RankRow {
    explicit RankRow(pf::Widget& item) : item(item) {}
    pf::Widget& item;
};

struct AwardRow {
    explicit AwardRow(pf::Widget& item);
    pf::Widget& item;
    double titleX;  ///< where the layout puts the title, at the row's left
};

class OpenServiceView : public fw::View {
public:
    OpenServiceView();
    void initialize() override;

    std::optional<int> selectedDay() const { return _selectedDay; }
    /// The day that opening selects: the first with an award to claim, else the first still running, else 7.
    int defaultDay();

protected:
    void finalize() override;

private:
    struct DayLists {
        std::shared_ptr<Common::RowList<RankRow>> rank;
        std::shared_ptr<Common::RowList<AwardRow>> award;
        pf::Vec2 rankHome{};
        pf::Vec2 awardHome{};
    };

    void fillTab(pf::Widget& tab, int index);
    void selectDay(int day);
    void showLists(int day, bool shown);
    void ensureLists(int day);
    void updateDeadTime();
    void updateOwnLine();
    void fillRank(RankRow& row, int day, int index);
    void fillAward(AwardRow& row, int day, int index);
    void onNoticeView(const DayNotice& notice);
    void onUpdateRankInfo(int day);
    void onUpdateAwardInfo(int day);
    void onGetAwardSucc();

    OpenServiceDataProxy& _proxy;
    std::vector<const tables::OpenService*> _days;
    std::map<int, bool> _notices;
    std::optional<int> _selectedDay;
    int _defaultDay = 7;
    std::map<int, DayLists> _lists;
    std::shared_ptr<Common::CircleListView> _tabs;
    std::shared_ptr<RichTextField> _ownLine;
};

}  // namespace gm::OpenService
