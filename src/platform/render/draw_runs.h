// The quads that wait to be drawn in one call, and what the opaque quads of later calls leave to be seen of them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/geometry/geometry.h"
#include "platform/render/gpu.h"
#include "platform/render/opaque_cover.h"

namespace pf {

class Texture;

/// Square points that an opaque quad must cover for what it hides to be looked for under it: a frame's few strips of
/// cover are best spent on panels.
inline constexpr double LEAST_HIDING_AREA = 64 * 64;

/// A call's mode before its first quad, which each quad can only take from: effects are asked for by any quad, the
/// rest must hold for all.
inline constexpr DrawMode NO_QUAD_YET{.withEffects = false, .nearest = false, .opaque = true};

/// Quads that wait to be drawn in one call.
struct DrawRun {
    Texture* texture = nullptr;  ///< What its quads sample; null while they are all plain, which join any call.
    std::vector<Vertex> vertices;
    Rect bounds;
    std::vector<Rect> boxes;  ///< Of each quad, while there are few: beyond, `bounds` stands for them.
    /// Its large upright quads that are opaque all over, by their place among its quads, and their boxes.
    struct Hiding {
        size_t quad;
        Rect box;
    };
    std::vector<Hiding> hiding;
    DrawMode mode = NO_QUAD_YET;
    bool apart = false;  ///< Whether it holds quads drawn apart (`Renderer::drawApart`), and only those.
    /// Where a later panel hides the middle of its quads, the areas around it, each drawn in a call of its own.
    std::vector<Rect> parts;

    static constexpr size_t BOXES_KEPT = 64;

    bool isFull() const { return vertices.size() == QUADS_PER_DRAW * 4; }
    /// Whether it fills the whole of its box: one upright quad.
    bool fillsItsBox() const;
    bool overlaps(const Rect& box) const;
    /// Notes the box of a quad about to be added.
    void add(const Rect& box);
};

/// Cuts the runs that wait to be drawn to what the opaque quads of later ones leave to be seen, from the last: a
/// software driver fills every pixel that a call covers, hidden or not.
class DrawRunCover {
public:
    /// Leaves out the quads that later opaque ones hide whole, narrows each run to what they leave of it, draws a run
    /// of a few quads in parts around a large panel, and a plain rectangle of one colour, such as a modal screen's
    /// dimming, as the rectangles around what they hide of it. `pixel` is a pixel's size in design points. Answers
    /// whether they cover the whole screen, so that what lay there before them is never seen.
    bool cut(std::span<DrawRun> runs, const Rect& clip, double pixel);

private:
    struct CutQuad {
        size_t quad;
        std::vector<Rect> parts;
    };

    /// Where the cover hides enough of what a run draws, the parts of its area around that, and none where it hides
    /// all.
    static void drawInParts(DrawRun& run, const OpaqueCover& cover, const Rect& seen, const Rect& area, double pixel);
    /// Goes through a run's quads from its last: leaves out those that the opaque quads drawn after them hide whole,
    /// cuts the plain rectangles that they hide in part, and adds the run's own opaque quads to the cover.
    void coverWithQuadsOf(DrawRun& run, OpaqueCover& cover, const Rect& area, double pixel);
    /// Leaves out the quads hidden whole, and draws each one cut as the rectangles around what is hidden of it.
    void drawAround(std::vector<Vertex>& vertices);

    // Of the run being cut, kept for their room.
    std::vector<bool> _hiddenQuads;
    std::vector<CutQuad> _cutQuads;  ///< From its last quad.
    std::vector<Vertex> _cutVertices;
};

}  // namespace pf
