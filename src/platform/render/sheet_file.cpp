/*
 * Loads the XML with pugixml, then turns each key of its `frames` dictionary into a `Frame`, in
 * the order of the text. Keys and values are siblings, so a lookup finds the key and steps to the
 * node after it. Missing entries surface as empty nodes, which the callers test.
 */
#include "platform/render/sheet_file.h"

#include <array>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "platform/base/error.h"

namespace pf {
namespace {

// Given an empty node it finds no keys and returns another, so lookups can be chained. The first
// of repeated keys wins.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    for (auto key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::strcmp(key.child_value(), name) == 0) return key.next_sibling();
    }
    return {};
}

/// Reads four numbers, none negative, from between braces and commas.
std::array<double, 4> fourNumbers(pugi::xml_node value, const std::string& frameName) {
    std::array<double, 4> numbers{};
    const char* at = value.child_value();
    const char* const end = at + std::strlen(at);
    for (double& number : numbers) {
        // Steps over separators first, since `from_chars` skips none: "{{2,3},{10,20}}" gives 2,
        // 3, 10 and 20. With fewer numbers it has nothing to read and the frame is refused.
        const auto result = std::from_chars(at + std::strspn(at, "{}, "), end, number);
        if (result.ec != std::errc() || !(number >= 0)) throw Error("frame " + frameName + " is malformed");
        at = result.ptr;
    }
    return numbers;
}

SheetFile::Frame readFrame(pugi::xml_node key) {
    SheetFile::Frame frame{key.child_value()};
    const auto [x, y, width, height] = fourNumbers(valueOf(key.next_sibling(), "frame"), frame.name);
    frame.pixels = {x, y, width, height};
    if (const auto insets = valueOf(key.next_sibling(), "insets")) {
        const auto [left, top, right, bottom] = fourNumbers(insets, frame.name);
        frame.insets = {left, top, right, bottom};
    }
    if (const auto ink = valueOf(key.next_sibling(), "ink")) {
        const auto [x, y, width, height] = fourNumbers(ink, frame.name);
        frame.ink = Rect(x, y, width, height);
        // Ink counts from the frame's own corner, so `pixels.x` and `pixels.y` play no part: in a
        // frame 10 wide, ink at 4 with width 7 ends at 11 and throws.
        if (x + width > frame.pixels.width || y + height > frame.pixels.height) {
            throw Error("the ink of frame " + frame.name + " lies outside it");
        }
    }
    return frame;
}

}  // namespace

SheetFile parseSheet(std::string_view xml) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) throw Error(parsed.description());
    const auto root = document.child("plist").child("dict");
    const auto frames = valueOf(root, "frames");
    const auto metadata = valueOf(root, "metadata");

    // A missing scale is 1, while text that is no number reads as 0, which the range check
    // refuses.
    SheetFile sheet{valueOf(metadata, "textureFileName").child_value(), valueOf(metadata, "scale").text().as_double(1)};
    if (!frames || sheet.textureFileName.empty()) throw Error("the sheet names no frames or no texture");
    if (!(sheet.scale >= 0.01 && sheet.scale <= 100)) throw Error("the sheet's scale is out of range");
    for (auto key = frames.child("key"); key; key = key.next_sibling("key")) sheet.frames.push_back(readFrame(key));
    return sheet;
}

}  // namespace pf
