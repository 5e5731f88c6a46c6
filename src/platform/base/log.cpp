/*
 * Writes tagged lines to standard error, first asking the current `LogGate`, if there is one,
 * whether the line may pass. The gate counts lines by kind in a map keyed by tag, newline and
 * words. Both forms of `log` end in `admitsKind`, which starts a new second when the old one is
 * over and prints what was held back.
 */
#include "platform/base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "platform/base/clock.h"
#include "platform/base/log_gate.h"

namespace pf {
namespace {

void print(std::string_view tag, std::string_view message) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                 message.data());
}

/// A line's words before its first colon or digit.
std::string_view wordsOf(std::string_view message) {
    return message.substr(0, message.find_first_of(":0123456789"));
}

bool isKind(const std::string& kind, std::string_view tag, std::string_view words) {
    // The sizes are compared first, which keeps the index `tag.size()` inside `kind`.
    return kind.size() == tag.size() + 1 + words.size() && kind.compare(0, tag.size(), tag) == 0 &&
           kind[tag.size()] == '\n' && kind.compare(tag.size() + 1, words.size(), words) == 0;
}

}  // namespace

void log(std::string_view tag, std::string_view message) {
    auto* gate = LogGate::currentOrNull();
    if (!gate || gate->admits(tag, message)) print(tag, message);
}

void log(std::string_view tag, std::string_view words, long long number) {
    auto* gate = LogGate::currentOrNull();
    if (!gate || gate->admitsKind(tag, words)) print(tag, fmt::format("{}{}", words, number));
}

LogGate::~LogGate() {
    printHeldCounts();
}

bool LogGate::admits(std::string_view tag, std::string_view message) {
    return admitsKind(tag, wordsOf(message));
}

bool LogGate::admitsKind(std::string_view tag, std::string_view words) {
    const double now = _clock.now();
    // Written as a negation so that a clock that has gone backwards also starts a new second. With
    // a start of 10.0, a line at 10.9 still counts there and one at 11.0 does not.
    if (!(now >= _secondStart && now < _secondStart + 1)) {
        printHeldCounts();
        _secondStart = now;
    }
    // A flood is of one kind: its count is found again without making the kind's name.
    if (_last == _lines.end() || !isKind(_last->first, tag, words)) {
        // An existing count is left as it is, so kinds that take turns still add up.
        _last = _lines.try_emplace(std::string(tag) + '\n' + std::string(words), 0).first;
    }
    // Refused lines are counted too: of eight, five are printed and the count later reports three
    // more.
    return ++_last->second <= LINES_A_KIND_A_SECOND;
}

void LogGate::printHeldCounts() {
    const auto counts = std::exchange(_lines, {});
    // The old iterator belonged to the map just emptied, and `admitsKind` compares it with the end
    // before using it.
    _last = _lines.end();
    for (const auto& [kind, lines] : counts) {
        if (lines <= LINES_A_KIND_A_SECOND) continue;
        const std::size_t split = kind.find('\n');
        const std::string tag = kind.substr(0, split);
        std::fprintf(stderr, "[%s] ... and %d more lines like \"%s\" in that second\n", tag.c_str(),
                     lines - LINES_A_KIND_A_SECOND, kind.substr(split + 1).c_str());
    }
}

}  // namespace pf
