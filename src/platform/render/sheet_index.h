// The pack's index of sheets: which sheet holds a frame, and for a sheet of one frame, where that frame lies and how
// large its picture is, so that loading it reads neither its property list nor its picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/geometry/geometry.h"

namespace pf {

class SheetIndex {
public:
    struct Entry {
        std::string sheet;
        /// Given for a sheet of one frame: that frame's pixels, counted from the top left, in a picture of
        /// `pictureSize` named as the sheet with ".png".
        std::optional<Rect> frame;
        Size pictureSize;
    };

    /// Each line is `frame<TAB>sheet`, or `frame<TAB>sheet<TAB>x,y,width,height<TAB>width,height` for a sheet of one
    /// frame. Throws at a line of neither form, as in an index cut short; with `keepGoing`, leaves that line out.
    static SheetIndex parse(std::string_view text, bool keepGoing = false);

    /// Null for a frame that no line names.
    const Entry* find(std::string_view frame) const;
    /// The picture of a sheet of one frame: the sheet's name with ".png".
    static std::string pictureOf(std::string_view sheet);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> _entries;
};

}  // namespace pf
