#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "model/pack/pack_global_command.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/image.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p32.pb.h"
#include "screens/guide/guide_pictures.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

using GuideGains = test::TownTest;

// Back in town after the first fight, the fight's gains float one after another, and the walking lesson opens its box
// over the middle a moment after the first has started: each gain stands clear of the box's words within a look and
// a glide, and the later ones take their place clear of them.
TEST_F(GuideGains, GainsThatFloatAsTheWalkingLessonOpensLeaveItsWordsClear) {
    fw::globalCommand<Pack::PackGlobalCommand>();
    push<p14::sc_14000>("");  // the bag at sign-in, which floats nothing
    push<p10::sc_10008>("info {type: 1 value {low: 5000}}");
    push<p14::sc_14000>("item_lists { id { high: 0 low: 7 } template_id: 302001 amount: 4 bag_type: 1 is_exist: 1 }");
    push<p10::sc_10008>("info {type: 1 value {low: 5010}}");
    step(0.9);
    ASSERT_TRUE(pilot::findOnScreen("获得金币x4000"));
    WALK_GUIDE_VIEW.open(9);
    const auto words = pilot::findOnScreen("walk_guide_words");
    ASSERT_TRUE(words && pilot::showsText("欢迎来到晨风镇！", words.get()));
    step(0.4);
    const auto box = [&] { return test::Boxes{{"the lesson's words", words->worldBox()}}; };
    EXPECT_THAT(test::expectGainsClearOf(*this, box, 2.5),
                testing::ElementsAre("获得微型经验药水x4", "获得金币x10", "获得金币x4000"));
}

// A claimed task's gains float as the next step's box pops up, small and pale, over the middle: they stand clear of
// the box as it will stand, not only of what it shows yet.
TEST_F(GuideGains, GainsThatFloatAsAStepsBoxPopsUpLeaveItClear) {
    openAllSystems();
    push<p32::sc_32000>("task_list { type: 1 taskid: 9 times: 1 times_cm: 1 name: '启程' }");
    const auto openStep = [&] {
        GUIDE_VIEW.open({.guideIDList = {10020}, .taskId = 9});
        pf::NodePtr girl;
        for (int moment = 0; moment < 40 && !girl; ++moment) {
            step(0.05);
            girl = pilot::findOnScreen("guide_girl");
        }
        return girl;
    };
    // Where the box stands once grown.
    ASSERT_TRUE(openStep());
    step(1);
    const pf::Rect whole = pilot::findOnScreen("guide_girl")->worldBox();
    GUIDE_VIEW.close();
    step(1);

    const pf::NodePtr girl = openStep();
    ASSERT_TRUE(girl && girl->actionCount() > 0) << "it is still growing";
    for (const int item : {4, 1, 302001}) prompts().gainedItem(item, 10);
    const auto box = [&] {
        test::Boxes seen{{"the step's box", whole}};
        if (const auto hand = std::dynamic_pointer_cast<pf::Image>(pilot::findOnScreen("guide_pointer")))
            seen.emplace_back("the hand", GuideResourceFactory::drawnBox(*hand));
        return seen;
    };
    EXPECT_THAT(test::expectGainsClearOf(*this, box, 1), testing::Not(testing::IsEmpty()));
    EXPECT_LT((girl->worldBox().center() - whole.center()).length(), 2) << "it stands where it stood before";
}

// On the chapter map a chest's gains float one after another as the next step's box opens over them ("宝箱到手，继续
// 挑战下一关吧！"): within a look and a glide each stands clear of the box as it will stand, though no view holds the
// box and the map fills the screen, and of the hand that bobs over the next stage.
TEST_F(GuideGains, AChestsGainsLeaveTheNextStepsBoxAndHandClearOnTheChapterMap) {
    openAllSystems();
    HUNTERS_HALL_VIEW.open({.levelUID = 20103});
    step(1);
    const auto openStep = [&] {
        GUIDE_VIEW.open({.guideIDList = {1081}, .taskId = 9});
        step(1.5);
        return pilot::findOnScreen("guide_girl");
    };
    const pf::NodePtr grown = openStep();
    ASSERT_TRUE(grown);
    const pf::Rect whole = grown->worldBox();
    GUIDE_VIEW.close();
    step(1);

    prompts().gainedItem(3, 20);
    step(0.3);
    GUIDE_VIEW.open({.guideIDList = {1081}, .taskId = 9});
    const auto box = [&] {
        test::Boxes seen{{"the step's box", whole}};
        if (const auto hand = std::dynamic_pointer_cast<pf::Image>(pilot::findOnScreen("guide_pointer")))
            seen.emplace_back("the hand", GuideResourceFactory::drawnBox(*hand));
        return seen;
    };
    // The box shows after the step's delay and the hole's closing in, 0.4 s; then a look and a glide.
    step(0.8);
    for (const int item : {1, 301001}) {
        prompts().gainedItem(item, 1000);
        EXPECT_THAT(test::expectGainsClearOf(*this, box, 0.3), testing::Not(testing::IsEmpty()));
    }
    EXPECT_THAT(test::expectGainsClearOf(*this, box, 1), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace gm
