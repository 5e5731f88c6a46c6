/*
 * Checks the order and the place texts of the top guild list when one guild is king. The fixture
 * reads the rows from the node tree by their height on screen, not by their index in the list, so
 * a test sees what the player sees. The king's id is pushed before the list, because the rows are
 * arranged when first built.
 */
#include <algorithm>

#include "framework/view.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/label.h"
#include "protocol/p30.pb.h"
#include "protocol/p33.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using testing::ElementsAre;

// The king of the test, guild 30, is last in the server's order, so a move to the top shows.
constexpr char THREE_GUILDS[] = R"(type: 3
    union_list { id: 10 name: "甲" lvl: 5 member_count: 9 member_limit: 30 order: 1 }
    union_list { id: 20 name: "乙" lvl: 4 member_count: 8 member_limit: 30 order: 2 }
    union_list { id: 30 name: "丙" lvl: 3 member_count: 7 member_limit: 30 order: 3 })";

struct UnionTopList : test::TownTest {
    UnionTopList() { openAllSystems(); }

    /// What each shown row reads from the top down: its name and its place, or "王者公会" for the crowned row.
    std::vector<std::string> rows() const {
        std::vector<std::pair<double, std::string>> shown;
        collect(*UNION_MAIN_VIEW.find()->getLayer(), shown);
        // The height is the first of each pair, so sorting downwards puts the top row first.
        std::ranges::sort(shown, std::greater());
        std::vector<std::string> texts;
        for (const auto& [y, text] : shown) texts.push_back(text);
        return texts;
    }

private:
    static void collect(const pf::Node& node, std::vector<std::pair<double, std::string>>& shown) {
        if (!node.isVisible()) return;
        if (node.name() == "content") {
            const auto name = node.child<pf::Label>("LabelName")->text();
            if (name.empty()) return;  // a row the list keeps spare
            const auto crown = node.child("rankSpace")->findChild("kingIconTagText");
            const auto place =
                crown ? dynamic_cast<pf::Label&>(*crown).text() : node.child<pf::DigitLabel>("rank")->text();
            // Keeps the name up to its first blank and drops what follows; a name without a blank
            // stays whole, since substr accepts npos.
            shown.emplace_back(node.worldPosition().y, name.substr(0, name.find(' ')) + " " + place);
            return;
        }
        for (const auto& child : node.children()) collect(*child, shown);
    }
};

// The king leads the list only while its rows are first built; a later list keeps the server's order.
TEST_F(UnionTopList, TheKingGuildLeadsWhenTheRowsAreBuiltAndKeepsItsPlaceInALaterList) {
    push<p30::sc_30101>("king_id: 30 flag: 0");
    push<p33::sc_33001>(THREE_GUILDS);
    UNION_MAIN_VIEW.open();
    step(1);
    tap("顶级公会");
    step(1);
    EXPECT_THAT(rows(), ElementsAre("丙 王者公会", "甲 2", "乙 3"));
    const auto caption = UNION_MAIN_VIEW.find()->getLayer()->findDescendant("kingIconTagText");
    EXPECT_EQ(dynamic_cast<pf::Label&>(*caption).fontSize(), 20) << "the crown's caption is of size 20";

    // The same list again: only the existing rows make the order differ.
    push<p33::sc_33001>(THREE_GUILDS);
    step(1);
    EXPECT_THAT(rows(), ElementsAre("甲 1", "乙 2", "丙 王者公会"));
}

}  // namespace
}  // namespace gm
