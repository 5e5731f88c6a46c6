#include "screens/guide/dialog_place.h"
#include "framework/game/state.h"
#include "platform/actions/actions.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "platform/widgets/panel.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using GuideDialogPlace::Place;

constexpr pf::Size BOX{560, 172};
constexpr Place PREFERRED{{568, 320}, 1};

/// A screen full of small captions but where the box would stand, so that it hides some wherever else it stands.
struct DialogPlaces : test::PlayerTest {
    DialogPlaces() {
        fw::currentState().addToLayer(fw::Layer::Game, page);
        const pf::Rect preferred = GuideDialogPlace::areaOf(BOX, PREFERRED);
        for (double x = 60; x < pf::DESIGN_SIZE.width; x += 140) {
            for (double y = 40; y < pf::DESIGN_SIZE.height; y += 90) {
                const auto caption = page->add<pf::Label>("说明", 20);
                caption->setPosition(x, y);
                if (caption->worldBox().intersects(preferred)) caption->removeFromParent();
            }
        }
        banner->setPosition(PREFERRED.at);
    }

    bool hidesTheBanner(const GuideDialogPlace::Keep& keep = {}) const {
        return GuideDialogPlace::areaOf(BOX, GuideDialogPlace::choose(BOX, PREFERRED, keep))
            .intersects(banner->worldBox());
    }

    pf::NodePtr page = pf::make<pf::Node>();
    std::shared_ptr<pf::Label> banner = page->add<pf::Label>("自动战斗中···", 36);
};

// Where every other place hides captions, the box would rather hide those than a banner of large text, or than a
// figure that the lesson is about; a caption like the others it hides.
TEST_F(DialogPlaces, ABannerAndTheLessonsFiguresWeighMoreThanCaptions) {
    EXPECT_FALSE(hidesTheBanner());
    banner->setFontSize(20);
    EXPECT_TRUE(hidesTheBanner()) << "a caption of the others' size hides least";
    EXPECT_FALSE(hidesTheBanner({.lessonFigures = {banner.get()}}));
}

// A page that fills the screen hides all that lies under it, such as the town under the chapter map: the box may stand
// over what is out of sight.
TEST_F(DialogPlaces, WhatAPageThatFillsTheScreenCoversWeighsNothing) {
    const std::vector<pf::Rect> overCaptions{GuideDialogPlace::areaOf(BOX, {{568, 120}, 1})};
    ASSERT_GT(GuideDialogPlace::leastHidden(overCaptions, {})->hidden, 0);
    const auto page = pf::make<pf::Node>();
    const auto backdrop = page->add<pf::Image>("ui/loading_bg_2.jpg");
    backdrop->setAnchor(pf::anchor::BottomLeft);
    backdrop->setSize(pf::DESIGN_SIZE);
    fw::currentState().addToLayer(fw::Layer::Popup, page);
    EXPECT_EQ(GuideDialogPlace::leastHidden(overCaptions, {})->hidden, 0);
    page->add<pf::Label>("说明", 20)->setPosition(568, 120);
    EXPECT_GT(GuideDialogPlace::leastHidden(overCaptions, {})->hidden, 0) << "what the page itself shows";
}

// Where neither size of the whole box finds room, as beside the summon screen's cards, the box cut down to its words
// stands in a strip that is free; where the whole box finds room, it is never cut.
TEST_F(DialogPlaces, ABoxCutToItsWordsFitsWhereTheWholeBoxHidesSomething) {
    constexpr double NARROW = 300;
    const pf::Rect strip{{0, 0}, pf::Size{NARROW + 20, pf::DESIGN_SIZE.height}};
    for (const auto& caption : std::vector(page->children())) {
        if (caption != banner && strip.contains(caption->worldBox().center())) caption->removeFromParent();
    }
    const GuideDialogPlace::Keep keep{.clear = {GuideDialogPlace::areaOf(BOX, PREFERRED)}};
    const Place whole = GuideDialogPlace::choose(BOX, PREFERRED, keep);
    EXPECT_GT(GuideDialogPlace::hiddenUnder(GuideDialogPlace::areaOf(BOX, whole), keep), 0);
    EXPECT_FALSE(whole.width);
    const Place cut = GuideDialogPlace::choose(BOX, PREFERRED, keep, NARROW);
    ASSERT_EQ(cut.width, NARROW);
    const pf::Rect area = GuideDialogPlace::areaOf(BOX, cut);
    EXPECT_EQ(GuideDialogPlace::hiddenUnder(area, keep), 0);
    EXPECT_LE(area.right(), strip.right());
    EXPECT_FALSE(GuideDialogPlace::choose(BOX, PREFERRED, {}, NARROW).width) << "the preferred place hides nothing";
}

// Narrower still, the cut box stands smaller in the strip, its words as small as a screen's smallest captions.
TEST_F(DialogPlaces, WhereNoLargerBoxFitsTheCutBoxStandsSmaller) {
    constexpr double NARROW = 260;
    const pf::Rect strip{{0, 0}, pf::Size{180, pf::DESIGN_SIZE.height}};  // the first column of captions goes
    for (const auto& caption : std::vector(page->children())) {
        if (caption != banner && strip.contains(caption->worldBox().center())) caption->removeFromParent();
    }
    const GuideDialogPlace::Keep keep{.clear = {GuideDialogPlace::areaOf(BOX, PREFERRED)}};
    const Place cut = GuideDialogPlace::choose(BOX, PREFERRED, keep, NARROW);
    EXPECT_EQ(cut.width, NARROW);
    EXPECT_LT(cut.scale, 0.75);
    EXPECT_GE(cut.scale, 0.6);
    EXPECT_EQ(GuideDialogPlace::hiddenUnder(GuideDialogPlace::areaOf(BOX, cut), keep), 0);
}

/// Two places for the box, side by side on an empty page: what each of them hides is set by the test.
struct WhatTheBoxWeighs : test::PlayerTest {
    WhatTheBoxWeighs() { fw::currentState().addToLayer(fw::Layer::Game, page); }

    /// Three captions under the second place.
    void putCaptionsRight() {
        for (const double y : {60, 120, 180}) page->add<pf::Label>("说明", 20)->setPosition(RIGHT.center().x, y);
    }

    /// The place that hides least: 0 the left one, 1 the right one.
    std::size_t chosen() const { return GuideDialogPlace::leastHidden({LEFT, RIGHT}, {})->index; }

    static constexpr pf::Rect LEFT{{20, 20}, pf::Size{400, 220}};
    static constexpr pf::Rect RIGHT{{700, 20}, pf::Size{400, 220}};
    pf::NodePtr page = pf::make<pf::Node>();
};

// The box would rather hide three of a screen's captions than a button beside the lesson, a price, a count or a gauge's
// end; a button that is fading in is about to be seen.
TEST_F(WhatTheBoxWeighs, AButtonAPriceAndACountWeighMoreThanCaptions) {
    putCaptionsRight();
    ASSERT_EQ(chosen(), 0u) << "an empty place";
    const auto button = page->add<pf::Button>("ui/loading_bg_2.jpg");
    button->setSize({48, 48});
    button->setOnTap([] {});
    button->setPosition(LEFT.center());
    EXPECT_EQ(chosen(), 1u) << "over the button";
    button->setOpacity(0);
    EXPECT_EQ(chosen(), 0u) << "a button out of sight";
    button->runAction(pf::fadeIn(0.2));
    EXPECT_EQ(chosen(), 1u) << "over the button as it fades in";
    button->removeFromParent();

    for (const char* figure : {"250", "今日免费：1", "10/40"}) {
        const auto price = page->add<pf::Label>(figure, 20);
        price->setPosition(LEFT.center());
        EXPECT_EQ(chosen(), 1u) << "over " << figure;
        price->removeFromParent();
    }
    const auto gauge = page->add<pf::LoadingBar>("ui/loading_bg_2.jpg");
    gauge->setSize({300, 20});
    gauge->setPosition(LEFT.right(), LEFT.center().y);  // its left end under the left place
    EXPECT_EQ(chosen(), 1u) << "over a gauge's end";
    gauge->removeFromParent();

    const auto plain = page->add<pf::Label>("单次召唤", 20);
    plain->setPosition(LEFT.center());
    EXPECT_EQ(chosen(), 0u) << "a caption like the others";
}

// Between two gauges lies a band a little higher than the whole box, which none of the places that it tries a step
// apart fits: the box moves just off the gauge that it would hide, and stands whole in the band.
TEST_F(WhatTheBoxWeighs, TheWholeBoxFitsABandNarrowerThanTheStepsOfItsPlaces) {
    constexpr double BAND_BOTTOM = 170, BAND_TOP = 390;  // the box and the girl's head above it take 216
    for (const double y :
         {BAND_BOTTOM - 20, BAND_TOP, BAND_TOP + 40, BAND_TOP + 80, BAND_TOP + 120, BAND_TOP + 160, BAND_TOP + 200}) {
        const auto gauge = page->add<pf::LoadingBar>("ui/loading_bg_2.jpg");
        gauge->setAnchor(pf::anchor::BottomLeft);
        gauge->setSize({pf::DESIGN_SIZE.width, 20});
        gauge->setPosition(0, y);
    }
    const Place place = GuideDialogPlace::choose(BOX, PREFERRED, {});
    const pf::Rect area = GuideDialogPlace::areaOf(BOX, place);
    EXPECT_EQ(place.scale, 1);
    EXPECT_EQ(GuideDialogPlace::hiddenUnder(area, {}), 0);
    EXPECT_GE(area.y, BAND_BOTTOM);
    EXPECT_LE(area.top(), BAND_TOP);
}

// A gain floats up and away, clear of the box: it is nothing that the box could hide.
TEST_F(WhatTheBoxWeighs, AGainThatFloatsByWeighsNothing) {
    putCaptionsRight();
    const auto gain = pf::make<pf::Label>("获得金币x1000", 20);
    gain->setPosition(LEFT.center());
    fw::currentState().addToLayer(fw::Layer::Float, gain);
    EXPECT_EQ(chosen(), 0u);
}

// A picture loses as much as is hidden of it, an icon all of itself.
TEST_F(WhatTheBoxWeighs, AnIconIsLostWhenItsCornerIs) {
    const auto picture = page->add<pf::Image>("ui/loading_bg_2.jpg");
    picture->setSize({200, 200});
    picture->setPosition(RIGHT.right(), RIGHT.top());  // a quarter of it under the right place
    const auto icon = page->add<pf::Image>("ui/loading_bg_2.jpg");
    icon->setSize({40, 40});
    icon->setPosition(LEFT.right(), LEFT.top());  // a quarter of it under the left place
    EXPECT_EQ(chosen(), 1u);
}

// A card of the screen, such as the summon screen's 单次召唤, is broken where the box lies across its frame: the box
// would rather lie within a card, over more of it.
TEST_F(WhatTheBoxWeighs, ACardIsBrokenWhereTheBoxLiesAcrossItsFrame) {
    const auto card = [this](pf::Rect box) {
        const auto panel = page->add<pf::Panel>(box.size());
        panel->setPicture("ui/loading_bg_2.jpg");
        panel->setPosition(box.origin());
    };
    card({{LEFT.center().x, LEFT.y}, pf::Size{400, 220}});          // its left half under the left place
    card({RIGHT.origin() - pf::Vec2(20, 20), pf::Size{440, 260}});  // round the right place
    EXPECT_EQ(chosen(), 1u);
}

}  // namespace
}  // namespace gm
