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
    /// The part of the picture that is not clear, in points from its lower left corner, where it is known: a draw
    /// that shows the picture's texels one to a pixel fills only that part, since the rest would draw nothing.
    std::optional<Rect> ink;

    /// A part of this picture, given in points from its lower left corner.
    SpriteFrame part(const Rect& rect) const;
};

/// Holding one pins the frame and its texture against `Pictures::purgeUnused`.
using FramePtr = std::shared_ptr<const SpriteFrame>;

}  // namespace pf
