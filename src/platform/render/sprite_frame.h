// A picture as nodes know it: a rectangle of a texture.
#pragma once

#include <memory>
#include <optional>

#include "platform/geometry/geometry.h"

namespace pf {

class Texture;

struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    /// In fractions of the texture: (x, y) is the picture's lower left corner, so the height is negative.
    Rect uv;
    /// In points.
    Size size;
    /// The borders to keep when it is nine-sliced, if its sheet gives them.
    std::optional<Insets> insets;

    /// A part of this picture, given in points from its lower left corner.
    SpriteFrame part(const Rect& rect) const;
};

/// Holding one pins the frame and its texture against `Pictures::purgeUnused`.
using FramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace pf
