// Suggestions to the operators: three a day.
#include "practice_server/core/world.h"
#include "protocol/p36.pb.h"

namespace practice {
namespace {

// Counts a player's suggestions against a daily allowance: one handler reports what is left, the
// other spends one, and both read the same per-day counter through leftToday.
constexpr int A_DAY = 3;

namespace RESULT {
constexpr int SENT = 0;
constexpr int NONE_LEFT = 1;
constexpr int EMPTY = 2;
}  // namespace RESULT

struct Sent {
    int count = 0;
};

int leftToday(Player& player) {
    return std::max(0, A_DAY - player.today<Sent>().count);
}

p36::sc_36000 countLeft(Player& player, const p36::cs_36000&) {
    p36::sc_36000 answer;
    answer.set_left_complain_cnt(leftToday(player));
    return answer;
}

p36::sc_36001 take(Player& player, const p36::cs_36001& request) {
    // Empty text is turned away before the allowance is looked at, so it costs nothing and answers
    // EMPTY even when none are left.
    if (request.content().empty()) return withResult<p36::sc_36001>(RESULT::EMPTY);
    if (leftToday(player) == 0) return withResult<p36::sc_36001>(RESULT::NONE_LEFT);
    ++player.today<Sent>().count;
    return withResult<p36::sc_36001>(RESULT::SENT);
}

}  // namespace

void installSuggestions(World& world) {
    world.on(countLeft);
    world.on(take);
}

}  // namespace practice
