/*
 * Taps through two menus whose groups unfold into rows, and compares the rows in the list, from
 * top to bottom, with the expected words. The fold menu is typed: it is given groups and builds a
 * Row for each title and item. The drop-down menu asks callbacks for counts, widgets and texts, so
 * changing a captured count and calling refresh() is enough to change its rows. Both tests also
 * check what becomes of open groups and selections when the data is replaced.
 */
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "support/ui/ui_test.h"
#include "ui/lists/drop_down_menu.h"
#include "ui/lists/fold_menu.h"

namespace gm {
namespace {

using testing::ElementsAre;
using Words = std::vector<std::string>;

Words rowsOf(const pf::ListView& list) {
    Words rows;
    for (const pf::NodePtr& row : list.items()) rows.push_back(row->shared<pf::Label>()->text());
    return rows;
}

struct Group {
    std::string title;
    Words items;
};

// Serves as title and as item, hence the two overloads: a group shows its title, an item its own
// text.
struct Row : Common::UIMenuItem {
    Row() : UIMenuItem(pf::make<pf::Label>()) {}
    void setData(const Group& group) { setData(group.title); }
    void setData(const std::string& text) { ui()->shared<pf::Label>()->setText(text); }
};

struct FoldMenu : test::UiTest {
    using Menu = Common::UIMenuList<Group, Row, Row>;

    // Empty when nothing is selected, so tests can compare without checking for null.
    std::string selected() const { return menu->selectedItem() ? menu->selectedItem()->ui()->shownText() : ""; }

    // Built but not yet on the stage, so that each test can set its options before addToParent().
    // Group C has no items, which covers an empty group.
    std::shared_ptr<Menu> menu =
        pf::make<Menu>(pf::Size(200, 500), std::vector<Group>{{"A", {"a1", "a2"}}, {"B", {"b1"}}, {"C", {}}});
};

TEST_F(FoldMenu, UnfoldsOneGroupAtATime) {
    int announced = 0;
    const auto subscription = menu->selectedItemChanged.observe([&] { ++announced; });
    menu->defaultGroup = 1;
    menu->autoSelectFirstItem = true;
    menu->addToParent(stage());
    EXPECT_THAT(rowsOf(*menu), ElementsAre("A", "a1", "a2", "B", "C"));
    // Opening the default group at the start selects nothing, even with autoSelectFirstItem. That
    // takes effect when a title is tapped, as with B below.
    EXPECT_EQ(selected(), "");

    tap("a2");
    // Tapping the selected row again must not announce it a second time.
    tap("a2");
    EXPECT_EQ(announced, 1);
    tap("B");
    EXPECT_THAT(rowsOf(*menu), ElementsAre("A", "B", "b1", "C"));
    EXPECT_EQ(selected(), "b1");
    tap("B");
    EXPECT_EQ(menu->selectedTitle(), nullptr);
    EXPECT_EQ(selected(), "");
    // One announcement came from a2. The automatic choice of b1 and the clearing when B folds add
    // just one more between them.
    EXPECT_EQ(announced, 2);
}

TEST_F(FoldMenu, RefreshesInPlaceEvenFromARowsOwnTap) {
    menu->showMulti = true;
    menu->addToParent(stage());
    tap("A");
    tap("B");
    // Replaces the group tapped last, B, and leaves A unfolded above it.
    menu->refreshSelectedTitle({"B", {"x", "y"}});
    EXPECT_THAT(rowsOf(*menu), ElementsAre("A", "a1", "a2", "B", "x", "y", "C"));

    menu->itemClickFunc = [&](Common::UIMenuItem&, pf::TouchPhase phase) {
        // Replaces the rows while the tapped one is still handling its touch, so the menu must
        // survive losing that row in the middle of the call.
        if (phase == pf::TouchPhase::Ended) menu->refresh({{"Z", {"z1"}}});
    };
    tap("y");
    EXPECT_THAT(rowsOf(*menu), ElementsAre("Z", "z1"));
    EXPECT_EQ(selected(), "");
}

using DropDownMenu = test::UiTest;

TEST_F(DropDownMenu, OpensTheTappedGroupAndReportsTaps) {
    using Menu = Util::UIMenuList;
    int titles = 3;
    int rows = 2;
    int finalized = 0;
    Words taps;
    const auto makeRow = [] { return pf::make<pf::Label>(); };
    // Titles are filled with group 0 and rows with the number of their title: "0.3" is the third
    // title, "3.2" the second row under it.
    const auto fill = [](pf::Widget& row, int index, int group) {
        row.shared<pf::Label>()->setText(std::to_string(group) + "." + std::to_string(index));
    };
    const auto menu = pf::make<Menu>(pf::Size(200, 500));
    menu->setTitleItem({.getItemNum = [&](int) { return titles; }, .getItem = makeRow, .setItemData = fill});
    menu->setMenuItem({.getItemNum = [&](int) { return rows; },
                       .getItem = makeRow,
                       .setItemData = fill,
                       .onClickItem = [](const Menu::Click&, pf::Widget&, int) {},
                       .finalize = [&](pf::Widget&) { ++finalized; }});
    menu->setEventFunc([&](Menu::EventKind kind, const Menu::Click& click) {
        // The function is called for other touch phases too. Without this check one tap could be
        // noted more than once.
        if (click.phase != pf::TouchPhase::Ended) return;
        taps.push_back((kind == Menu::CLICK_TITLE_ITEM ? "title " : "row ") + std::to_string(click.clickedIdx));
    });
    menu->addParent(stage());
    menu->refresh();

    tap("0.1");
    tap("0.3");
    tap("3.2");
    EXPECT_THAT(taps, ElementsAre("title 1", "title 3", "row 2"));
    rows = 1;
    menu->refresh();
    EXPECT_THAT(rowsOf(*menu), ElementsAre("0.1", "0.2", "0.3", "3.1"));
    // Title 3, whose group is open, disappears, and its row must go with it.
    titles = 2;
    menu->refresh();
    EXPECT_THAT(rowsOf(*menu), ElementsAre("0.1", "0.2"));
    // Two rows of group 1 when group 3 opened, one when the count fell to 1, and the last with its
    // title: 2 + 1 + 1 = 4.
    EXPECT_EQ(finalized, 4);
}

}  // namespace
}  // namespace gm
