// The awards of one treasure bay difficulty, round by round.
#pragma once

#include "model/activity/activity_routes.h"
#include "screens/activity/drop_rows_view.h"

namespace gm::Activity {

class TreasureSeaRewardView : public DropRowsView {
public:
    explicit TreasureSeaRewardView(const DifficultyArgs& args);
    void initialize() override;

private:
    int _id;
};

}  // namespace gm::Activity
