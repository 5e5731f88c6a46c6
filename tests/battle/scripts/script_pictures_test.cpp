// Saves frames of several skills and showcases as build/gallery/script_<entry>_<tenths of a second>.png.
#include "battle/timeline/script_book.h"
#include "support/battle/timeline_test.h"

namespace gm::Script {
namespace {

using namespace Fight::Config;
using ScriptPictures = test::TimelineGalleryTest;

TEST_F(ScriptPictures, StripsOfFrames) {
    struct Strip {
        std::string entry;
        int side;
        // Moments since the start of the script, in rising order.
        std::vector<int> tenths;
    };
    const Strip strips[] = {
        {"skill100004_a", SIDE_LEFT, {7, 32, 41}},  {"skill100006_b", SIDE_LEFT, {10, 36, 43}},
        {"skill6030221", SIDE_RIGHT, {16, 26, 30}}, {"skill800401", SIDE_LEFT, {8, 11, 13}},
        {"skill800601", SIDE_RIGHT, {6, 8, 11}},    {"skill820100", SIDE_LEFT, {5, 12, 15}},
        {"skill821300", SIDE_RIGHT, {5, 9, 13}},    {"skill821401", SIDE_LEFT, {8, 18, 21}},
        {"skill801001", SIDE_LEFT, {3, 6, 9}},      {"hero900300", SIDE_LEFT, {5, 10, 15}},
    };
    step(2);
    for (const auto& [entry, side, tenths] : strips) {
        const auto& page = *ScriptBook::getInstance().find(entry);
        // A showcase has no cast to ask: its model id is the rest of its name, so "hero900300"
        // plays model 900300, and without targets.
        const bool isShowcase = entry.starts_with("hero");
        newPlay(side, isShowcase ? entry.substr(4) : page.cast.player.modelId);
        addTargets(isShowcase ? 0 : 3);
        start(page.entry(handle.get()));
        int now = 0;
        for (const int moment : tenths) {
            // step() takes a span, not a moment, so only the time since the last picture is
            // played. {7, 32, 41} becomes steps of 0.7, 2.5 and 0.9 seconds, while std::exchange
            // moves the mark on.
            step((moment - std::exchange(now, moment)) / 10.0);
            test::saveToGallery("script_" + entry + "_" + std::to_string(moment));
        }
        finish();
        step(2);
    }
}

}  // namespace
}  // namespace gm::Script
