/*
 * Drags heroes from the list onto the cheer slots and checks which position each request names.
 * The fixture opens the screen with four heroes owned and no cheer list received, so a test pushes
 * its own list when it needs filled slots. Drops and take-offs share one request, in which pos 0
 * takes the hero off.
 */
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p41.pb.h"
#include "support/app/town_test.h"

namespace gm::Team {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CheerScreen : test::TownTest {
    CheerScreen() {
        openAllSystems();
        addHero(11, 601001, "lv: 30");
        addHero(12, 601002, "lv: 31");
        addHero(13, 601003, "lv: 32");
        // The one hero with a contract owner, which is why dropping it is refused with a message
        // and sends nothing.
        addHero(14, 601005, "lv: 33 contract_owner {high: 0 low: 99}");
        TEAM_CHEER_VIEW.open();
        step(1);
    }
    pf::Vec2 centreOf(std::string_view what) const { return pilot::visibleBox(*pilot::findOnScreen(what)).center(); }
    /// Sideways out of the row first, then to the target, then up.
    void dragRow(std::string_view name, pf::Vec2 to) {
        const pf::Vec2 from = centreOf(name);
        pilot::pressAt(from);
        const pf::Vec2 aside = from - pf::Vec2{80, 0};
        // Moves 1 to 5 go 80 to the left, 16 at a time; moves 6 to 20 cover the rest in
        // fifteenths, so the last one lands exactly on the target. The step after each move gives
        // it a frame of its own.
        for (int move = 1; move <= 20; ++move) {
            const pf::Vec2 at =
                move <= 5 ? from + (aside - from) * (move / 5.0) : aside + (to - aside) * ((move - 5) / 15.0);
            pilot::moveTo(at);
            step();
        }
        pilot::releaseAt(to);
        step(0.3);
    }
};

TEST_F(CheerScreen, ADroppedHeroFillsTheSlotsFromTheFirstOrTakesTheHeroItMeets) {
    EXPECT_EQ(sent<p41::cs_41021>().size(), 1U);
    dragRow("艾薇", centreOf("item1_3"));
    EXPECT_THAT(sentTexts<p41::cs_41022>(), ElementsAre("id { high: 0 low: 13 } pos: 1")) << "before any list";

    push<p41::sc_41021>("cheerlist {id {low: 11} pos: 1} cheerlist {id {low: 12} pos: 2}");
    step(1);
    EXPECT_TRUE(showsText("1"));
    // Slots 1 and 2 are taken: a drop on the empty slot 4 falls back to 3, the first free one,
    // while a drop on slot 2 keeps 2 and replaces its hero.
    dragRow("艾薇", centreOf("item1_4"));
    dragRow("艾薇", centreOf("item1_2"));
    EXPECT_EQ(sentTexts<p41::cs_41022>()[1], "id { high: 0 low: 13 } pos: 3");
    EXPECT_EQ(sentTexts<p41::cs_41022>()[2], "id { high: 0 low: 13 } pos: 2");

    dragRow("小李", centreOf("item1_3"));
    EXPECT_TRUE(showsText("该英雄已被签约，无法上阵"));
    EXPECT_EQ(sentTexts<p41::cs_41022>().size(), 3U);
}

TEST_F(CheerScreen, ATappedSlotOffersItsTakeOffAndACheeringRowCannotBeDragged) {
    push<p41::sc_41021>("cheerlist {id {low: 11} pos: 1} cheerlist {id {low: 12} pos: 2}");
    step(1);
    dragRow("ruz", centreOf("item1_3"));
    EXPECT_THAT(sent<p41::cs_41022>(), IsEmpty()) << "ruz cheers already";
    pilot::tapAt(centreOf("item1_2"));
    step(0.2);
    tap("卸下");
    step(0.2);
    EXPECT_THAT(sentTexts<p41::cs_41022>(), ElementsAre("id { high: 0 low: 12 } pos: 0"));
}

// The moves of one frame count as one step: out and quickly back is a drag, not a tap that offers the take-off.
TEST_F(CheerScreen, AQuickDragBackWithinAFrameIsNoTap) {
    push<p41::sc_41021>("cheerlist {id {low: 11} pos: 1} cheerlist {id {low: 12} pos: 2}");
    step(1);
    const pf::Vec2 home = centreOf("item1_2");
    pilot::pressAt(home);
    step();
    // No step runs between these moves, so one frame receives them all. The last is back at offset
    // 0, so comparing only where the frame began and ended would miss the 40 travelled.
    for (const double x : {40, 30, 20, 10, 0}) pilot::moveTo(home + pf::Vec2{x, 0});
    step();
    pilot::releaseAt(home);
    step(0.2);
    EXPECT_EQ(pilot::findOnScreen("卸下"), nullptr);
}

}  // namespace
}  // namespace gm::Team
