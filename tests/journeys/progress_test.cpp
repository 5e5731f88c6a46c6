#include "support/app/journey.h"

#include "model/pack/pack_data_proxy.h"
#include "model/target/target_routes.h"
#include "model/task/task_data_proxy.h"
#include "model/task/task_routes.h"
#include "model/unlock/unlock_routes.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/progress.h"
#include "practice_server/server.h"

namespace gm {
namespace {

struct ProgressJourney : test::Journey {
    ProgressJourney() {
        signIn("demo");
        step(2);
    }

    practice::Player& role() { return *server().world().findByAccount("demo"); }
};

TEST_F(ProgressJourney, LevelsUpAndTakesTheRewardsOfTwoTargets) {
    // Past the first two targets' tasks, and no longer excused from them.
    role().isVeteran = false;
    role().reachedTasks = {3, 23, 29};
    practice::addExperience(role(), role().self.exp * 3);
    awaitView(LEVELUP_DIALOG_VIEW.name);
    tap("button_ok");

    auto& bag = fw::getDataProxy<Pack::PackDataProxy>();
    const int suit = role().sex == 1 ? 901009 : 901010;
    const int suitsBefore = bag.getItemCountByTemplateId(suit);
    tap("checkBox3");
    tap("领取时装");
    awaitText("领取成功");
    EXPECT_EQ(bag.getItemCountByTemplateId(suit), suitsBefore + 1);
    bag.newEquipList.clear();  // the offer to wear it is no part of this journey

    tap("btnGet");
    tap("继续努力");
    step(2);
    tap("完成主线");
    awaitText("主角达到15级(已满足)");
}

}  // namespace
}  // namespace gm
