// Copies between the window and textures in its colour order, which a software driver makes as copies of memory where
// it shades every pixel of a draw.
#pragma once

#include "platform/geometry/geometry.h"

namespace pf {

/// The driver's copy between framebuffers, which OpenGL ES 2 lacks. Between pictures of one format whose rows lie
/// alike it copies memory: the window holds its pixels blue first and its top row first, where a texture holds its
/// bottom row first, so the textures hold the window's rows the other way up.
class WindowCopies {
public:
    /// Looks for the copy in the current context: there without OpenGL ES 3, or without textures in the window's
    /// order that copies can go into, it is not `available`.
    static WindowCopies find();

    bool available() const { return _blit != nullptr; }
    /// Copies a rectangle of the window, counted from its bottom left corner, into that texture in the window's
    /// order, with its rows turned.
    void keep(unsigned texture, const Rect& pixels) const;
    /// Copies what `keep` kept of that rectangle of the window back to `part` of it, whatever the clip, leaving the
    /// window's alpha.
    void show(unsigned texture, const Rect& pixels, const Rect& part) const;

private:
    void* _blit = nullptr;
};

}  // namespace pf
