/*
 * Turns the current round, or the count of own dead, into a star and the limit that goes with it.
 * `flush` does nothing while that number stands still; the start value of -1 makes the
 * constructor's call rate even a 0.
 */
#include "battle/rules/star.h"

#include <algorithm>

#include "battle/rules/battlefield.h"
#include "protocol/p13.pb.h"

namespace gm::FightPlugin {

using namespace Fight::Config;

Star::Star(Battlefield& field) : _field(field) {
    flush();
}

int Star::starType() const {
    return _field.vo().msg->star_type();
}

void Star::flush() {
    const auto& units = _field.allUnits();
    const auto isOwnDead = [](const UnitPtr& unit) { return unit->side() == SIDE_LEFT && unit->isDead(); };
    const int value = starType() == STAR_TYPE_DEAD
                          ? static_cast<int>(std::count_if(units.begin(), units.end(), isOwnDead))
                          : _field.vo().curRound();
    if (value == starValue()) return;
    starValue = value;
    rate(value);
}

// The steps run from the worst star to the best, with falling limits.
void Star::rate(int value) {
    auto& battle = _field.vo();
    const auto& steps = battle.msg->star_eval();
    const auto award = [&](int step) {
        battle.limitRound = step == 0 ? battle.maxRound() : steps[step - 1].round();
        battle.curStar = steps[step].star();
    };
    if (steps.empty()) return;
    // The loop takes the first step whose limit lies below the value: with limits 10, 5, 0, a
    // value of 7 gives the second step and `limitRound` 10. A 0 is below none of them, so it gets
    // the last step here.
    if (value <= steps[0].round() && value == 0 && steps.size() > 1) return award(steps.size() - 1);
    for (int step = 0; step < steps.size(); ++step) {
        if (steps[step].round() < value) return award(step);
    }
}

}  // namespace gm::FightPlugin
