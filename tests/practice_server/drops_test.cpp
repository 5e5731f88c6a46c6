// Every reward list that a screen shows is what the server gives: each drop row, read as its screen reads it, against
// the goods that the practice server hands out for it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "tables/t_burn_crusade_reward_table.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_target_table.h"
#include "tables/t_task_risk_table.h"
#include "tables/t_task_table.h"

namespace practice {
namespace {

/// Which list of the row a screen shows: the guaranteed entries, the display entries, or both added up.
enum class Reading { CERTAIN, DISPLAY, COMBINED };

// Inclusive bounds on how many of one item a single roll may give. Both start at 0, so map entries
// that spring up on first use can be added to at once.
struct Range {
    int64_t least = 0;
    int64_t most = 0;
};
using Shown = std::map<int, Range>;

// Sums by item, so an item listed twice, or in both lists under COMBINED, ends up with one range:
// a certain entry of 5 and a display entry of 1 to 3 make 6 to 8.
Shown shownBy(const tables::DropTemplate& drop, Reading reading) {
    Shown shown;
    // Each test names the one reading that leaves its list out, so COMBINED passes both.
    if (reading != Reading::DISPLAY) {
        for (const auto& entry : drop.certain_drop) {
            shown[entry.template_id].least += entry.count;
            shown[entry.template_id].most += entry.count;
        }
    }
    if (reading != Reading::CERTAIN) {
        for (const auto& entry : drop.extra_client_display) {
            shown[entry.template_id].least += entry.least;
            shown[entry.template_id].most += entry.most;
        }
    }
    return shown;
}

// One place where a screen reads a drop row. The same row may appear under several readings; the
// text only tells them apart in failure messages.
struct Reader {
    std::string where;
    int dropId;
    Reading reading;
};

struct Drops : PracticeTest {
    /// The drop rows of every reward list that today's screens show, as they read them.
    std::vector<Reader> readers() const {
        std::vector<Reader> found;
        const auto add = [&](std::string where, int dropId, Reading reading) {
            // An id of 0 stands for no reward, so callers can pass optional columns unchecked.
            if (dropId != 0) found.push_back({std::move(where), dropId, reading});
        };
        for (const auto* chapter : world.data.all<tables::ChapterTemplate>()) {
            for (const auto& award : chapter->pass_award) {
                const auto where = fmt::format("the {}-star chest of chapter {}", award.stars, chapter->chapter_id);
                // Both readings are held against rolls of the same drop, so the display entries
                // may demand nothing beyond the certain ones. With a certain 5 and a display of 1
                // to 3, a roll of 5 would pass the first and fail the second, which wants at least
                // 6.
                add(where + ", before", award.drop_id, Reading::CERTAIN);
                add(where + ", when taken", award.drop_id, Reading::COMBINED);
            }
        }
        for (const auto* stage : world.data.all<tables::DuplicateTemplate>()) {
            for (const auto& award : stage->pass_award) {
                add(fmt::format("the {}-star cards of stage {}", award.stars, stage->id), award.drop_id,
                    Reading::DISPLAY);
            }
            // The chest is listed only if its row exists, because the test fetches every listed id
            // without a check of its own.
            if (world.data.find(&tables::DropTemplate::id, stage->box_drop))
                add(fmt::format("the chest of stage {}", stage->id), stage->box_drop, Reading::DISPLAY);
        }
        for (const auto* wave : world.data.all<tables::BurnCrusadeReward>()) {
            for (const int drop : {wave->cfg_reward_1, wave->cfg_reward_2, wave->cfg_reward_3, wave->cfg_reward_4}) {
                add(fmt::format("the crusade's wave {}", wave->cfg_wave_num), drop, Reading::CERTAIN);
            }
        }
        for (const auto* task : world.data.all<tables::Task>()) {
            add(fmt::format("task {}", task->cfg_id), task->cfg_award, Reading::DISPLAY);
        }
        for (const auto* task : world.data.all<tables::TaskRisk>()) {
            add(fmt::format("adventure {}", task->cfg_id), task->cfg_award, Reading::DISPLAY);
        }
        for (const auto* target : world.data.all<tables::Target>()) {
            add(fmt::format("target {}", target->id), target->drop_id, Reading::DISPLAY);
        }
        return found;
    }
};

TEST_F(Drops, EveryRewardListShowsWhatTheServerGives) {
    const auto found = readers();
    // Without this, tables that came up empty would leave the loops nothing to compare and the
    // test would pass.
    ASSERT_GT(found.size(), 100u);
    for (const Reader& reader : found) {
        const auto& drop = world.data.get(&tables::DropTemplate::id, reader.dropId);
        const Shown shown = shownBy(drop, reader.reading);
        // Repeated rolls give a drop with chance in it more occasions to stray outside its range.
        for (int roll = 0; roll < 5; ++roll) {
            std::map<int, int64_t> given;
            // The range bounds the total, so goods of one item that come in several lots are added
            // up first.
            for (const Goods& goods : rollDrop(world, reader.dropId)) given[goods.templateId] += goods.count;
            for (const auto& [item, range] : shown) {
                // Indexing adds a 0 for a shown item that was not given: that passes where the
                // least is 0 and fails where it is 1 or more. Such keys are all in the shown list,
                // so the next loop is not disturbed.
                EXPECT_GE(given[item], range.least) << reader.where << " shows item " << item;
                EXPECT_LE(given[item], range.most) << reader.where << " shows item " << item;
            }
            for (const auto& [item, count] : given) {
                EXPECT_TRUE(shown.contains(item)) << reader.where << " hides " << count << " of item " << item;
            }
        }
    }
}

}  // namespace
}  // namespace practice
