/*
 * Drives badge widgets inside a running game state and compares what they show with fixed
 * expectations: the emblem chosen by a cup count, the guild badge with its picture and name, the
 * chooser of guild badges, and the role badge of a hero type. Widgets under test are added to the
 * Game layer, changed through setters or pilot taps, then read back as picture names of child
 * nodes or as texts on screen. Where taps open or close something, the tests step the scene
 * between acting and looking.
 */
#include "framework/game/state.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "support/model/model_test.h"
#include "ui/icons/arena_icon.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/icons/union_icon.h"

namespace {

using gm::Arena::AreanIcon;
using gm::Union::UnionIcon;

using Grade = std::pair<std::string, std::string>;

struct BadgesTest : test::PlayerTest {
    BadgesTest() { step(); }

    // Arguments are taken by value and handed on as lvalues. Every icon lands on the same point
    // (300, 300), so icons placed in one test lie on top of each other, which matters as soon as
    // one is tapped.
    template <class Icon, class... Args>
    static std::shared_ptr<Icon> place(Args... arguments) {
        auto icon = fw::currentState().getLayer(fw::Layer::Game)->add<Icon>(arguments...);
        icon->setPosition(300, 300);
        return icon;
    }
    /// The grade picture and its mark.
    static std::pair<std::string, std::string> gradeOf(const pf::Node& holder) {
        // Only direct children are searched and the first match wins. The mark is the picture's
        // child 0: at(0) throws when there is no child, while a child that is not an image gives
        // an empty mark.
        for (const pf::NodePtr& child : holder.children()) {
            const auto* image = dynamic_cast<const pf::Image*>(child.get());
            if (!image || !image->picture().starts_with("ui/cup_img_")) continue;
            const auto* mark = dynamic_cast<const pf::Image*>(image->children().at(0).get());
            return {image->picture(), mark ? mark->picture() : ""};
        }
        // An empty pair equals none of the expected grades, so a missing picture fails the
        // comparison.
        return {};
    }
};

TEST_F(BadgesTest, TheArenaEmblemShowsTheGradeAndLevelOfACount) {
    // The rows sit on both sides of a step: 899 is still grade 1 with mark lvl3's opposite end,
    // lvl1, and 900 opens grade 2 at lvl3, so the mark number falls as the count rises within a
    // grade. A negative count shows the lowest row, and 9000000 shows the same as 175000.
    const struct {
        int cups;
        const char* grade;
        const char* mark;
    } cases[] = {
        {-5, "ui/cup_img_1.png", "cup_grade_lvl3.png"},      {300, "ui/cup_img_1.png", "cup_grade_lvl2.png"},
        {899, "ui/cup_img_1.png", "cup_grade_lvl1.png"},     {900, "ui/cup_img_2.png", "cup_grade_lvl3.png"},
        {60000, "ui/cup_img_5.png", "cup_grade_lvl3.png"},   {175000, "ui/cup_img_6.png", "cup_grade_lvl3.png"},
        {9000000, "ui/cup_img_6.png", "cup_grade_lvl3.png"},
    };
    const auto icon = place<AreanIcon>();
    EXPECT_EQ(icon->source(), -1);
    icon->setScale(0.8);
    // One icon goes through all the rows, so a picture left behind by an earlier count would show
    // up as a second child.
    for (const auto& each : cases) {
        icon->setSource(each.cups);
        EXPECT_EQ(gradeOf(*icon), Grade(each.grade, each.mark)) << each.cups;
        EXPECT_EQ(icon->children().size(), 1U) << "one picture, swapped in place";
    }
    EXPECT_EQ(icon->scale(), 0.8) << "the caller's scale stays";
}

TEST_F(BadgesTest, TheArenaBadgeShowsTheCountBesideOneGradePicture) {
    // Built with true, the icon holds its badge as child 0 and the grade picture sits one level
    // deeper, so gradeOf is given the badge and not the icon.
    const auto icon = place<AreanIcon>(true);
    icon->setSource(1200);
    icon->setSource(3000);
    // ElementsAre covers the whole list of texts, so a leftover "1200" would fail here too.
    EXPECT_THAT(texts(), testing::ElementsAre("3000"));
    const auto& badge = *icon->children().at(0);
    EXPECT_EQ(gradeOf(badge).first, "ui/cup_img_3.png");
    // gradeOf stops at the first match and would miss a second grade picture; counting them
    // catches it.
    EXPECT_EQ(std::ranges::count_if(badge.children(),
                                    [](const pf::NodePtr& child) {
                                        const auto* image = dynamic_cast<const pf::Image*>(child.get());
                                        return image && image->picture().starts_with("ui/cup_img_");
                                    }),
              1);
}

TEST_F(BadgesTest, ASmallGuildBadgeStaysAtItsScaleWhateverItShows) {
    const auto big = place<UnionIcon>();
    const auto small = place<UnionIcon>(false);
    // Ending on 1 fixes the picture expected below, and passing through 3 and 6 first gives a
    // changed picture or name the chance to disturb the scale.
    for (int iconId : {3, 6, 1}) {
        small->setIconId(iconId);
        small->setDesc("星");
    }
    EXPECT_EQ(small->iconSize().width, big->iconSize().width * UnionIcon::SMALL_SCALE);
    for (const pf::NodePtr& part : small->children()) EXPECT_EQ(part->scale(), UnionIcon::SMALL_SCALE);
    EXPECT_EQ(dynamic_cast<pf::Image&>(*small->children().at(0)).picture(), "75_82_huibiao1.png");
    EXPECT_TRUE(showsText("星"));
}

TEST_F(BadgesTest, AGuildNameLongerThanTheBadgeIsDrawnSmallerToStayOnIt) {
    for (const bool big : {true, false}) {
        const auto badge = place<UnionIcon>(big);
        // The reference is kept across the setDesc calls below, so the badge has to keep the same
        // label as child 1 and only change its text. A cast to a reference throws if that child is
        // not a label.
        const auto& label = dynamic_cast<pf::Label&>(*badge->children().at(1));
        // Text size times scale, because a long name is fitted by scaling the label.
        const auto drawnWidth = [&] { return label.textSize().width * label.scale(); };
        badge->setDesc("星");
        const double oneLetter = drawnWidth();
        EXPECT_GE(oneLetter, 0.9 * label.fontSize() * label.scale()) << big;  // a short name keeps its size

        badge->setDesc("烈焰军团");
        EXPECT_TRUE(showsText("烈焰军团"));
        EXPECT_LT(drawnWidth(), badge->iconSize().width) << big;
        // Together with the line above this brackets the long name: narrower than the badge, yet
        // wider than a single letter.
        EXPECT_GT(drawnWidth(), oneLetter) << big;

        // Going back to one letter must give exactly the first width, so the shrinking may not
        // carry over to the next name.
        badge->setDesc("星");
        EXPECT_EQ(drawnWidth(), oneLetter) << big;
    }
}

TEST_F(BadgesTest, ABadgeIdOutsideTheSixShowsTheFirst) {
    const auto badge = place<UnionIcon>();
    // Starting from 4 makes the fallback visible: a badge that merely ignored an unknown id would
    // still report 4. The loop restores 4 after each try for the same reason.
    badge->setIconId(4);
    for (const int unknown : {0, 7, -3}) {
        badge->setIconId(unknown);
        EXPECT_EQ(badge->iconId(), UnionIcon::FIRST_ICON);
        EXPECT_EQ(dynamic_cast<pf::Image&>(*badge->children().at(0)).picture(), "75_82_huibiao1.png");
        badge->setIconId(4);
    }
}

TEST_F(BadgesTest, TheChooserReportsATappedBadgeAndClosesOnAnyTap) {
    // Filled by reference from all three rounds, so the unchanged {4} further down proves that the
    // later taps reported nothing.
    std::vector<int> chosen;
    gm::Union::UnionIconList::show(200, 150, [&](int iconId) { chosen.push_back(iconId); });
    step(0.5);
    tap("cell4");
    step(0.5);
    EXPECT_EQ(chosen, std::vector{4});
    // The cell's name stands for the whole chooser: once it can't be found under the Game layer,
    // the chooser counts as closed.
    EXPECT_FALSE(fw::currentState().getLayer(fw::Layer::Game)->findDescendant("cell4"));

    gm::Union::UnionIconList::show(200, 150, [&](int iconId) { chosen.push_back(iconId); });
    step(0.5);
    pilot::tapAt({1000, 600});
    step(0.5);
    EXPECT_EQ(chosen, std::vector{4});
    EXPECT_FALSE(fw::currentState().getLayer(fw::Layer::Game)->findDescendant("cell4"));

    gm::Union::UnionIconList::show(200, 150, [&](int iconId) { chosen.push_back(iconId); });
    step(0.5);
    pilot::tapAt({205, 155});  // the chooser's own background, beside the badges
    step(0.5);
    EXPECT_EQ(chosen, std::vector{4});
    EXPECT_FALSE(fw::currentState().getLayer(fw::Layer::Game)->findDescendant("cell4"));
}

TEST_F(BadgesTest, TheRoleBadgeShowsItsTypesPictureAndATipOfItsRowUntilTheNextTouch) {
    // An empty heroType means the constructor is called without a type, which must give the
    // icon_att.png row. Different types can share a row: 0 and 7 both expect icon_mag.png.
    const struct {
        std::optional<int> heroType;
        const char* picture;
        const char* tip;
    } cases[] = {
        {std::nullopt, "icon_att.png", "物攻：物攻型英雄\n建议放在阵位后排"},
        {0, "icon_mag.png", "法攻：法攻型英雄\n建议放在阵位后排"},
        {2, "icon_def.png", "防御：防御型英雄\n建议放在阵位前排"},
        {3, "icon_sup.png", "辅助：辅助型英雄\n建议放在阵位中排"},
        {11, "icon_att.png", "物攻：物攻型英雄\n建议放在阵位后排"},
        {7, "icon_mag.png", "法攻：法攻型英雄\n建议放在阵位后排"},
    };
    for (const auto& c : cases) {
        const auto badge =
            c.heroType ? place<gm::Util::UIHeroTypeIcon>(*c.heroType) : place<gm::Util::UIHeroTypeIcon>();
        step();
        EXPECT_EQ(badge->picture(), c.picture) << c.tip;
        pilot::tap(*badge);
        step();
        EXPECT_THAT(texts(), testing::Contains(c.tip).Times(1));
        // This tap lands on the badge itself, so a badge that reopened its tip at once would fail
        // the check below.
        pilot::tap(*badge);  // the next touch anywhere only ends the tip
        step();
        EXPECT_THAT(texts(), testing::Not(testing::Contains(c.tip)));
        // The next badge is placed on the same spot, so this one has to go first or two would lie
        // under the tap.
        badge->removeFromParent();
    }
}

TEST_F(BadgesTest, AGreyRoleBadgeShowsANewTypeGreyAndItsColoursAgainOnlyWhenUngreyed) {
    const auto badge = place<gm::Util::UIHeroTypeIcon>(1);
    step();
    badge->setGray(true);
    // Greying twice and ungreying once must end in colour: grey is a state, not a counter.
    badge->setGray(true);
    badge->setHeroType(2);
    EXPECT_EQ(badge->picture(), "icon_def.png");
    EXPECT_TRUE(badge->gray());
    badge->setGray(false);
    EXPECT_FALSE(badge->isGrey());
}

}  // namespace
