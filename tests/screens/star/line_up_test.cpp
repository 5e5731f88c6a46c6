#include <fmt/format.h>

#include "model/hero/hero_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "model/star/star_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/engine.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "protocol/p34.pb.h"
#include "screens/star/star_main_view.h"
#include "screens/star/star_tab_view.h"
#include "screens/totem/totem_item.h"
#include "support/app/town_test.h"
#include "ui/models/armature_ui.h"

namespace gm {
namespace {

using namespace testing;

struct LineUp : test::TownTest {
    LineUp() {
        player().level = 12;
        openAllSystems();
        push<p17::sc_17000>(hero(1, 601001) + hero(2, 601002) + hero(3, 601004) + hero(4, 602001));
        push<p19::sc_19000>(
            "info { id { low: 0 } place: 6 } info { id { low: 1 } place: 2 } info { id { low: 2 } place: 5 } "
            "info { id { low: 3 } place: 9 }");
    }

    static std::string hero(unsigned lowId, int templateId) {
        return fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: {} estimate: 1000 is_in_team: true lv: 10 "
            "star: 1 quality: 2 }}",
            lowId, templateId);
    }

    Star::StarTabViewI& open() {
        STAR_MAIN_VIEW.open();
        step(1.5);
        return *STAR_MAIN_VIEW.find<Star::StarMainView>()->formationTab();
    }

    static pf::Vec2 centreOf(const pf::NodePtr& node) { return node->toWorld(node->size().center()); }
    static pf::Vec2 centreOf(std::string_view name) { return centreOf(pilot::findOnScreen(name)); }

    void drag(pf::Vec2 from, pf::Vec2 to) {
        pilot::drag(from, to, [this] { step(); });
        step(0.1);
    }
};

TEST_F(LineUp, TheCountsFollowTheLevelAndTheFightersPlaced) {
    struct Case {
        int level;
        const char* count;
        const char* next;  ///< none past the last row
    };
    for (const auto& [level, count, next] :
         {Case{12, "上阵人数：4/4", "主角23级可上阵5人"}, Case{3, "上阵人数：4/3", "主角12级可上阵4人"},
          Case{23, "上阵人数：4/5", nullptr}}) {
        player().level = level;
        open();
        EXPECT_TRUE(showsText(count)) << level;
        if (next) EXPECT_TRUE(showsText(next)) << level;
        if (!next) EXPECT_FALSE(showsText("级可上阵")) << level;
        STAR_MAIN_VIEW.find<Star::StarMainView>()->closeView();
        step(0.2);
    }
}

TEST_F(LineUp, AHeroDroppedFromTheListAsksForItsServerPlace) {
    auto& tab = open();
    drag(centreOf("hero_602001/View/drag"), centreOf(tab.getPosList(6)));
    EXPECT_THAT(sentTexts<p19::cs_19001>(), ElementsAre("id { high: 0 low: 4 } place: 7 style: 0"));
}

// A mouse tells a drag in moves of a few points, or of many when it is quick. A row decides at 50 points either way:
// a drag that drifts 20 points along the list while it goes 80 across is a drag, one that goes 60 along the list
// first scrolls, and a move that passes both distances at once went first past the one it goes further along.
TEST_F(LineUp, ARowDecidesBetweenDragAndScrollAtFiftyPointsEitherWay) {
    auto& tab = open();
    const pf::Vec2 from = centreOf("hero_602001/View/drag");
    const auto stroke = [&](std::initializer_list<pf::Vec2> legs) {
        pilot::pressAt(from);
        pf::Vec2 at = from;
        for (const pf::Vec2 leg : legs) {
            for (int move = 1; move <= 20; ++move) {
                pilot::moveTo(at + leg * (move / 20.0));
                if (move % 2 == 0) step();
            }
            at = at + leg;
        }
        pilot::releaseAt(at);
        step(0.2);
    };
    const pf::Vec2 aslant{80, 20};
    stroke({aslant, centreOf(tab.getPosList(6)) - from - aslant});
    EXPECT_THAT(sentTexts<p19::cs_19001>(), ElementsAre("id { high: 0 low: 4 } place: 7 style: 0"));

    clearSent();
    stroke({{0, 60}, {300, 0}});
    EXPECT_THAT(sentTexts<p19::cs_19001>(), IsEmpty());

    // A quick drag told in long moves, the first of them past both distances.
    clearSent();
    const pf::Vec2 place = centreOf(tab.getPosList(6));
    pilot::pressAt(from);
    for (const pf::Vec2 at : {from + pf::Vec2{150, 60}, place}) {
        pilot::moveTo(at);
        step();
    }
    pilot::releaseAt(place);
    step(0.2);
    EXPECT_THAT(sentTexts<p19::cs_19001>(), ElementsAre("id { high: 0 low: 4 } place: 7 style: 0"));
}

TEST_F(LineUp, TheProtagonistStaysOnAndARefusedMoveGoesBack) {
    auto& tab = open();
    ASSERT_TRUE(tab.fighterOn(5));
    const pf::Vec2 model = centreOf(tab.getPosList(5)->child("SizeModel"));
    drag(model, {1120, 20});
    EXPECT_TRUE(showsText("主角不能下阵"));
    EXPECT_TRUE(sentTexts<p19::cs_19001>().empty());

    drag(centreOf(tab.getPosList(2)->child("SizeModel")), centreOf(tab.getPosList(6)));
    EXPECT_THAT(sentTexts<p19::cs_19001>(), ElementsAre("id { high: 0 low: 1 } place: 7 style: 0"));
    push<p19::sc_19001>("result: 4");
    step(0.2);
    EXPECT_TRUE(showsText("上阵人数已达上限"));
}

/// The game goes to the background in the middle of a drag, which cancels the touch.
TEST_F(LineUp, ACancelledDragAsksForNothingAndPutsTheModelBack) {
    auto& tab = open();
    const pf::Vec2 from = centreOf("hero_602001/View/drag");
    pilot::pressAt(from);
    step();
    for (const double x : {40.0, 120.0, 300.0}) {
        pilot::moveTo(from + pf::Vec2{x, 0});
        step();
    }
    pf::Engine::current().enterBackground();
    pf::Engine::current().enterForeground();
    step(0.2);

    const pf::Vec2 model = centreOf(tab.getPosList(2)->child("SizeModel"));
    const pf::Vec2 before = pilot::findOnScreen("model_2")->position();
    pilot::pressAt(model);
    step();
    pilot::moveTo(model + pf::Vec2{-200, -100});
    step();
    pf::Engine::current().enterBackground();
    pf::Engine::current().enterForeground();
    step(0.2);
    EXPECT_EQ(pilot::findOnScreen("model_2")->position(), before);
    EXPECT_TRUE(sentTexts<p19::cs_19001>().empty());
}

// A full board: the figure of a back place stands clear of the one in front of it, and of every other.
TEST_F(LineUp, NoFigureOfAFullBoardCoversAnother) {
    push<p17::sc_17000>(hero(1, 601001) + hero(2, 601002) + hero(3, 601004) + hero(4, 602001) + hero(5, 601001) +
                        hero(6, 601002));
    push<p19::sc_19000>(
        "info { id { low: 0 } place: 6 } info { id { low: 1 } place: 2 } info { id { low: 2 } place: 5 } "
        "info { id { low: 3 } place: 9 } info { id { low: 4 } place: 4 } info { id { low: 5 } place: 7 } "
        "info { id { low: 6 } place: 8 }");
    open();
    std::vector<std::pair<int, pf::Rect>> figures;
    for (const int place : {2, 4, 5, 6, 7, 8, 9}) {
        const auto model =
            std::dynamic_pointer_cast<Common::ArmatureUI>(pilot::findOnScreen(fmt::format("model_{}", place)));
        if (!model || !model->getArmature()) continue;
        const pf::Skeleton& figure = *model->getArmature();
        figures.emplace_back(place, figure.worldTransform().apply(figure.poseBox()));
    }
    ASSERT_GE(figures.size(), 5u);
    const pf::Rect board = pilot::findOnScreen("ImgBg")->worldBox();
    for (const auto& [one, box] : figures) {
        for (const auto& [other, otherBox] : figures) {
            if (one < other) EXPECT_FALSE(box.intersects(otherBox)) << one << " and " << other;
        }
        // A tall head of the back row stays on the board, a grid step under its edge and the count above it.
        EXPECT_LE(box.top(), board.top() - 8) << one;
        EXPECT_GE(pilot::findOnScreen(fmt::format("ImgPos{}", one))->worldBox().y, board.y) << one;
    }
}

TEST_F(LineUp, AFighterOnAPlaceThatTheBoardLacksStandsNowhere) {
    push<p19::sc_19000>("info { id { low: 0 } place: 6 } info { id { low: 1 } place: 4 }");
    auto& tab = open();
    for (const int place : {2, 4, 5, 6, 7, 8, 9}) {
        if (const auto fighter = tab.fighterOn(place)) EXPECT_TRUE(fighter->isZero()) << place;
    }
}

TEST_F(LineUp, TheCloseButtonClosesTheOtherScreensTooButAGuideClosesOnlyTheLineUp) {
    const auto closeFrom = [this](bool byGuide) {
        PACK_VIEW.open();
        open();
        const pf::WidgetPtr close = STAR_MAIN_VIEW.find<Star::StarMainView>()->getGuideTargetByChildIndex({{1}}).at(0);
        byGuide ? close->activate() : tap("View/BtnClose");
        step(0.2);
        return std::pair(STAR_MAIN_VIEW.find() != nullptr, PACK_VIEW.find() != nullptr);
    };
    EXPECT_EQ(closeFrom(true), std::pair(false, true));
    EXPECT_EQ(closeFrom(false), std::pair(false, false));
}

TEST_F(LineUp, AskedForATabItLacksItShowsTheFormation) {
    const auto shownTab = [this](StarMainArgs args) {
        STAR_MAIN_VIEW.open(args);
        step(0.2);
        return STAR_MAIN_VIEW.find<Star::StarMainView>()->tabIndex();
    };
    for (const int tab : {3, 0, -1}) EXPECT_EQ(shownTab({.tabIndex = tab}), 1) << tab;
    EXPECT_EQ(shownTab({.tabIndex = 2}), 2);
    // A race's line-up has no totems.
    EXPECT_EQ(shownTab({.tabIndex = 2, .style = 4}), 1);
}

TEST_F(LineUp, AnActiveTotemLightsItsRaceAndAWaitingOneEndsTheDragGuide) {
    auto& tab = open();
    EXPECT_THAT(sentIds(), Contains(34000));
    push<p34::sc_34000>(R"(totem_list { pos: 1 state: 2 totem_id: 1 material_list { pos: 1 material_id: 500001 }
                           material_list { pos: 2 material_id: 500021 } material_list { pos: 3 material_id: 500031 } }
                           totem_list { pos: 2 state: 1 totem_id: 11 })");
    step(0.5);
    ASSERT_TRUE(tab.totemItem(1));
    pilot::tap(*tab.totemItem(1)->root());
    step(0.2);
    EXPECT_TRUE(showsText("兽族英雄攻击"));
    // The protagonist always, and the beast heroes: type 1 is of race 2.
    for (const int place : tab.highlightedPlaces()) {
        const auto fighter = tab.fighterOn(place);
        ASSERT_TRUE(fighter);
        EXPECT_TRUE(fighter->isZero() || fw::getDataProxy<Hero::HeroDataProxy>().getHeroById(*fighter)) << place;
    }
    EXPECT_THAT(tab.highlightedPlaces(), Contains(5));
}

// A race's board shows the slots that the default line-up fetched, but it has no totem tab to open for them.
TEST_F(LineUp, AWaitingTotemOnARacesBoardStaysOnTheFormation) {
    push<p34::sc_34000>("totem_list { pos: 2 state: 1 totem_id: 11 }");
    STAR_MAIN_VIEW.open({.style = 4});
    step(1.5);
    auto& view = *STAR_MAIN_VIEW.find<Star::StarMainView>();
    ASSERT_TRUE(view.formationTab()->totemItem(2));
    pilot::tap(*view.formationTab()->totemItem(2)->root());
    step(0.2);
    EXPECT_EQ(view.tabIndex(), 1);
    EXPECT_THAT(sentIds(), Not(Contains(34000)));
}

// Without buttons on the board, a slot's name and level stand beside its picture, clear of the element effects that
// circle it.
TEST_F(LineUp, ABoardSlotShowsItsNameAndLevelBesideThePicture) {
    auto& tab = open();
    push<p34::sc_34000>(R"(totem_list { pos: 1 state: 2 totem_id: 1 material_list { pos: 1 material_id: 500001 }
                           material_list { pos: 2 material_id: 500061 } material_list { pos: 3 material_id: 500066 } })");
    step(0.5);
    const Totem::TotemItem* item = tab.totemItem(1);
    ASSERT_TRUE(item);
    // The picture's mark holds the picture and the effects of the two common elements, whose glow spreads about a
    // quarter of the picture's width around their points.
    const auto mark = item->root()->child("picture");
    std::optional<pf::Rect> picture;
    std::vector<pf::Vec2> effectPoints;
    for (const auto& child : mark->children()) {
        if (dynamic_cast<const pf::Image*>(child.get())) {
            picture = child->worldBox();
        } else {
            effectPoints.push_back(child->worldBox().origin());
        }
    }
    ASSERT_TRUE(picture);
    ASSERT_EQ(effectPoints.size(), 2u);
    const double spread = picture->width / 4;
    std::vector<pf::Rect> effects;
    for (const pf::Vec2 point : effectPoints) {
        effects.push_back({point.x - spread, point.y - spread, 2 * spread, 2 * spread});
    }
    for (const auto& label : {item->labelName(), item->labelLv()}) {
        SCOPED_TRACE(label->text());
        const pf::Rect box = label->worldBox();
        EXPECT_GT(box.x, picture->center().x);
        for (const pf::Rect& effect : effects) EXPECT_TRUE(box.intersection(effect).isEmpty());
        EXPECT_TRUE(box.intersection(item->root()->worldBox()) == box) << "inside the slot";
    }
    EXPECT_GT(item->labelName()->worldBox().y, item->labelLv()->worldBox().y) << "the name above the level";
}

}  // namespace
}  // namespace gm
