/*
 * Turns the client rewards of one race trial difficulty into rows for the inherited drop list.
 */
#include "screens/activity/race_trial_reward_view.h"

#include <deque>

#include "tables/t_race_trial_table.h"

namespace gm::Activity {

RaceTrialRewardView::RaceTrialRewardView(const DifficultyArgs& args)
    : DropRowsView(std::string(RACE_TRIAL_REWARD_VIEW.name)), _id(args.id) {}

void RaceTrialRewardView::initialize() {
    std::deque<DropRow> rows;
    // An unknown id leaves the rows empty, and the view still shows its title.
    if (const auto* difficulty = tables::find(&tables::RaceTrial::id, _id)) {
        for (const auto& reward : difficulty->client_reward) {
            // Kind 1 is the winner's award; other kinds are labelled as random drops.
            const bool won = reward.kind == 1;
            rows.push_back({won ? "战斗胜利" : "随机掉落", won ? "可领取" : "", reward.drop_id});
        }
    }
    showRows("试炼奖励", std::move(rows));
}

}  // namespace gm::Activity
