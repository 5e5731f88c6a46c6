/*
 * Pictures the hotel's summon, hero and exchange views at chosen moments of their animations. Each
 * entry opens its route and then sets settleSeconds, the time the view runs on before it is
 * pictured, so a change to an animation's pace may call for a new value here.
 */
#include "gallery/entry.h"
#include "model/hotel/hotel_routes.h"

namespace gm {
namespace {

/// What a batch draw brings, the first `count` of twelve.
std::vector<SummonResult::Item> drawnItems(std::size_t count) {
    const std::vector<SummonResult::Item> all{{302001, 2}, {302002, 1}, {308001, 1}, {302003, 3},
                                              {302001, 1}, {308002, 1}, {302002, 2}, {302003, 1},
                                              {302001, 1}, {308001, 2}, {302002, 1}, {302004, 1}};
    // The count must not pass twelve, or the end iterator would leave the list. With 11 the last
    // pair, {302004, 1}, drops out.
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace

GALLERY(EXTRACT_AWARD_VIEW) {
    EXTRACT_AWARD_VIEW.open(
        {.summon = {1, SummonType::ST_BATCH}, .costValue = 2500, .items = drawnItems(11), .partners = {}});
    settleSeconds = 2.2;  // half of the slots are revealed
}

GALLERY(EXTRACT_AWARD_VIEW, "done") {
    EXTRACT_AWARD_VIEW.open(
        {.summon = {1, SummonType::ST_ONCE}, .costValue = 250, .items = {{302001, 2}, {308001, 1}}});
    settleSeconds = 2;
}

GALLERY(EXTRACT_AWARD_VIEW, "twelve") {
    EXTRACT_AWARD_VIEW.open({.summon = {1, SummonType::ST_BATCH_GOLD}, .costValue = 1250000, .items = drawnItems(12)});
    settleSeconds = 4;
}

GALLERY(ACQUIRE_HERO_VIEW) {
    ACQUIRE_HERO_VIEW.open({.templateId = 601001, .quality = 3});
    settleSeconds = 1;
}

GALLERY(HOTEL_MAIN_VIEW) {
    HOTEL_MAIN_VIEW.open({.star = 1});
    settleSeconds = 2;
}

GALLERY(EXCHANGE_HERO_VIEW) {
    EXCHANGE_HERO_VIEW.open();
    settleSeconds = 2;
}

// The last cards hold the tallest models.
GALLERY(EXCHANGE_HERO_VIEW, "last") {
    EXCHANGE_HERO_VIEW.open();
    // Each drag goes 900 to the left, from x 1000 to 100, and gets a callback that steps this
    // entry.
    for (int drags = 0; drags < 6; ++drags) pilot::drag({1000, 300}, {100, 300}, [this] { step(); });
    settleSeconds = 2;
}

}  // namespace gm
