#include "platform/base/log.h"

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

std::string kindOf(std::string_view tag, std::string_view message) {
    const std::size_t end = message.find_first_of(":0123456789");
    return std::string(tag) + '\n' + std::string(message.substr(0, end));
}

}  // namespace

void log(std::string_view tag, std::string_view message) {
    auto* gate = LogGate::currentOrNull();
    if (!gate || gate->admits(tag, message)) print(tag, message);
}

LogGate::~LogGate() {
    printHeldCounts();
}

bool LogGate::admits(std::string_view tag, std::string_view message) {
    const double now = _clock.now();
    if (!(now >= _secondStart && now < _secondStart + 1)) {
        printHeldCounts();
        _secondStart = now;
    }
    return ++_lines[kindOf(tag, message)] <= LINES_A_KIND_A_SECOND;
}

void LogGate::printHeldCounts() {
    for (const auto& [kind, lines] : std::exchange(_lines, {})) {
        if (lines <= LINES_A_KIND_A_SECOND) continue;
        const std::size_t split = kind.find('\n');
        const std::string tag = kind.substr(0, split);
        std::fprintf(stderr, "[%s] ... and %d more lines like \"%s\" in that second\n", tag.c_str(),
                     lines - LINES_A_KIND_A_SECOND, kind.substr(split + 1).c_str());
    }
}

}  // namespace pf
