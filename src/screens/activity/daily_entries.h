// What each entry of the daily-activity list says about itself: why it is closed, when it runs, or the tries left.
#pragma once

#include <optional>
#include <string>

namespace tables {
struct DailyActivity;
}

namespace gm::Activity {

struct EntryState {
    bool conditionShown = false;
    std::string condition{};           ///< markup; empty for none
    std::optional<std::string> tip{};  ///< a tap shows it instead of entering
    bool notice = false;
    bool grey = false;
    bool done = false;    ///< today's tries are spent
    bool closed = false;  ///< a locked system, or a timed activity outside its hours: nothing to enter yet
};

EntryState entryStateOf(const tables::DailyActivity& row);

/// Today's tries left and their total, for the entries that count them.
struct Tries {
    int left = 0;
    int total = 0;
};
Tries triesOf(int systemId);

}  // namespace gm::Activity
