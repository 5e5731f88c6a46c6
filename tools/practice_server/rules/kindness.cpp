/*
 * Pays kindness out after a won fight. For each earner the weaker teammates are counted, the count
 * is cut to what the day still allows in that dungeon, and both the day's tally and the purse grow
 * by the same amount.
 */
#include "practice_server/rules/kindness.h"

#include <algorithm>

#include "practice_server/core/player.h"
#include "practice_server/rules/goods.h"

namespace practice {
namespace {

constexpr int LEVELS_BELOW = 10;
constexpr int UNDERTOWN_LIMIT = 150;
constexpr int ABYSS_LIMIT = 300;

int teammatesBelow(const Player& earner, const std::vector<Player*>& team) {
    return static_cast<int>(std::ranges::count_if(team, [&](const Player* other) {
        return other != &earner && other->level() <= earner.level() - LEVELS_BELOW;
    }));
}

}  // namespace

void earnKindness(const std::vector<Player*>& earners, const std::vector<Player*>& team, KindPlace place) {
    for (Player* earner : earners) {
        KindnessDay& day = earner->today<KindnessDay>();
        int& earned = place == KindPlace::UNDERTOWN ? day.undertown : day.abyss;
        const int limit = place == KindPlace::UNDERTOWN ? UNDERTOWN_LIMIT : ABYSS_LIMIT;
        // With 148 earned in the undertown and five such teammates, min(5, 150 - 148) pays 2; at
        // the limit it gives 0 and the earner is skipped.
        const int gained = std::min(teammatesBelow(*earner, team), limit - earned);
        if (gained <= 0) continue;
        earned += gained;
        give(*earner, KINDNESS, gained);
    }
}

}  // namespace practice
