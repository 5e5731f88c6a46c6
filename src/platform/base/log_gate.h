// Keeps a flood of one kind of line from filling the console.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/current.h"

namespace pf {

class Clock;

/// Lets the first few lines of one kind through each second and counts the rest, so that a peer that sends a
/// hundred thousand bad packets costs a few lines. A line's kind is its tag and its words before the first colon or
/// digit, so that lines that differ only in their numbers are one kind. The counts are printed once their second is
/// over, at the next line or when the gate goes. The runtime holds one.
class LogGate : public Current<LogGate> {
public:
    static constexpr int LINES_A_KIND_A_SECOND = 5;

    explicit LogGate(const Clock& clock) : _clock(clock) {}
    ~LogGate();

    /// Whether a line may be printed now; counts it when not.
    bool admits(std::string_view tag, std::string_view message);
    /// The same for a line whose kind is known: `words` are its words before the first colon or digit.
    bool admitsKind(std::string_view tag, std::string_view words);

private:
    void printHeldCounts();

    const Clock& _clock;
    double _secondStart = 0;
    /// The lines of each kind in this second.
    std::map<std::string, int, std::less<>> _lines;
    /// The kind of the line before, unless the counts started afresh since.
    std::map<std::string, int, std::less<>>::iterator _last = _lines.end();
};

}  // namespace pf
