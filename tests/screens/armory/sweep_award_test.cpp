/*
 * Puts sweep awards into the dungeons proxy by hand, opens the award view on them and compares its
 * row captions, the request it sends and its closing by the button.
 */
#include "framework/view.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p16.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

struct AllianceSweepAwards : test::TownTest {
    std::vector<std::string> rowLabels() {
        std::vector<std::string> labels;
        auto* view = dynamic_cast<fw::View*>(findView(HERO_ALLIANCE_SWEEP_AWARD_VIEW.name));
        for (const auto& row : view->child<pf::ListView>("Panel/ListView_awardItem")->items()) {
            labels.push_back(row->child<pf::Label>("Label_numb")->text());
        }
        return labels;
    }

    Dungeons::Sweep<std::map<int, Dungeons::Items>>& sweep =
        fw::getDataProxy<Dungeons::DungeonsDataProxy>().allianceSweep;
};

TEST_F(AllianceSweepAwards, EveryRunHeldShowsInOrderWithItsTrueNumeral) {
    sweep.awardLevelUID = 30002;
    // The map is ordered by run number, so the rows come in ascending order across the gaps, and
    // runs without items get a row too. Runs 10, 12 and 20 try the numerals around ten: 十, 十二 and
    // 二十.
    sweep.awardItems = {{2, {{302002, 1}}}, {10, {}}, {12, {{308001, 1}, {1, 500}}}, {20, {}}};
    HERO_ALLIANCE_SWEEP_AWARD_VIEW.open();
    step(0.1);
    EXPECT_THAT(rowLabels(), ElementsAre("第二次", "第十次", "第十二次", "第二十次"));
    EXPECT_THAT(sentTexts<p16::cs_16017>(), ElementsAre("dup_id: 30002"));
    tap("Button_ok");
    EXPECT_FALSE(HERO_ALLIANCE_SWEEP_AWARD_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
