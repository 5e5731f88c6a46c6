/*
 * Follows one veteran through the hero list and the hero panel in a single run: he looks at
 * heroes, dismisses one, filters the list, raises his hero limit and returns to the panel from the
 * town. Heroes are reached through the panel's strip of heads, whose places count from 1 with the
 * player first. The order matters, since later checks rely on the race chosen earlier and on the
 * list still being open.
 */
#include "support/app/journey.h"

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/pack/pack_routes.h"
#include "screens/hero/hero_list_view.h"
#include "screens/hero/hero_main_panel.h"
#include "ui/lists/circle_list_view.h"

namespace gm::Hero {
namespace {

struct HeroJourney : test::Journey {
    static HeroDataProxy& heroes() { return fw::getDataProxy<HeroDataProxy>(); }
    // Looked up at every call, because the panel is closed and opened again during the test; it
    // must be open when this is called.
    static HeroMainPanel& screen() { return *HERO_MAIN_PANEL.find<HeroMainPanel>(); }
    static ListView& list() { return *HERO_LIST_VIEW.find<ListView>(); }

    /// Taps the head of that member of the strip, scrolling the row of heads until it is built.
    void tapHead(int index) {
        const auto& heads = screen().strip()->getHeroList();
        heads->jumpToItemByIndex(index);
        step(0.5);
        // The item is used at once, so the jump and the step have to come first.
        pilot::tap(*heads->getItemByIndex(index)->child("cellBg"));
        step(0.5);
    }

    /// The first member of the strip that passes the test.
    int memberWhere(const std::function<bool(const Fighter&)>& wanted) {
        const auto& strip = *screen().strip();
        // Places run from 1 to memberCount() inclusive, and one without a member is passed over.
        for (int index = 1; index <= strip.memberCount(); ++index) {
            if (strip.memberAt(index) && wanted(*strip.memberAt(index))) return index;
        }
        // Throwing ends the test here, so no caller taps a place that was not found.
        throw pf::Error("no such member in the strip");
    }
};

TEST_F(HeroJourney, TheVeteranLooksThroughDismissesAndBuysSlots) {
    signIn("demo");
    step(1);
    tap("hero");
    awaitView(HERO_LIST_VIEW.name);
    step(1);
    tap("兽族");
    const HeroPtr beast = list().heroList().at(0);
    tap(heroes().getHeroNameByTemplateId(beast->templateId));
    awaitView(HERO_MAIN_PANEL.name);
    step(1);
    EXPECT_EQ(screen().heroId(), beast->id);

    tapHead(1);
    EXPECT_TRUE(screen().strip()->getHeroInfo().isMe());
    pilot::tap(*screen().strip()->getCellList()[0].widget);  // the weapon that the forge's outfit gives
    awaitView(ITEM_INFO_VIEW.name);
    ITEM_INFO_VIEW.close();
    step(0.5);

    // A hero fit for dismissal is not the player, has position 0, holds no contracts and is held
    // by nobody.
    const int spare = memberWhere([](const Fighter& one) {
        return !one.isMe() && one.position() == 0 && one.contractList().empty() && one.contractOwner().isZero();
    });
    // The id is kept because the place may belong to another hero after the dismissal.
    const Id64 spareId = screen().strip()->memberAt(spare)->id();
    tapHead(spare);
    tap("解雇");
    step(0.5);
    tap("btn_ok");
    awaitText("解雇成功");
    EXPECT_FALSE(heroes().getHeroById(spareId));
    step(0.5);
    for (int index = 2; index <= screen().strip()->memberCount(); ++index) {
        EXPECT_NE(screen().strip()->memberAt(index)->id(), spareId);
    }

    tap("backBtn");
    awaitView(HERO_LIST_VIEW.name);
    // The race chosen before the panel opened still holds on the way back.
    EXPECT_EQ(list().race(), 2);
    tap("全部");
    // Counts afresh at each call and skips empty entries.
    const auto bound = [] {
        const HeroList& shown = list().heroList();
        return std::ranges::count_if(shown, [](const HeroPtr& hero) { return hero && hero->isUnderContract(); });
    };
    // Without a bound hero in view first, the zero after hiding would prove nothing.
    EXPECT_GT(bound(), 0);
    tap("checkBoxHide");
    EXPECT_EQ(bound(), 0);
    tap("checkBoxHide");

    // Copied before the purchase, to compare with the character's data once it changes.
    const int limit = Util::getCharacterVO().heroLimit;
    tap("addBtn");
    step(0.5);
    tap("btn_ok");
    awaitText("扩充成功");
    await("the new limit", [&] { return Util::getCharacterVO().heroLimit > limit; });

    tap("closeBtn");
    step(0.5);
    tap("head");  // of the player's plate in the town
    awaitView(HERO_MAIN_PANEL.name);
    EXPECT_TRUE(screen().strip()->getHeroInfo().isMe());
}

}  // namespace
}  // namespace gm::Hero
