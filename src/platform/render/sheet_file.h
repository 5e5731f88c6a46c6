// Reads the property list that describes a sprite sheet (docs/content.md has the format).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {

struct SheetFile {
    struct Frame {
        std::string name;
        Rect pixels;  ///< Counted from the top left.
        std::optional<Insets> insets;
        /// The pixels that are not clear, counted from the frame's top left, where the sheet says.
        std::optional<Rect> ink;
    };

    std::string textureFileName;
    double scale = 1;
    std::vector<Frame> frames;
};

/// Throws when the text is malformed.
SheetFile parseSheet(std::string_view xml);

}  // namespace pf
