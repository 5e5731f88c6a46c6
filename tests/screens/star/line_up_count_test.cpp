#include <fmt/format.h>

#include "model/star/star_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "screens/star/star_main_view.h"
#include "support/app/town_test.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

struct LineUpCount : test::TownTest {
    LineUpCount() {
        player().level = 23;  // room for five, and four placed: the count wears its red mark
        openAllSystems();
        std::string heroes;
        for (const auto& [id, kind] : {std::pair{1, 601001}, {2, 601002}, {3, 601004}, {4, 602001}}) {
            heroes += fmt::format(
                "info {{ id {{ high: 0 low: {} }} template_id: {} estimate: 1000 is_in_team: true lv: 10 "
                "star: 1 quality: 2 }}",
                id, kind);
        }
        push<p17::sc_17000>(heroes);
        push<p19::sc_19000>(
            "info { id { low: 0 } place: 6 } info { id { low: 1 } place: 2 } info { id { low: 2 } place: 5 } "
            "info { id { low: 3 } place: 9 }");
    }
};

// The mark stands where its Part puts it, 145 points into the label: the words must end before it, or it hides
// the count's "/5".
TEST_F(LineUpCount, TheRedMarkLeavesTheCountInView) {
    STAR_MAIN_VIEW.open();
    step(1.5);
    const auto count = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("LabelLimits"));
    ASSERT_TRUE(count);
    ASSERT_EQ(count->text(), "上阵人数：4/5");
    const auto mark = count->childByName(UiFactory::NOTICE_WIDGET_NAME);
    ASSERT_TRUE(mark && !mark->children().empty());
    const pf::Rect markBox = mark->children().front()->worldBox();
    const double wordsEnd = count->worldBox().x + count->textSize().width;
    EXPECT_LE(wordsEnd, markBox.x) << "the mark spans " << markBox.x << " to " << markBox.right();
}

}  // namespace
}  // namespace gm
