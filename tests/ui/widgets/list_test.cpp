/*
 * Checks a list that serves up to 10,000 rows with six recycled widgets. The fixture's delegate
 * builds a row, counts it in made and notes each index it fills, while shown() reads the indices
 * back from the screen; comparing them tells creation, filling and visibility apart. Row indices
 * start at 1. Widgets appear over several frames, so a test has to step after open() before it can
 * expect rows, and anything it changes in the delegate is set before open() hands that over.
 */
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "support/ui/ui_test.h"
#include "ui/lists/row_list.h"
#include "ui/lists/scroll_bar.h"

#include "platform/widgets/label.h"

namespace gm::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list of 300 x 400 at (100, 100), whose rows are 100 high and show their index.
struct CircleList : test::UiTest {
    void open(int itemCount, pf::ScrollDirection direction = pf::ScrollDirection::Vertical) {
        count = itemCount;
        holder = stage().add<pf::Panel>(pf::Size(300, 400));
        holder->setPosition(100, 100);
        list = CircleListView::addTo(*holder, delegate, direction);
    }
    // A positive distance moves the finger up and the list on to later rows.
    void dragBy(double up) {
        pilot::drag({250, 300}, {250, 300 + up}, [this] { step(); });
    }
    std::vector<int> shown() const {
        std::vector<int> indices;
        for (const std::string& text : texts()) indices.push_back(std::stoi(text));
        // Recycled widgets do not stay in row order, so the indices are sorted before they are
        // compared.
        std::ranges::sort(indices);
        return indices;
    }

    int count = 0;
    int made = 0;
    std::vector<int> filled;
    ListDelegate delegate{.getDefaultItem =
                              [] {
                                  auto item = pf::make<pf::Panel>(pf::Size(150, 100));
                                  const auto label = item->add<pf::Label>();
                                  label->setName("text");
                                  label->setPosition(75, 50);
                                  return item;
                              },
                          .getItemNumber = [this] { return count; },
                          .initializeItem = [this](pf::Widget&, int) { ++made; },
                          .setDataToItem =
                              [this](pf::Widget& item, int index) {
                                  // Equal is allowed because the indices start at 1. Reading count
                                  // afresh catches a request for a row that went after the list
                                  // was opened.
                                  ASSERT_LE(index, count);
                                  filled.push_back(index);
                                  item.child<pf::Label>("text")->setText(std::to_string(index));
                              }};
    pf::NodePtr holder;
    CircleListViewPtr list;
};

TEST_F(CircleList, MakesAFixedNumberOfWidgetsOverSeveralFrames) {
    open(10'000);
    step(0.15);
    EXPECT_EQ(made, 0);
    step(0.1);
    EXPECT_THAT(made, testing::AllOf(testing::Ge(1), testing::Le(3)));
    // Some widgets exist by now, but rows cannot be looked up until creation has finished.
    EXPECT_EQ(list->getItemByIndex(1), nullptr);
    step(0.5);

    // Four rows fill the view and one more waits on each side. At the top there is no row 0, so
    // five of the six widgets get data.
    EXPECT_EQ(made, 6);
    EXPECT_THAT(filled, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4));
    EXPECT_NEAR(list->getItemByIndex(2)->worldBox().x, 100, 1e-6);
    EXPECT_NEAR(list->getItemByIndex(2)->worldBox().top(), 400, 1e-6);
    EXPECT_EQ(list->getItemByIndex(6), nullptr);
}

TEST_F(CircleList, RunsSidewaysToo) {
    open(9, pf::ScrollDirection::Horizontal);
    step(1);
    // Columns are 150 wide, so a drag of 300 passes two of them and 3 and 4 fill the view.
    pilot::drag({380, 150}, {80, 150}, [this] { step(); });
    EXPECT_THAT(shown(), ElementsAre(3, 4));
}

TEST_F(CircleList, RecyclesOneWidgetForEachRowDragged) {
    open(50);
    step(1);
    filled.clear();
    // At 210 the first row is 3 and the widgets cover 2 to 7. Rows 2 to 5 keep theirs, so 6 and 7
    // are the ones filled.
    dragBy(210);
    EXPECT_THAT(filled, ElementsAre(6, 7));
    EXPECT_THAT(shown(), ElementsAre(3, 4, 5, 6));
    // Goes 70 past the start, so the list needs the following second to spring back.
    dragBy(-280);
    step(1);
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(made, 6);
}

TEST_F(CircleList, LeavesNoBlankRowHoweverFastItMoves) {
    open(10'000);
    step(1);
    // Offsets end at most 30 into a row, which keeps the label in its middle in view: 330 gives
    // 330 / 100 + 1 = 4. The largest, 999,600, is the end: 10,000 rows of 100 less the view of
    // 400.
    for (const double offset : {330.0, 99'930.0, 100'030.0, 999'600.0, 999'230.0, 0.0}) {
        list->scrollToOffset({offset, 0});
        const int first = static_cast<int>(offset / 100) + 1;
        EXPECT_THAT(shown(), ElementsAre(first, first + 1, first + 2, first + 3)) << offset;
    }
    pilot::fling({250, 110}, {250, 630}, [this] { step(); });
    for (int frame = 0; frame < 20; ++frame, step()) EXPECT_GE(shown().size(), 4U);
    // The finger covers 520, which alone reaches row 6. An index above 8 shows that the list ran
    // on after the release.
    EXPECT_GT(list->getCurShowIndex(), 8);
}

TEST_F(CircleList, JumpsWithinTheFullPages) {
    open(20);
    step(1);
    // With 20 rows and four in view the last full page begins at 17, so 19 is pulled back to it,
    // and 0 and -3 become 1.
    for (const auto& [index, first] : {std::pair{7, 7}, {0, 1}, {19, 17}, {-3, 1}}) {
        list->jumpToItemByIndex(index);
        EXPECT_EQ(list->getCurShowIndex(), first);
        EXPECT_THAT(shown(), ElementsAre(first, first + 1, first + 2, first + 3));
    }
    // Row 5 begins at 400, and 230 more makes 630, which lies in row 7.
    list->jumpToItemByIndex(5, 230);
    EXPECT_THAT(shown(), ElementsAre(7, 8, 9, 10));

    count = 2;
    // The old index is far beyond the two rows left and must be brought back into range.
    list->reload(list->getCurShowIndex());
    EXPECT_THAT(shown(), ElementsAre(1, 2));
}

TEST_F(CircleList, HoldsCallsUntilItsWidgetsExist) {
    open(0);
    std::vector<int> tapped;
    std::vector<int> refreshed;
    list->addEventListenerListView([&](int index) { tapped.push_back(index); });
    list->refresh([](pf::Widget&, int) { FAIL() << "a later refresh replaces this one"; });
    list->refresh([&](pf::Widget&, int index) { refreshed.push_back(index); });
    // There are no rows yet, so the jump and the last refresh have to wait until rebuild() has
    // made widgets.
    list->jumpToItemByIndex(6);
    count = 30;
    list->rebuild();
    step(1);

    EXPECT_THAT(shown(), ElementsAre(6, 7, 8, 9));
    // A refresh also reaches the spare rows on both sides of the view, 5 and 10.
    EXPECT_THAT(refreshed, ElementsAre(5, 6, 7, 8, 9, 10));
    tap("7");
    dragBy(310);
    // This widget served another row before, so the listener must be told its present index.
    tap("12");
    EXPECT_THAT(tapped, ElementsAre(7, 12));
}

TEST_F(CircleList, NeverAsksForDataThatHasGone) {
    open(20);
    // The rows go before the first widget is made. The delegate's own check fails if a higher
    // index is still asked for.
    count = 2;
    step(1);
    EXPECT_THAT(shown(), ElementsAre(1, 2));
}

TEST_F(CircleList, StopsCreationAtAFailingDelegate) {
    delegate.setDataToItem = [](pf::Widget&, int) { throw fw::Error("no such hero"); };
    open(5);
    step(1);
    expectReport("【circleListView setDataToItem异常】：no such hero");
    // The widget is initialised before its data is set, so one was counted before the exception
    // ended creation.
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(list->isInited());
}

TEST_F(CircleList, FinalizesEachWidgetOnce) {
    int finalized = 0;
    delegate.finalizeItem = [&](pf::Widget&) { ++finalized; };
    open(50);
    step(1);
    // Recycling must not finalize a widget: the total stays at the six made, even after a second
    // finalize().
    dragBy(250);
    list->finalize();
    list->finalize();
    EXPECT_EQ(finalized, 6);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(CircleList, ScrollBarShowsThePartInView) {
    open(8);
    step(1);
    const auto bar = pf::make<BaseScrollBar>(pf::Vec2(2, 0), pf::ScrollDirection::Horizontal, true);
    bar->setTarget(list);
    // The view shows 400 of 800, so the bar is half of 400 long. It starts at the top, 300 + 200 =
    // 500, and stands 2 to the right of the list's edge at 400.
    EXPECT_EQ(bar->bar().worldBox(), pf::Rect(402, 300, 7, 200));
    list->scrollToEnd();
    step();
    EXPECT_EQ(bar->bar().worldBox(), pf::Rect(402, 100, 7, 200));
    list->setContentPosition({200, 0});
    step();
    // Pulled beyond the start, the bar stays at the top, 340 + 160 = 500, and shrinks as if the
    // content were 1000 long: 400 * 400 / 1000 = 160.
    EXPECT_EQ(bar->bar().worldBox(), pf::Rect(402, 340, 7, 160));

    count = 4;
    list->reload();
    bar->updateScrollBar();
    // Four rows fit the view exactly, which leaves nothing to scroll.
    EXPECT_FALSE(bar->bar().isVisible());
}

}  // namespace
}  // namespace gm::Common
