// The pictures of a tree of nodes, decoded on worker threads before the tree first shows, so that the frame in which
// it shows does not stop to decode them.
#pragma once

#include <cstdint>

namespace pf {

class Node;

/// Starts decoding, each on a worker thread, the pictures of the tree's sprites that its first draw would decode, and
/// answers whether that draw would find every one ready: decoded, and a picture too large for the atlas written to
/// its texture a band a call. Call it each frame until it does; without a window, when nothing is drawn, it answers
/// true at once.
bool decodePicturesAhead(const Node& tree);

struct PicturesStarted {
    int count = 0;
    /// What the shown pictures that have no place yet take in the atlas's pages, these and those decoded or started
    /// before: see `Atlas::areaOf`.
    double atlasArea = 0;
};

/// Starts decoding, each on a worker thread, the pictures of the tree's shown sprites and models that drawing it now
/// would decode, and answers what it started. The draw then waits for them, so that a frame that brings several new
/// pictures, such as the first of a screen, decodes them side by side instead of one after another. A bone that shows
/// small at `pixelsPerPoint` starts its small picture, which is what it draws. Every shown picture is noted as shown in
/// `frame`, the one about to be drawn (`Texture::shownAhead`).
PicturesStarted decodeShownPicturesAhead(const Node& tree, double pixelsPerPoint = 1, std::int64_t frame = 0);

/// As `decodeShownPicturesAhead`, for a tree that is to show soon, hidden or not at its root, where its parents place
/// it: a picture too large for the atlas is written to its texture a band a call, once decoded. Answers whether drawing
/// it now would find every one of those pictures ready; without a window, true at once.
bool decodePicturesToShow(const Node& tree);

/// What `decodePicturesToShow` would answer, without starting or writing anything.
bool arePicturesReadyToShow(const Node& tree);

/// Lays out and paints the glyphs of the tree's shown texts as drawing it now would: for a frame that would otherwise
/// wait for the driver first.
void placeShownGlyphsAhead(Node& tree, double pixelsPerPoint);

/// Starts rendering on a worker the new glyphs of the tree's shown texts that drawing it now would render, when they
/// are many, as a screen's first frame has: the draw takes them as it comes to them.
void renderShownGlyphsAhead(const Node& tree, double pixelsPerPoint);

}  // namespace pf
