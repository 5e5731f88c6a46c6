/*
 * Works out the strip's next offset, which is zero at the start and negative further on, and
 * passes it on as a percentage of the scrollable length.
 */
#include "screens/armory/tile_strip.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/scroll_view.h"

namespace gm::Armory {

void scrollTileStrip(pf::ScrollView& strip, int step) {
    const double visible = strip.width();
    const double content = strip.contentSize().width;
    if (content <= visible) return;
    double x = strip.contentPosition().x;
    if (step < 0) {
        x += TILE_WIDTH;
        const double m = std::fmod(std::abs(x), TILE_WIDTH);
        // Rounds to the nearer tile edge: -500 has m 200 and goes to -600, while -400 has m 100
        // and goes to -300.
        x = m >= TILE_WIDTH / 2 ? x - (TILE_WIDTH - m) : x + m;
        if (x > -TILE_WIDTH / 2) x = 0;
    } else {
        x -= TILE_WIDTH;
        if (x < visible - content + TILE_WIDTH / 2) x = visible - content;
    }
    scrollTileStripTo(strip, -x / (content - visible) * 100);
}

void scrollTileStripTo(pf::ScrollView& strip, double percent) {
    strip.scrollToPercent(std::clamp(percent, 0.0, 100.0), 0.1);
}

}  // namespace gm::Armory
