// The awards of one race trial difficulty: the winner's and the random drops.
#pragma once

#include "model/activity/activity_routes.h"
#include "screens/activity/drop_rows_view.h"

namespace gm::Activity {

class RaceTrialRewardView : public DropRowsView {
public:
    explicit RaceTrialRewardView(const DifficultyArgs& args);
    void initialize() override;

private:
    int _id;
};

}  // namespace gm::Activity
