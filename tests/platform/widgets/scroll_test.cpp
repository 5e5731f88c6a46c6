/*
 * Scrolls a list, and once a turned view, by drags, flings, the wheel and calls, and checks where
 * the content comes to rest. The fixture records scroll events and tapped indices, and reads the
 * offset, which is 0 at the top and grows towards the end. Animated movement only goes on while a
 * test runs the engine, so the offset is read after a run.
 */
#include "platform/widgets/list_view.h"
#include "support/widget_rig.h"

namespace pf {
namespace {

using namespace pilot;
using testing::Contains;
using testing::ElementsAre;

/// Ten rows of 100 in a view of 200 x 300 at the screen's corner.
class ScrollTest : public test::WidgetRig {
protected:
    ScrollTest() {
        list->addScrollListener([this](ScrollEvent event) { events.push_back(event); });
        list->setOnItemTap([this](int index) { tapped.push_back(index); });
    }

    double offset() const { return list->scrollOffset().y; }

    std::shared_ptr<ListView> list =
        show(R"(["list 200x300 gap=0", "button #row{i} '{i}' *x100 repeat=10"])")->shared<ListView>();
    std::vector<ScrollEvent> events;
    std::vector<int> tapped;
};

TEST_F(ScrollTest, ADragIsTakenFromTheRowAndATapIsNot) {
    int taps = 0;
    list->child<Widget>("row3")->setOnTap([&] { ++taps; });
    // Begins on row 3, which fills heights 0 to 100 at first. The drag of 200 lifts that row to
    // 200 to 300, where the tap below finds it again.
    drag({100, 50}, {100, 250});
    run(1);
    EXPECT_NEAR(offset(), 200, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(events.back(), ScrollEvent::Stopped);
    pressAt({100, 250});
    // A move of 5 is still a tap.
    moveTo({100, 255});
    releaseAt({100, 255});
    EXPECT_EQ(taps, 1);
    // Rows are named from 1 and indexed from 0, so row3 is index 2.
    EXPECT_THAT(tapped, ElementsAre(2));
}

TEST_F(ScrollTest, AFlingCoastsUntilAFingerStopsIt) {
    fling({100, 50}, {100, 250});
    run(0.2);
    const double caught = offset();
    // The finger moved 200; what lies beyond that is coasting.
    EXPECT_GT(caught, 260);
    pressAt({100, 100});
    run(1);
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollTest, ItBouncesBackFromItsEnds) {
    drag({100, 250}, {100, 50});
    EXPECT_LT(offset(), -50);
    run(1);
    EXPECT_EQ(offset(), 0);
    list->setBounces(false);
    drag({100, 250}, {100, 50});
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollTest, ATurnedViewScrollsAlongItsOwnAxis) {
    const auto view = scene->add<ScrollView>(Size(300, 200), ScrollDirection::Horizontal);
    view->setContentSize({1000, 200});
    view->setRotation(90);
    view->setPosition(500, 400);
    // After the quarter turn the view's own x axis points down the screen, so a finger going up by
    // 200 moves the content by -200 in x.
    drag({600, 150}, {600, 350});
    EXPECT_NEAR(view->contentPosition().x, -200, 0.01);
    turnWheel({600, 200}, 100);
    run(1);
    EXPECT_EQ(view->contentPosition().x, 0);
}

TEST_F(ScrollTest, WheelAndCallsStayInRange) {
    turnWheel({100, 100}, -1);
    turnWheel({100, 100}, -1);
    run(0.5);
    // Two notches of 64 each.
    EXPECT_EQ(offset(), 128);
    // 500 percent is held to the end, 700, where the last three rows show.
    list->scrollToPercent(500, 0.3);
    run(0.5);
    EXPECT_THAT(visibleTexts(), ElementsAre("8", "9", "10"));
    EXPECT_THAT(events, Contains(ScrollEvent::ReachedBottom));
    list->scrollToShow(*list->item(4));
    // Item 4 begins 400 below the top and lay above the view, so it comes to the upper edge.
    EXPECT_EQ(offset(), 400);
}

TEST_F(ScrollTest, ItemsMakeRoomAndCloseUp) {
    list->insertItem(buildElement("button 'new' 200x100"), 1);
    list->removeItem(0);
    // An index past the end removes nothing; the copy's count of ten relies on it.
    list->removeItem(99);
    EXPECT_EQ(list->item(0)->worldBox().top(), 300);
    list->item(0)->setSize({200, 200});
    engine.step();
    EXPECT_THAT(visibleTexts(), testing::UnorderedElementsAre("new", "2"));

    const auto copy = list->cloneAs<ListView>();
    list->scrollToEnd();
    list->removeAllItems();
    EXPECT_EQ(offset(), 0);
    ASSERT_EQ(copy->itemCount(), 10);
    EXPECT_EQ(copy->item(0)->height(), 200);
}

}  // namespace
}  // namespace pf
