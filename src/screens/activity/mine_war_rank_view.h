// The silver-mine war's whole ranking, each place with its award. It asks for nothing: it shows the answer it was
// given and every later one.
#pragma once

#include "framework/view.h"
#include "model/activity/activity_routes.h"
#include "ui/lists/row_list.h"

namespace p22 {
class user_rank;
}

namespace gm::Activity {

/// "活动排名奖励：" and the place's goods; empty for a place without an award or whose drop is missing.
std::string mineAwardText(int rank);

struct MineRankRow {
    explicit MineRankRow(pf::Widget& item);
    void show(int rank, const p22::user_rank& entry);

    pf::Widget& item;
    double nameX;   ///< where a leader's name stands
    double awardX;  ///< where everyone else's does
};

class MineWarfareRankView : public fw::View {
public:
    explicit MineWarfareRankView(const MineWarfareRankArgs& args);
    void initialize() override;

    void updateInfo(const p22::sc_22107& ranking);
    int rowCount() const;

private:
    std::shared_ptr<const p22::sc_22107> _ranking;
    std::shared_ptr<Common::RowList<MineRankRow>> _list;
};

}  // namespace gm::Activity
