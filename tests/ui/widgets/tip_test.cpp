/*
 * Opens three kinds of tip beside an 80 x 80 cell and checks where they land, what they show and
 * how they go away. The cell is moved towards the screen's corners to force each placement. A tap
 * that closes a tip must not reach what lies under it, so the cell fails the test if it is ever
 * tapped. The kinds differ when one is already open: a string tip replaces the old one, a simple
 * tip leaves it in place.
 */
#include <sstream>

#include "framework/game/state.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/panel.h"
#include "support/ui/ui_test.h"
#include "ui/text/rich_text_field.h"
#include "ui/tips/item_info_box.h"
#include "ui/tips/simple_tip.h"
#include "ui/tips/string_tip.h"

namespace gm::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tips : test::UiTest {
    Tips() {
        // With the anchor in the centre, positions are the cell's middle and its edges lie 40 away
        // on each side.
        cell->setAnchor(pf::anchor::Center);
        cell->setPosition(100, 100);
        cell->setOnTap([] { ADD_FAILURE() << "the tap that closes a tip goes no further"; });
    }

    pf::WidgetPtr cell = stage().add<pf::Panel>(pf::Size(80, 80));
};

TEST_F(Tips, ItemBoxTakesTheSideThatHasRoom) {
    // Measured from a real box, as the expected corners depend on how high this item's box is.
    const double height = ItemInfoBox::create(1)->height();
    // Each corner is the box's upper left one. At (100, 100) the box stands on the cell's upper
    // edge, 140. On the right it ends at the cell's left edge, 960, and being 420 wide begins at
    // 540.
    const std::pair<pf::Vec2, pf::Vec2> CORNERS[] = {{{100, 100}, {100, 140 + height}},
                                                     {{100, 560}, {140, 560}},
                                                     {{1000, 100}, {540, 100 + height}},
                                                     {{1000, 560}, {540, 560}}};
    for (const auto& [place, corner] : CORNERS) {
        cell->setPosition(place);
        EXPECT_EQ(ItemInfoBox::create(1, cell.get())->position(), corner);
    }
}

TEST_F(Tips, ItemBoxClosesAtTheNextTap) {
    // No item means no box, rather than an empty one.
    ItemInfoBox::newpopup(std::nullopt, cell.get());
    EXPECT_THAT(texts(), IsEmpty());
    ItemInfoBox::newpopup(1, cell.get());
    EXPECT_TRUE(showsText("金币"));
    pilot::tap(*cell);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Tips, ANewStringTipReplacesTheOldWithoutItsCallback) {
    std::string closed;
    StringTip::show(*cell, {.content = "甲", .hideCallback = [&] { closed += "甲"; }});
    StringTip::show(*cell, {.title = "题", .content = "#G乙#n", .hideCallback = [&] { closed += "乙"; }});
    EXPECT_THAT(texts(), ElementsAre("题", "乙"));
    pilot::tap(*cell);
    // The first tip was replaced, not closed by the player, so its callback must stay silent.
    EXPECT_EQ(closed, "乙");
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Tips, AStringTipTakesTheFirstPlaceThatHasRoomAndSaysWhich) {
    struct Case {
        pf::Vec2 pivot;
        double pivotWidth;
        pf::Vec2 centre;
    };
    // A 350 x 100 panel beside an 80 high pivot: right and above, right and below, left and above, left, under.
    const Case CASES[] = {{{100, 100}, 80, {315, 100}},
                          {{100, 560}, 80, {315, 510}},
                          {{1000, 100}, 80, {785, 200}},
                          {{1000, 560}, 80, {785, 560}},
                          {{568, 320}, 900, {568, 280}}};
    // The tip reports the place it chose on stderr, so the output is held back until all five have
    // been shown.
    testing::internal::CaptureStderr();
    for (const auto& [pivot, pivotWidth, centre] : CASES) {
        cell->setPosition(pivot);
        cell->setSize({pivotWidth, 80});
        StringTip::show(*cell, {.content = "甲", .height = 100});
        // The newest tip is the last child of the popup layer, and its panel is the first child of
        // that.
        const pf::Node& layer = *fw::currentState().getLayer(fw::Layer::Popup)->children().back();
        EXPECT_EQ(layer.children().front()->worldPosition(), centre) << pivot.x << ", " << pivot.y;
    }
    std::vector<std::string> placements;
    std::istringstream console(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(console, line);) {
        // Other messages may be mixed in, so just the placement lines are kept.
        if (line.starts_with("[ui] pos")) placements.push_back(line);
    }
    EXPECT_THAT(placements, ElementsAre("[ui] pos1", "[ui] pos2", "[ui] pos3", "[ui] pos4", "[ui] pos5"));
}

// A short content starts 50 up a panel that is higher than it needs; a taller one hangs from the top instead of out of
// the panel's bottom.
TEST_F(Tips, AStringTipsContentStaysInsideItsPanel) {
    for (const auto& [content, top] : {std::pair{"甲", 50.0}, {"甲<br>乙<br>丙", 300.0 - 12}}) {
        StringTip::show(*cell, {.content = content, .height = 300});
        const pf::Node& panel = *fw::currentState().getLayer(fw::Layer::Popup)->children().back()->children().front();
        // The content is the panel's last child. The cast throws if that is anything but a rich
        // text field.
        const auto& field = dynamic_cast<const RichTextField&>(*panel.children().back());
        EXPECT_EQ(field.y(), top) << content;
        // y is the field's top edge, so its height is taken off to find the bottom, which may not
        // fall below the panel's.
        EXPECT_GE(field.y() - field.getSize().height, 0) << content;
    }
}

TEST_F(Tips, ASimpleTipIgnoresAnotherUntilItOrItsParentHasGone) {
    Util::UISimpleTip::show("甲", {0, 80}, cell.get());
    Util::UISimpleTip::show("乙");
    EXPECT_THAT(texts(), ElementsAre("甲"));
    // The fixture's own pointer is given up as well, so that it does not keep the removed cell
    // alive, and the tip's parent with it.
    std::exchange(cell, nullptr)->removeFromParent();
    step();

    // So close to the corner the text would run off the screen, and the tip has to move inwards to
    // satisfy the layout check.
    Util::UISimpleTip::show("在屏幕的角落里", {1130, 5});
    EXPECT_THAT(texts(), ElementsAre("在屏幕的角落里"));
    EXPECT_THAT(pilot::auditLayout(), IsEmpty());
    pilot::tapAt({10, 10});
    EXPECT_THAT(texts(), IsEmpty());
}

}  // namespace
}  // namespace gm::Common
