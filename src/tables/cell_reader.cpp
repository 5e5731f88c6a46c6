/*
 * Consumes the text by moving `_at` forward, with no blanks skipped. A list or record is read by a
 * loop: enter passes the opening bracket, next passes a comma or the closing bracket, and `_depth`
 * counts the brackets open in between. A mismatch ends in fail, which throws.
 */
#include "tables/cell_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/error.h"

namespace tables {
namespace {

// Keeps a damaged file from overflowing the stack.
constexpr int DEEPEST_NESTING = 16;

}  // namespace

bool CellReader::take(char wanted) {
    if (atEnd() || *_at != wanted) return false;
    ++_at;
    return true;
}

void CellReader::expect(char wanted) {
    if (!take(wanted)) fail(std::string("'") + wanted + "'");
}

int CellReader::integer() {
    int value = 0;
    const auto [stop, error] = std::from_chars(_at, _end, value);
    // Refuses `12.5` whole instead of taking 12 and leaving `.5` behind.
    if (error != std::errc() || (stop != _end && *stop == '.')) fail("an integer");
    _at = stop;
    return value;
}

double CellReader::number() {
    double value = 0;
    const auto [stop, error] = std::from_chars(_at, _end, value);
    if (error != std::errc() || !std::isfinite(value)) fail("a number");
    _at = stop;
    return value;
}

std::string CellReader::text() {
    if (!take('"')) fail("a text");
    std::string value;
    for (;;) {
        const char* start = _at;
        // Stops at a raw tab too, so an unclosed text fails here and does not swallow what follows
        // the tab.
        _at = std::find_if(_at, _end, [](char c) { return c == '"' || c == '\\' || c == '\t'; });
        value.append(start, _at);
        if (take('"')) return value;
        if (!take('\\')) fail("a closing quote");
        // At the end of the text peek gives 0, which this list lacks, so a trailing backslash
        // fails too.
        const auto escape = std::string_view("nt\"\\").find(peek());
        if (escape == std::string_view::npos) fail("an escape");
        // The two strings match by position: `n` is at 0, where the newline stands.
        value += "\n\t\"\\"[escape];
        ++_at;
    }
}

std::string CellReader::memberName() {
    const char* start = _at;
    // Unsigned, as isalnum is undefined for negative values.
    _at = std::find_if(_at, _end, [](unsigned char c) { return c != '_' && !std::isalnum(c); });
    std::string name(start, _at);
    if (name.empty()) fail("a member's name");
    expect(':');
    return name;
}

bool CellReader::enter(char opening, char closing) {
    expect(opening);
    // An empty list leaves `_depth` alone, since next, which lowers it, is not called for it.
    if (take(closing)) return false;
    if (++_depth > DEEPEST_NESTING) fail("less nesting");
    return true;
}

bool CellReader::next(char closing) {
    if (take(',')) return true;
    expect(closing);
    --_depth;
    return false;
}

void CellReader::fail(std::string_view wanted) const {
    const std::string rest(_at, std::find(_at, _end, '\t'));
    throw fw::Error("expected " + std::string(wanted) + ", found " + (rest.empty() ? "nothing" : rest));
}

}  // namespace tables
