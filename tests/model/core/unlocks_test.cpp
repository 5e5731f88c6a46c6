// The opening levels and locked-feature tips that the feature-unlock table gives.
#include "model/core/unlocks.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using Unlocks = test::ModelTest;

TEST_F(Unlocks, AFeatureOpensAtTheLevelOfItsFirstCondition) {
    const std::pair<int, int> levels[] = {{450, 32}, {700, 30}, {800, 18}, {501, 27}, {5015, 40}, {4012, 10}};
    for (const auto& [system, level] : levels) EXPECT_EQ(Util::getSystemOpenLevel(system), level) << system;
    EXPECT_EQ(Util::getSystemOpenLevel(99999), 0);
}

TEST_F(Unlocks, ATipNamesTheLevelAndTheTaskThatLeadsToTheOneAskedForButNoStage) {
    // 1012 waits for main task 7, which the task "召唤" leads to; 7001 for level 40 and a stage.
    EXPECT_EQ(Util::getSystemOpenTip(1012), "完成任务“召唤”开启英雄升级");
    EXPECT_EQ(Util::getSystemOpenTip(7001), "主角达到40级开启第二主城");
    EXPECT_EQ(Util::getSystemOpenTip(99999), std::nullopt);
}

}  // namespace
}  // namespace gm
