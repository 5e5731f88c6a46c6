/*
 * Exercises the strip of the hero screen: the heads, the equipment cells, the name and the model
 * stage. Most tests push a roster, open the main panel and tap, then check that strip and panel
 * agree on the shown hero; fashion previews and evolution answers arrive as state events instead.
 * Head 1 is the player and heroes follow from head 2 in sorted order, so a test has to know the
 * sort to tap the right one. Many changes show after a delay, and the steps between checks are
 * part of what is tested.
 */
#include "screens/hero/hero_info_view.h"
#include "model/core/global_events.h"
#include "model/core/unlocks.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/mall/mall_routes.h"
#include "model/marry/marry_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "pilot/driver/hand.h"
#include "platform/skeleton/skeleton.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_main_panel.h"
#include "screens/hero/hero_model_stage.h"
#include "screens/hero/hero_screens.h"
#include "screens/mall/universal_shop_panel.h"
#include "tables/t_partner_template_table.h"
#include "ui/lists/circle_list_view.h"
#include "ui/models/armature_ui.h"

namespace gm::Hero {
namespace {

using namespace testing;
using Common::HeroEventType;

constexpr int BURN_STORE = 4021;
constexpr int SWORD = 101002;

struct HeroStrip : test::HeroScreens {
    HeroMainPanel& open(HeroMainArgs arguments = {}) {
        HERO_MAIN_PANEL.open(std::move(arguments));
        step(1);
        // Drops the toasts of the opening, so that a test reading them later gets those of its own
        // taps.
        shown.takeToasts();
        return *HERO_MAIN_PANEL.find<HeroMainPanel>();
    }

    // Looked up anew on each call, so it follows the panel that is open now.
    Common::HeroInfoView& strip() { return *HERO_MAIN_PANEL.find<HeroMainPanel>()->strip(); }

    void tapHead(int index) {
        pilot::tap(*strip().getHeroList()->getItemByIndex(index)->child("cellBg"));
        step(0.5);
    }

    // Cells are numbered from 1 here but stored from 0, so position 1 reads entry 0.
    void tapCell(int position) {
        pilot::tap(*strip().getCellList().at(position - 1).widget);
        step(0.5);
    }
};

TEST_F(HeroStrip, SwitchesByHeadsAndTellsTheHostInOrder) {
    // Hero 1 has the greater power but hero 2 the higher level, which makes the heads player, hero
    // 2, hero 1.
    pushHeroes(hero(1, 300) + hero(2, 100, {}, RUZ, 45));
    HeroMainPanel& screen = open();
    tapHead(2);  // the higher level sorts first
    EXPECT_EQ(strip().getHeroInfo().id(), (Id64{0, 2}));
    EXPECT_EQ(screen.heroId(), (Id64{0, 2}));
    EXPECT_EQ(screen.rosterIndex(), heroes.getHeroIndexById({0, 2}));
    EXPECT_TRUE(showsText("Lv.45/45"));  // above the cap of its grade, the level stands after the slash too

    std::vector<HeroEventType> heard;
    // Registered after the first switch, so the list starts empty and holds just what the next two
    // taps cause.
    strip().addEventCallback(
        [&](HeroEventType kind, const Fighter&, const Pack::ItemPtr&, std::optional<int>) { heard.push_back(kind); });
    tapHead(2);
    EXPECT_THAT(heard, IsEmpty());  // the head of the one shown
    tapHead(3);
    // The order matters to a host: by the time it hears of the click, it has been told of the new
    // hero and the new equipment.
    EXPECT_THAT(heard, ElementsAre(HeroEventType::updateHero, HeroEventType::updateEquip, HeroEventType::onClickHero));
    EXPECT_EQ(strip().getHeroInfo().id(), (Id64{0, 1}));
}

TEST_F(HeroStrip, NewDataDrawsTheHeadsWithoutTheOldMarker) {
    pushHeroes(hero(1, 300));
    open({.heroId = Id64{0, 1}});
    // Collects the position of each head with a visible marker instead of stopping at the first,
    // so a stale marker beside the right one would show up. A head may have no marker node at all,
    // hence the null check.
    const auto marked = [&] {
        std::vector<int> indices;
        for (int index = 1; index <= strip().memberCount(); ++index) {
            const auto marker = strip().getHeroList()->getItemByIndex(index)->childByName("marker");
            if (marker && marker->isVisible()) indices.push_back(index);
        }
        return indices;
    };
    EXPECT_THAT(marked(), ElementsAre(2));

    // Without an id the strip falls back to its first member, the player.
    strip().setHeroData(heroes.getFighterListByRace(0, true));
    step(1);
    EXPECT_TRUE(strip().getHeroInfo().isMe());
    EXPECT_THAT(marked(), IsEmpty());  // no id, no marked head

    strip().setHeroData(heroes.getFighterListByRace(0, true), Id64{0, 1});
    // The marker is not there straight after the call but comes with a later step. Checking on
    // both sides of the step proves that it was drawn anew and not left over.
    EXPECT_THAT(marked(), IsEmpty());
    step(1);
    EXPECT_THAT(marked(), ElementsAre(2));
}

TEST_F(HeroStrip, ShowsWhoHoldsWhomAndWhoMayGo) {
    // Hero ids of the server never collide with the player's id as an owner, 0_1.
    pushHeroes(hero(11, 300, "contract { high: 0 low: 12 }") + hero(12, 100, "contract_owner { high: 0 low: 11 }"));
    open({.heroId = Id64{0, 11}});
    EXPECT_TRUE(showsText("契约主"));
    EXPECT_FALSE(showsText("解雇"));
    tapHead(3);
    EXPECT_TRUE(showsText("被ruz签约"));
    EXPECT_FALSE(showsText("解雇"));
}

TEST_F(HeroStrip, AWornPieceOpensItsDetailsAndAnEmptyCellTheBurnStore) {
    pushItems({{1, SWORD, 1, "bag_type: 10"}});
    open();
    tapCell(1);
    ASSERT_TRUE(ITEM_INFO_VIEW.isOpen());
    EXPECT_TRUE(showsText("卸下"));
    ITEM_INFO_VIEW.close();

    tapCell(2);
    // While the system is locked, the empty cell answers with the unlock tip alone. The same tap
    // is repeated after the unlock to show that nothing else decides it.
    EXPECT_THAT(shown.takeToasts(), ElementsAre(Util::getSystemOpenTip(BURN_STORE).value()));
    openSystems({BURN_STORE});
    tapCell(2);
    const auto shop = fw::findView<Mall::UniversalShopPanel>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->shopType(), STORETYPE::BURN);
}

TEST_F(HeroStrip, FollowsTheRosterWhenTheShownHeroLeaves) {
    pushHeroes(hero(1, 300) + hero(2, 100));
    HeroMainPanel& screen = open({.heroId = Id64{0, 2}});
    // An entry with is_in_team false takes the hero off the roster. The strip is left with two
    // members, the player and hero 1.
    pushHeroes("info { id { high: 0 low: 2 } is_in_team: false }");
    step(1);
    EXPECT_NE(screen.heroId(), (Id64{0, 2}));
    EXPECT_EQ(strip().getHeroInfo().id(), screen.heroId());
    EXPECT_EQ(strip().memberCount(), 2);
}

TEST_F(HeroStrip, StandsTheSpouseBesideTheMarriedPlayerOnTheAttributeTabOnly) {
    pushHeroes(hero(1, 300));
    auto& marriage = fw::getDataProxy<Marry::MarryDataProxy>().marryVo;
    // The marriage is written into the proxy before the panel opens, so the strip finds it while
    // it is being built.
    marriage.marryState = Marry::MarryState::MARRIED;
    marriage.coupleName = "月影";
    HeroMainPanel& screen = open();
    const Common::HeroModelStage& stage = strip().modelStage();
    EXPECT_TRUE(stage.spouseModel());
    EXPECT_TRUE(showsText("月影"));
    EXPECT_THAT(sentIds(), Contains(38000));

    // Head 2 is a hero, and the spouse stands beside the player alone; going back to head 1 must
    // bring her back without a second request.
    tapHead(2);
    EXPECT_FALSE(stage.spouseModel());
    EXPECT_FALSE(showsText("月影"));
    tapHead(1);
    EXPECT_TRUE(stage.spouseModel());
    EXPECT_EQ(std::ranges::count(sentIds(), 38000), 1);  // asked once a strip

    // Hiding the couple view removes the spouse and must leave the player's own model standing.
    screen.strip()->setHeroCoupleArmatureView(false);
    EXPECT_FALSE(stage.spouseModel());
    EXPECT_TRUE(stage.ownModel());
}

// The tallest figures, drawn at their own size, reached into the name above them; the others keep their size.
TEST_F(HeroStrip, EveryFigureStandsBelowTheHerosName) {
    constexpr int VOID_WALKER = 603018;
    constexpr int DARK_LORD = 605002;
    pushHeroes(hero(1, 300, {}, VOID_WALKER) + hero(2, 200, {}, DARK_LORD) + hero(3, 100));
    open();
    const Common::HeroModelStage& stage = strip().modelStage();
    for (const unsigned id : {1u, 2u, 3u}) {
        strip().setHeroById({0, id});
        step(0.5);
        const pf::Skeleton& figure = *stage.ownModel()->getArmature();
        // The pose box is in the figure's own space, so it is carried into world space, where the
        // name's box is measured. The y axis grows upward, so the figure's top may reach at most
        // the lower edge of the name.
        const pf::Rect drawn = figure.worldTransform().apply(figure.poseBox());
        const pf::Rect name = strip().child("ImgUp/LabHeroName")->worldBox();
        EXPECT_LE(drawn.top(), name.y) << strip().getHeroInfo().hero()->abilitytpl->name;
        // Hero 3 has an ordinary figure, and a scale of 1 shows that fitting the tall ones does
        // not shrink the rest.
        if (id == 3) EXPECT_EQ(stage.ownModel()->plugArmature().scale(), 1);
    }
}

// The forge shows the cells again as it opens its wearing tab: for a player who wears nothing no cell is selected,
// and the highlight stood at its layout's place, around the figure's legs.
TEST_F(HeroStrip, TheHighlightShowsOnlyOnASelectedCell) {
    // The strip is added on its own, without the main panel around it, so no cell has been
    // selected.
    const auto panel = fw::addView<Common::HeroInfoView>(std::vector{Fighter()}, std::nullopt, true);
    step(0.5);
    const auto frame = panel->child("ImgUp/ImgSelected");
    // Hiding and then showing the cells is the sequence that could bring the frame back, so it
    // must stay hidden after both steps.
    for (const bool cells : {false, true}) {
        panel->setEquipVisible(cells);
        EXPECT_FALSE(frame->isVisible()) << "cells shown: " << cells;
    }
    panel->setSelectEquipCell(2);
    EXPECT_TRUE(frame->isVisible());
    // With cell 2 selected the frame follows the cells: it goes with them and returns with them.
    for (const bool cells : {false, true}) {
        panel->setEquipVisible(cells);
        EXPECT_EQ(frame->isVisible(), cells);
    }
    panel->setSelectEquipCell(std::nullopt);
    panel->setEquipVisible(true);
    EXPECT_FALSE(frame->isVisible()) << "with the selection cleared";
}

TEST_F(HeroStrip, PreviewsAFashionSuitAndGoesBackToTheWornModel) {
    open();
    const Common::HeroModelStage& stage = strip().modelStage();
    const std::string worn = stage.ownModelName();
    const int suit = std::stoi(heroes.getHeroInfoByTemplateId(RUZ)->model);  // any model of the pack
    // A suit of 0 is no suit, and the worn model stays.
    sendStateEvent(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW, {11, 0});
    EXPECT_EQ(stage.ownModelName(), worn);
    sendStateEvent(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW, {11, suit});
    EXPECT_EQ(stage.ownModelName(), std::to_string(suit));
    sendStateEvent(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW, {12, 50004});
    EXPECT_EQ(stage.ownModelName(), std::to_string(suit));  // a ring changes only the glow behind
    // The recover event carries the part alone, so the strip itself must know which model to go
    // back to.
    sendStateEvent(GLOBAL_EVENT.CHARACTER_FASHION_PREVIEW_RECOVER, 11);
    EXPECT_EQ(stage.ownModelName(), worn);
}

TEST_F(HeroStrip, FlashesOnceAfterEvolutionsThatComeWithinTheDelay) {
    open();
    // Nothing else comes or goes in the model area while the strip idles.
    const auto effects = [this] { return strip().child("ImgUp")->children().size(); };
    const auto before = effects();
    p17::sc_17011 answer;
    // A result other than 0 is a failed evolution and must not flash, even after a full second.
    answer.set_result(1);
    sendStateEvent(HEROS_EVENT.HEROS_EVOLUTION_RESPOND, answer);
    step(1);
    EXPECT_EQ(effects(), before);

    answer.set_result(0);
    sendStateEvent(HEROS_EVENT.HEROS_EVOLUTION_RESPOND, answer);
    step(0.4);
    sendStateEvent(HEROS_EVENT.HEROS_EVOLUTION_RESPOND, answer);
    EXPECT_EQ(effects(), before);
    // Times from the first good answer: the second comes at 0.4 s, and this step ends at 0.75 s,
    // just past the first one's delay of 0.7 s. Had the second answer restarted the wait, the
    // flash would not be there before 1.1 s.
    step(0.35);
    EXPECT_EQ(effects(), before + 1);
    step(0.4);  // past the second answer's 0.7 s
    // At 1.15 s the second delay has run out too. The bound is an upper one, because the single
    // flash may have ended by now.
    EXPECT_LE(effects(), before + 1);
}

}  // namespace
}  // namespace gm::Hero
