/*
 * Exercises the item, hero, user and skill icons and the award preview in a live game state,
 * mostly at the points where one icon is reused for new content. Tests place icons on the Game
 * layer, change them through setters, taps or the shared head store, and check child pictures,
 * texts and sent messages. Order carries much of the meaning: the same setter is often called
 * before and after new content is loaded, to tell which state survives.
 */
#include "framework/game/state.h"
#include "pilot/driver/hand.h"
#include "platform/render/image.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p18.pb.h"
#include "support/model/model_test.h"
#include "tables/t_duplicate_exp_table.h"
#include "ui/icons/award_preview.h"
#include "ui/icons/item_icon.h"
#include "ui/icons/user_icon.h"
#include "ui/icons/user_skill_icon.h"

namespace {

using namespace gm::Util;
using testing::ElementsAre;
using testing::IsEmpty;

// The two items differ in their frame: canhunkuang.png is expected on FRAGMENT and must be gone
// once the icon shows NECKLACE.
constexpr int NECKLACE = 105002;
constexpr int FRAGMENT = 322020;

struct IconsTest : test::PlayerTest {
    IconsTest() { step(); }

    template <class Icon, class... Args>
    static std::shared_ptr<Icon> place(Args... arguments) {
        auto icon = fw::currentState().getLayer(fw::Layer::Game)->add<Icon>(arguments...);
        icon->setPosition(300, 300);
        return icon;
    }
    // Compares the full picture name and looks at direct children only; a picture nested deeper is
    // not found.
    static bool shows(const pf::Node& icon, std::string_view picture) {
        return std::ranges::any_of(icon.children(), [&](const pf::NodePtr& layer) {
            const auto* image = dynamic_cast<const pf::Image*>(layer.get());
            return image && image->picture() == picture;
        });
    }
    // Gives the bytes of a real, fully white and opaque PNG by saving it in the test's home folder
    // and reading it back. Each call overwrites the same p.png.
    std::string png(int width, int height) {
        pf::savePng({width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)},
                    home.path() + "p.png");
        return *pf::readFile(home.path() + "p.png");
    }
};

TEST_F(IconsTest, AnItemIconFollowsItsTemplateAndKeepsItsOwnState) {
    const auto icon = place<UIItemIcon>();
    // With no item set yet, neither the grey state nor the count may stick: after setItemId the
    // icon is coloured and has no text.
    icon->setEnabled(false);
    icon->setCount(0);
    icon->setItemId(FRAGMENT);
    EXPECT_FALSE(icon->item()->isGrey()) << "written too early";
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_TRUE(shows(*icon, "canhunkuang.png"));
    EXPECT_TRUE(shows(*icon, "quality_purple.png"));

    // The same setters after an item is set must outlive the change to another item. The last
    // count wins, and zero is drawn as "0", not hidden.
    icon->setEnabled(false);
    icon->setCount(5);
    icon->setCount(0);
    icon->setItemId(NECKLACE);
    EXPECT_TRUE(icon->item()->isGrey());
    EXPECT_FALSE(shows(*icon, "canhunkuang.png"));
    EXPECT_THAT(texts(), ElementsAre("0"));

    // An id without a template falls back to the unknown picture.
    icon->setItemId(-7);
    EXPECT_TRUE(shows(*icon, "common_unknown.png"));
}

// The count sits in the cell's lower right corner: four digits at full size, a longer count drawn smaller to fit.
TEST_F(IconsTest, ALongCountShrinksIntoTheCorner) {
    const auto countWidth = [](std::int64_t count) {
        const auto icon = place<UIItemIcon>();
        icon->setItemId(NECKLACE);
        icon->setCount(count);
        for (const auto& child : icon->children()) {
            if (const auto* label = dynamic_cast<const pf::Label*>(child.get())) return label->textSize().width;
        }
        // No label found: -1 fails the lower bounds below, so a missing count can't pass as a
        // narrow one.
        return -1.0;
    };
    const double four = countWidth(5000);
    const double five = countWidth(12850);
    EXPECT_GT(four, 30) << "four digits keep their size";
    EXPECT_LE(five, 44);
    // With four digits 40 wide, for example, five must come out above 32 and at most 44.
    EXPECT_GT(five, four * 0.8) << "still readable";
}

TEST_F(IconsTest, ATapOpensTheDescriptionOnlyWithATip) {
    const auto icon = place<UIItemIcon>();
    icon->setItemId(NECKLACE);
    pilot::tap(*icon->item());
    EXPECT_FALSE(showsText("精铁项链"));
    icon->setHasTip(true);
    pilot::tap(*icon->item());
    step(0.5);
    EXPECT_TRUE(showsText("精铁项链"));
}

TEST_F(IconsTest, AGroupHasOneSelectedIcon) {
    const auto first = place<UIItemIcon>();
    const auto second = place<UIHeroIcon>(601001);
    // The shared name ties the icons together even though they are of different classes; selecting
    // the second must take the frame off the first.
    first->groupName = second->groupName = "cells";
    first->setSelect(true);
    second->setSelect(true);
    EXPECT_FALSE(shows(*first, "common_selectedCell.png"));
    // Deselecting and selecting again must bring the frame back.
    second->setSelect(false);
    second->setSelect(true);
    EXPECT_TRUE(shows(*second, "common_selectedCell.png"));
}

TEST_F(IconsTest, AHeroIconFindsItsHeadAndItsBadgeExplainsItself) {
    // A head can be found from a career and sex pair or from a hero id; the id 42 ends at
    // head_800000.png.
    EXPECT_EQ(place<UIHeroIcon>(gm::CareerSex{1, 2})->head()->picture(), "head_80000.png");
    EXPECT_EQ(place<UIHeroIcon>(42)->head()->picture(), "head_800000.png");
    const auto icon = place<UIHeroIcon>(601002);
    EXPECT_EQ(icon->head()->picture(), "head_800100.png");

    int taps = 0;
    icon->setOnTap([&] { ++taps; });
    icon->setStyle(12);
    pilot::tapAt({300, 300});
    // The first tap hits the icon's centre, this one the role badge 35 points up and to the right.
    // The counter stays at 1, so the badge keeps its tap to itself and opens its tip.
    pilot::tapAt({335, 335});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(showsText("防御：防御型英雄"));
}

TEST_F(IconsTest, AHeadIsAskedForOnceAndARecycledIconNeverShowsTheWrongFace) {
    auto& heads = fw::HeadPlugin::getInstance();
    const gm::Id64 other{0, 7};
    const auto first = place<UIUserIcon>(other);
    const auto second = place<UIUserIcon>(other);
    // Two icons want the same user, yet only one request may go out.
    EXPECT_THAT(sentTexts<p18::cs_18006>(), ElementsAre("user_id { high: 0 low: 7 }"));
    heads.saveCareerSex(other, 3, 1);
    EXPECT_EQ(second->head()->picture(), "head_800600.png");

    // From here the second icon belongs to another user, so nothing saved for the first user may
    // reach it; the check after the loop repeats this once real pictures have arrived.
    second->setUserId({0, 8});
    EXPECT_EQ(second->head()->picture(), gm::DEFAULT_HEAD);

    // The second round replaces a picture already in place: the picture size follows the new file,
    // while the head keeps its 70 by 70 on screen.
    for (const int width : {140, 60}) {
        EXPECT_TRUE(heads.saveHead(other, png(width, 100)));
        EXPECT_EQ(first->head()->pictureSize(), pf::Size(width, 100));
    }
    EXPECT_EQ(first->head()->size(), pf::Size(70, 70));
    EXPECT_EQ(second->head()->picture(), gm::DEFAULT_HEAD);

    // Both are refused: bytes that are no image, and a real PNG measuring 2000 by 4.
    EXPECT_FALSE(heads.saveHead(other, "no picture"));
    EXPECT_FALSE(heads.saveHead(other, png(2000, 4)));
    // Without the saved picture the head returns to the one from career 3 and sex 1, not to the
    // default, so that knowledge outlives the deletion.
    heads.delHead(other);
    EXPECT_EQ(first->head()->picture(), "head_800600.png");
}

TEST_F(IconsTest, AnEmptiedSkillIconLoadsTheSameSkillAgain) {
    const auto icon = place<UISkillIcon>();
    icon->setSkillId(20010101);
    // An id without a skill leaves info() null, but the icon still shows a picture.
    icon->setSkillId(1);
    EXPECT_FALSE(icon->info());
    EXPECT_TRUE(shows(*icon, "skill_attack1.png"));

    icon->setIconGray(true);
    // Emptying hides the icon and drops its grey state. Loading a skill afterwards shows it again,
    // in colour.
    icon->setEmpty();
    EXPECT_FALSE(icon->isVisible());
    icon->setSkillId(20010101);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->icon()->isGrey());

    // Without setEmpty in between, grey stays on through a change of skill, and the old picture is
    // replaced.
    icon->setIconGray(true);
    icon->setSkillId(20010201);
    EXPECT_TRUE(shows(*icon, "skill_601001.png"));
    EXPECT_FALSE(shows(*icon, "skill_attack1.png"));
    EXPECT_TRUE(icon->icon()->isGrey());
}

TEST_F(IconsTest, AnUpgradeCallsBackAtItsStartAndUnlessCutShortAtItsEnd) {
    const auto slot = place<UserSKillIcon>(3);
    std::string calls;
    slot->playUpgradeEff([&] { calls += "a"; });
    // Starting again cuts the first run short, so its end call never comes: "a" at the first
    // start, "b" at the second, and "b" once more when that run ends.
    slot->playUpgradeEff([&] { calls += "b"; });
    step(1);
    EXPECT_EQ(calls, "abb");
}

TEST_F(IconsTest, TheAwardPreviewStaysOnScreenAndClosesAtATap) {
    namespace Preview = gm::HeroRoad::SuperAwardPreview;
    const auto chest = place<pf::Image>();
    chest->setSize({80, 80});
    // Looked up anew on each call, since every show may put a different node there; null means the
    // preview is closed.
    const auto popup = [] { return fw::currentState().getLayer(fw::Layer::Popup)->findDescendant("award_preview"); };
    // Each pair holds the chest's position and the popup position expected for it, one for each
    // corner of the screen: a chest at (1000, 100) puts the popup at (560, 270).
    const std::pair<pf::Vec2, pf::Vec2> corners[] = {
        {{100, 100}, {100, 310}}, {{100, 600}, {140, 600}}, {{1000, 100}, {560, 270}}, {{1000, 600}, {560, 600}}};
    for (const auto& [anchor, corner] : corners) {
        chest->setPosition(anchor);
        Preview::show("奖励", {{4, 1}}, *chest);
        EXPECT_EQ(popup()->position(), corner);
        // The pointer's tip, on whichever side the popup stands, lies on the anchor.
        const auto pointer = popup()->findChild("pointer");
        ASSERT_NE(pointer, nullptr);
        // The tip is taken at half the pointer's width and 3 points up in its own coordinates,
        // then turned into world coordinates, so a turned pointer is measured correctly as well.
        EXPECT_TRUE(chest->worldBox().contains(pointer->toWorld({pointer->width() / 2, 3})))
            << anchor.x << "," << anchor.y;
    }
    EXPECT_EQ(popup()->children().back()->position(), pf::Vec2(197.5, 65));
    // The award {4, 1} is not shown as "1" but as the exp value in the table row for level 10.
    const int exp = tables::get(&tables::DuplicateExp::level, 10).exp;
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("奖励", std::to_string(exp)));
    pilot::tapAt({20, 20});
    EXPECT_FALSE(popup());
}

// A chapter's box shows three awards a row: each cell's frame stands in its 78 points, clear of its neighbours'.
TEST_F(IconsTest, TheAwardPreviewsCellsStandApart) {
    const auto chest = place<pf::Image>();
    chest->setSize({80, 80});
    chest->setPosition(100, 100);
    gm::HeroRoad::SuperAwardPreview::show("通关前一关卡可获得：", {{3, 20}, {1, 4000}, {322020, 3}, {1, 5}, {2, 1}},
                                          *chest);
    const auto popup = fw::currentState().getLayer(fw::Layer::Popup)->findDescendant("award_preview");
    std::vector<pf::Rect> cells;
    for (const auto& icon : popup->children()) {
        // Leaves out the title, pointer and other parts, keeping only the award cells.
        if (!dynamic_cast<const gm::Util::UIItemIcon*>(icon.get())) continue;
        pf::Rect box = icon->worldBox();
        // Parts such as a frame can reach beyond the icon's own box, so the cell is measured as
        // the union of them all. The extra 0.01 in the limit allows for rounding.
        for (const auto& part : icon->children()) box = box.united(part->worldBox());
        EXPECT_LE(box.width, 78.01);
        cells.push_back(box);
    }
    // Five awards give five cells: the two with id 1 are not merged. A wrong count ends the test
    // here.
    ASSERT_EQ(cells.size(), 5);
    for (size_t one = 0; one < cells.size(); ++one) {
        for (size_t other = one + 1; other < cells.size(); ++other) {
            const pf::Rect common = cells[one].intersection(cells[other]);
            // An overlap needs both a positive width and a positive height, so cells that merely
            // touch at an edge pass.
            EXPECT_TRUE(common.width <= 0 || common.height <= 0) << one << " and " << other;
        }
    }
}

}  // namespace
