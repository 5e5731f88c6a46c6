/*
 * Splits the index text into lines and each line into tab-separated fields, and keeps what they
 * say in a hash map from frame name to entry. The helpers work on views into the text and report a
 * malformed line as an empty optional, so that `parse` alone decides whether to throw or go on.
 */
#include "platform/render/sheet_index.h"

#include <array>
#include <charconv>
#include <vector>

#include "platform/base/error.h"

namespace pf {
namespace {

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // For the last field `tab` is `npos`, and `substr` cuts the huge count down to what is
        // left. An empty line gives one empty field.
        parts.push_back(line.substr(start, tab - start));
        if (tab == line.npos) return parts;
        start = tab + 1;
    }
}

/// `count` numbers, none negative, between commas and nothing else.
template <size_t N>
std::optional<std::array<double, N>> numbers(std::string_view text) {
    std::array<double, N> read{};
    const char* at = text.data();
    const char* const end = at + text.size();
    for (size_t i = 0; i < N; ++i) {
        // The comma is consumed here, before each number but the first, so "1,2" passes for two
        // numbers, while "1,2," fails at the end check.
        if (i > 0 && (at == end || *at++ != ',')) return std::nullopt;
        const auto result = std::from_chars(at, end, read[i]);
        if (result.ec != std::errc() || !(read[i] >= 0)) return std::nullopt;
        at = result.ptr;
    }
    if (at != end) return std::nullopt;
    return read;
}

/// The entry of a line, or none when it is malformed.
std::optional<std::pair<std::string_view, SheetIndex::Entry>> entryOf(std::string_view line) {
    const auto parts = fields(line);
    if ((parts.size() != 2 && parts.size() != 4) || parts[0].empty() || !parts[1].ends_with(".plist")) {
        return std::nullopt;
    }
    SheetIndex::Entry entry{std::string(parts[1])};
    if (parts.size() == 4) {
        const auto frame = numbers<4>(parts[2]);
        const auto picture = numbers<2>(parts[3]);
        if (!frame || !picture) return std::nullopt;
        const auto [x, y, width, height] = *frame;
        entry.frame = Rect(x, y, width, height);
        entry.pictureSize = Size((*picture)[0], (*picture)[1]);
        // A frame at x 60 and 50 wide ends at 110, so a picture 100 wide makes the line malformed.
        if (x + width > entry.pictureSize.width || y + height > entry.pictureSize.height) return std::nullopt;
    }
    // The name is still a view into the text, so it outlives `parts`; `parse` copies it into the
    // map.
    return std::pair(parts[0], std::move(entry));
}

}  // namespace

SheetIndex SheetIndex::parse(std::string_view text, bool keepGoing) {
    SheetIndex index;
    for (size_t start = 0; start < text.size();) {
        // Without a final newline `find` gives `npos`, and the minimum ends the last line at the
        // end of the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        auto entry = entryOf(line);
        if (!entry && !keepGoing) throw Error("line " + std::string(line) + " names no frame and sheet");
        // The first line of a frame holds, as the first of its sheets would.
        if (entry) index._entries.try_emplace(std::string(entry->first), std::move(entry->second));
    }
    return index;
}

// The transparent hash and `equal_to<>` let the view be looked up without building a string. The
// pointer is into the map, so it must not outlive the index.
const SheetIndex::Entry* SheetIndex::find(std::string_view frame) const {
    const auto found = _entries.find(frame);
    return found == _entries.end() ? nullptr : &found->second;
}

// Cuts at the last dot: "a.b.plist" gives "a.b.png". A name without a dot is kept whole.
std::string SheetIndex::pictureOf(std::string_view sheet) {
    return std::string(sheet.substr(0, sheet.rfind('.'))) + ".png";
}

}  // namespace pf
