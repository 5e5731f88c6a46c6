// Where the atlas puts pictures, and what becomes of the space of those that have gone.
#include <gtest/gtest.h>

#include "platform/render/atlas.h"

#include "platform/render/gpu.h"
#include "platform/window/window.h"

namespace pf {
namespace {

constexpr double QUARTER = AtlasPage::SIDE / 2 - 2;  // with its border, a quarter of a page

TEST(Atlas, ThePlaceOfAGonePictureTakesTheNextOnesInItsPage) {
    Atlas atlas;
    std::vector<Atlas::Place> quarters;
    for (int i = 0; i < 4; ++i) quarters.push_back(*atlas.place({QUARTER, QUARTER}));
    const auto fifth = atlas.place({QUARTER, QUARTER});
    ASSERT_NE(fifth->page, quarters[0].page) << "a full page opens another";

    quarters[2].release({QUARTER, QUARTER});
    const auto left = atlas.place({QUARTER / 2 - 1, QUARTER});
    const auto right = atlas.place({QUARTER / 2 - 1, QUARTER});
    EXPECT_EQ(left->page, quarters[0].page);
    EXPECT_EQ(left->at, quarters[2].at);
    EXPECT_EQ(right->page, quarters[0].page);
    EXPECT_EQ(right->at, quarters[2].at + Vec2(QUARTER / 2 + 1, 0));
    EXPECT_EQ(atlas.place({QUARTER, QUARTER})->page, fifth->page) << "nothing is left of the gone quarter";
}

// The pictures of a page that a purge leaves move to others, so that the page goes: it takes no new picture.
TEST(Atlas, APageLeftTakesNoNewPictureAndGoesWithItsLast) {
    Atlas atlas;
    auto old = atlas.place({10, 10});
    old->page->retire();
    const auto next = atlas.place({10, 10});
    EXPECT_NE(next->page, old->page);
    EXPECT_EQ(atlas.place({10, 10})->page, next->page);
    const std::weak_ptr<AtlasPage> left = old->page;
    old.reset();
    EXPECT_TRUE(left.expired());
}

// A picture goes to the page of those drawn before it where room is given up there, before an older page with room
// and before a new one: else what is drawn together lies on two pages, in calls by turns.
TEST(Atlas, APageFullBesidesAPictureIsAskedForRoomBeforeAnotherPage) {
    Atlas atlas;
    std::vector<std::optional<Atlas::Place>> older, newer;
    for (int i = 0; i < 4; ++i) older.push_back(atlas.place({QUARTER, QUARTER}));
    for (int i = 0; i < 4; ++i) newer.push_back(atlas.place({QUARTER, QUARTER}));
    ASSERT_NE(newer[0]->page, older[0]->page);
    ASSERT_EQ(newer[3]->page, newer[0]->page);
    older[3]->release({QUARTER, QUARTER});  // the older page has room
    std::vector<const AtlasPage*> asked;
    atlas.whenFull([&](const AtlasPage* in) {
        asked.push_back(in);
        if (in != newer[0]->page.get() || !newer[1]) return false;
        newer[1]->release({QUARTER, QUARTER});
        newer[1].reset();
        return true;
    });

    const auto next = atlas.place({QUARTER, QUARTER}, newer[0]->page.get());
    EXPECT_EQ(next->page, newer[0]->page);
    EXPECT_EQ(asked, std::vector<const AtlasPage*>{newer[0]->page.get()});
    EXPECT_EQ(atlas.place({QUARTER, QUARTER}, newer[0]->page.get())->page, older[0]->page)
        << "with no more room to give up there, the oldest page with room";
}

TEST(Atlas, APageOpenedAheadTakesTheNextPictureAndGoesWithIt) {
    Window window({.offscreen = true});
    Atlas atlas;
    const AtlasPage* opened = atlas.openFirstPage(window.gpu());
    EXPECT_EQ(atlas.openFirstPage(window.gpu()), opened) << "while one lives, no other opens";
    auto place = atlas.place({10, 10});
    ASSERT_EQ(place->page.get(), opened);
    const std::weak_ptr<AtlasPage> page = place->page;
    place.reset();
    EXPECT_TRUE(page.expired()) << "once its picture has gone, nothing holds it";
}

// A battle's first frame places more pictures than the pages that live have room for.
TEST(Atlas, APageOpenedAheadIsWholeAndTakesWhatTheOthersHaveNoRoomFor) {
    Window window({.offscreen = true});
    Atlas atlas;
    std::vector<Atlas::Place> quarters;
    for (int i = 0; i < 3; ++i) quarters.push_back(*atlas.place({QUARTER, QUARTER}));
    atlas.openPageAhead(window.gpu());
    quarters.push_back(*atlas.place({QUARTER, QUARTER}));
    EXPECT_EQ(quarters.back().page, quarters[0].page) << "the older page's room comes first";
    const auto fifth = atlas.place({QUARTER, QUARTER});
    EXPECT_NE(fifth->page, quarters[0].page);
    EXPECT_EQ(fifth->page->rows(), AtlasPage::SIDE);
}

TEST(Atlas, APageOpenedAheadGoesWithAFrameWhosePicturesPassItBy) {
    Window window({.offscreen = true});
    Atlas atlas;
    std::vector<Atlas::Place> quarters{*atlas.place({QUARTER, QUARTER})};
    atlas.openPageAhead(window.gpu());
    for (int i = 0; i < 3; ++i) quarters.push_back(*atlas.place({QUARTER, QUARTER}));
    atlas.endFrame();
    const auto fifth = atlas.place({QUARTER, QUARTER});
    EXPECT_NE(fifth->page, quarters[0].page);
    EXPECT_EQ(fifth->page->rows(), AtlasPage::FIRST_ROWS) << "a page of its own size, not the one opened ahead";
}

// A page made with half its rows and grown in the same frame has the driver give its rows twice.
TEST(Atlas, APageOpenedForMorePicturesThanHalfAPageHoldsHasAllItsRowsAtOnce) {
    constexpr double HALF_A_PAGE = AtlasPage::FIRST_ROWS * AtlasPage::SIDE;
    for (const auto& [expected, rows] : {std::pair{0.0, AtlasPage::FIRST_ROWS},
                                         {0.6 * HALF_A_PAGE, AtlasPage::FIRST_ROWS},
                                         {0.8 * HALF_A_PAGE, AtlasPage::SIDE}}) {
        Atlas atlas;
        atlas.expect(expected);
        EXPECT_EQ(atlas.place({10, 10})->page->rows(), rows) << expected;
    }

    Atlas atlas;
    atlas.expect(0.8 * HALF_A_PAGE);
    std::vector<Atlas::Place> quarters;
    for (int i = 0; i < 4; ++i) quarters.push_back(*atlas.place({QUARTER, QUARTER}));
    EXPECT_EQ(quarters[0].page->rows(), AtlasPage::SIDE);
    EXPECT_EQ(atlas.place({QUARTER, QUARTER})->page->rows(), AtlasPage::FIRST_ROWS)
        << "what was placed counts off what was expected";
}

// A screen's first frame would otherwise grow the page that its pictures go to; a page that shows nothing, or a
// newer one, keeps its rows.
TEST(Atlas, TheOldestPageDrawnFromGetsAllItsRowsOnceFramesPlaceNothingForAWhile) {
    Window window({.offscreen = true});
    Gpu& gpu = window.gpu();
    Atlas atlas;
    std::vector<Atlas::Place> quarters;
    for (int i = 0; i < 5; ++i) quarters.push_back(*atlas.place({QUARTER, QUARTER}));
    AtlasPage& shown = *quarters[0].page;
    AtlasPage& hidden = *quarters[4].page;
    ASSERT_NE(&shown, &hidden);
    shown.texture(gpu);
    hidden.texture(gpu);
    std::int64_t frame = 0;
    const auto drawFrames = [&](int count, AtlasPage* alsoDrawn = nullptr) {
        for (int i = 0; i < count; ++i) {
            shown.noteDrawn(++frame);
            if (alsoDrawn) alsoDrawn->noteDrawn(frame);
            atlas.endFrame();
            atlas.afterFrameDrawn(gpu, frame);
        }
    };

    drawFrames(Atlas::STILL_FRAMES);
    EXPECT_EQ(shown.rows(), AtlasPage::FIRST_ROWS) << "the frame that placed the pictures is no still one";
    quarters.push_back(*atlas.place({10, 10}));
    drawFrames(Atlas::STILL_FRAMES);
    EXPECT_EQ(shown.rows(), AtlasPage::FIRST_ROWS) << "a frame that places a picture begins the count again";
    drawFrames(1, &hidden);
    EXPECT_EQ(shown.rows(), AtlasPage::SIDE);
    EXPECT_EQ(hidden.rows(), AtlasPage::FIRST_ROWS) << "drawn from, but newer";
    quarters.push_back(*atlas.place({10, 10}));
    drawFrames(Atlas::STILL_FRAMES + 1);
    EXPECT_EQ(hidden.rows(), AtlasPage::FIRST_ROWS);
}

TEST(AtlasPage, AReleasedAreaServesTheSmallestThatFitsAndKeepsWhatIsLeft) {
    AtlasPage page;
    const Vec2 wide = *page.reserve(600, 100);
    const Vec2 small = *page.reserve(100, 100);
    page.reserve(AtlasPage::SIDE, AtlasPage::SIDE - 100).value();
    EXPECT_FALSE(page.reserve(1, 1)) << "full";

    page.release(wide, 600, 100);
    page.release(small, 100, 100);
    EXPECT_EQ(page.reserve(90, 90), small);
    EXPECT_EQ(page.reserve(300, 100), wide) << "the rest of the small area is too low";
    EXPECT_EQ(page.reserve(10, 90), small + Vec2(90, 0));
    EXPECT_EQ(page.reserve(100, 10), small + Vec2(0, 90));
    EXPECT_EQ(page.reserve(300, 100), wide + Vec2(300, 0));
    EXPECT_FALSE(page.reserve(1, 1));
}

// A sheet's place, partly over a picture that stays below it and partly over open rows, took no picture of its height
// once it had gone: the town's cloud then had the kept pictures of a closed screen give up their room, one by one.
TEST(AtlasPage, TheRoomOfAGonePictureStaysWherePicturesLieBelowIt) {
    AtlasPage page;
    ASSERT_EQ(page.reserve(1048, AtlasPage::SIDE), Vec2(0, 0));
    const Vec2 sheet = *page.reserve(1000, 500);
    ASSERT_EQ(page.reserve(600, AtlasPage::SIDE - 500), sheet + Vec2(0, 500)) << "below the sheet's first 600 columns";
    page.release(sheet, 1000, 500);

    EXPECT_EQ(page.reserve(600, 500), sheet) << "over the picture below";
    EXPECT_EQ(page.reserve(400, AtlasPage::SIDE), sheet + Vec2(600, 0)) << "the open columns, down to the page's foot";
    EXPECT_FALSE(page.reserve(1, 1));
}

// The town's page had filled up with the pieces of pictures that had come and gone, and every screen more opened a
// page of its own.
TEST(AtlasPage, PicturesThatComeAndGoLeaveTheRestOfThePageWhole) {
    AtlasPage page;
    ASSERT_EQ(page.reserve(100, 100), Vec2(0, 0));
    for (const Size size : {Size(300, 200), Size(250, 170), Size(90, 400)}) {
        std::vector<Vec2> placed;
        while (const auto at = page.reserve(size.width, size.height)) placed.push_back(*at);
        for (const Vec2 at : placed) page.release(at, size.width, size.height);
    }
    EXPECT_EQ(page.reserve(AtlasPage::SIDE - 100, 100), Vec2(100, 0)) << "beside the one that stayed";
    EXPECT_EQ(page.reserve(AtlasPage::SIDE, AtlasPage::SIDE - 100), Vec2(0, 100));
}

}  // namespace
}  // namespace pf
