// Glyphs rendered on a worker with a face of its own.
#include "platform/text/glyphs_ahead.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace pf {
namespace {

/// Waits a few seconds at most for the worker to be done with what it was given.
bool awaitIdle(const GlyphsAhead& ahead) {
    // Sleeps at most 5000 times, so a worker that never finishes fails the test instead of hanging
    // it.
    for (int tries = 0; tries < 5000 && ahead.isBusy(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks afresh rather than reading the counter, so a worker that finished during the last sleep
    // counts as idle.
    return !ahead.isBusy();
}

void expectSame(const GlyphBitmap& ahead, const GlyphBitmap& own, const GlyphOrder& order) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(order.character) << std::dec << " at "
                                    << order.pixelSize << " pixels, outline " << order.outline);
    EXPECT_EQ(ahead.width, own.width);
    EXPECT_EQ(ahead.height, own.height);
    EXPECT_EQ(ahead.left, own.left);
    EXPECT_EQ(ahead.top, own.top);
    // Compared as a plain bool, so a mismatch does not print the coverage of both glyphs.
    EXPECT_TRUE(ahead.coverage == own.coverage);
}

// The first two orders differ only in their outline, so bitmaps mixed up between them would show.
const std::vector<GlyphOrder> ORDERS = {
    {U'星', 20, 0}, {U'星', 20, 2}, {U'A', 13.5, 0}, {U'岚', 40, 1.5}, {U'7', 24, 0}, {U'Ⅴ', 20, 0}, {U'谭', 9, 0},
};

TEST(GlyphsAheadTest, RendersWhatTheMainFaceRendersOnceEachAndNothingOnceFinished) {
    GlyphsAhead ahead;
    // The worker is waited for before the first orders, so that its face is open when they come.
    ASSERT_TRUE(awaitIdle(ahead)) << "the worker's face opens";
    ASSERT_TRUE(ahead.start(ORDERS));
    ASSERT_TRUE(awaitIdle(ahead));

    Font font;
    for (std::size_t index = 0; index < ORDERS.size(); ++index) {
        const GlyphOrder& order = ORDERS[index];
        const auto bitmap = ahead.take(index);
        ASSERT_TRUE(bitmap) << "the worker rendered order " << index;
        expectSame(*bitmap, font.render(order.character, order.pixelSize, order.outline), order);
        EXPECT_FALSE(ahead.take(index)) << "taken once";
    }
    // An index one past the last order is answered with nothing.
    EXPECT_FALSE(ahead.take(ORDERS.size()));

    ASSERT_TRUE(ahead.start(ORDERS));
    ahead.finish();
    EXPECT_FALSE(ahead.take(0)) << "what the worker rendered of finished orders is let go of";
}

TEST(GlyphsAheadTest, AnOrderTakenBeforeTheWorkerBeginsItIsLeftToTheCaller) {
    GlyphsAhead ahead;
    ASSERT_TRUE(awaitIdle(ahead));
    const std::vector<GlyphOrder> many(400, GlyphOrder{U'星', 60, 3});
    ASSERT_TRUE(ahead.start(many));
    // Order 399 is claimed here before its turn: the caller gets nothing and has to render it
    // himself.
    EXPECT_FALSE(ahead.take(many.size() - 1)) << "the worker renders in turn, and has hundreds before it";
    ASSERT_TRUE(awaitIdle(ahead));
    // Still nothing once the worker is idle, so it skipped the claimed order; its neighbour 398
    // was rendered as usual.
    EXPECT_FALSE(ahead.take(many.size() - 1));
    EXPECT_TRUE(ahead.take(many.size() - 2));
}

}  // namespace
}  // namespace pf
