/*
 * Turns the client rewards of one difficulty into rows for the base view to show.
 */
#include "screens/activity/treasure_sea_reward_view.h"

#include <deque>

#include "tables/t_treasure_template_table.h"

namespace gm::Activity {

// Without a difficulty it shows the first one's, the goblin's easiest.
TreasureSeaRewardView::TreasureSeaRewardView(const DifficultyArgs& args)
    : DropRowsView(std::string(TREASURE_SEA_REWARD_VIEW.name)), _id(args.id > 0 ? args.id : 1) {}

void TreasureSeaRewardView::initialize() {
    std::deque<DropRow> rows;
    if (const auto* difficulty = tables::find(&tables::TreasureTemplate::id, _id)) {
        for (const auto& reward : difficulty->client_reward) {
            // One row for each reward, in table order: round 3 is headed "3回合结束". With an id the
            // table lacks, the rows stay empty.
            rows.push_back({std::to_string(reward.round) + "回合结束", "", reward.drop_id});
        }
    }
    showRows("宝藏奖励", std::move(rows), DropRow::CERTAIN);
}

}  // namespace gm::Activity
