// What the frame cache asks of its draw calls: whether two are alike, where their quads lie, and the parts of them
// that lie in a box.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/frame_cache.h"

namespace pf::calls {

/// Whether two boxes share any area; boxes that only touch do not.
bool overlap(const Rect& one, const Rect& other);

/// Whether two calls' boxes share any area: if not, the order in which they are drawn changes no pixel.
bool overlap(const DrawCall& a, const DrawCall& b);

/// Whether any of the call's quads lies partly in one of the boxes.
bool overlap(const DrawCall& call, std::span<const Rect> boxes);

/// The rectangle that the call may draw in: its clip, and what its mode keeps it within.
Rect clipOf(const DrawCall& call);

/// The box of the quad that begins at that vertex, within the clip.
Rect quadBox(const DrawCall& call, std::size_t first, const Rect& clip);

/// The box with that much more on every side.
Rect grown(const Rect& box, double by);

/// The area that the calls' quads cover, or the boxes, counted once a quad or box.
double areaOf(std::span<const DrawCall> calls);

double areaOf(std::span<const Rect> boxes);

/// Whether two calls draw in the same states, whatever their pixels and quads.
bool sameStates(const DrawCall& a, const DrawCall& b);

/// Whether two calls draw with the same pixels and states, whatever their quads.
bool sameKind(const DrawCall& a, const DrawCall& b);

/// Whether the call samples any texel of `texels` of that texture, or one beside it that a linear sample reads.
bool samplesWithin(const DrawCall& call, const GpuTexture& texture, const Rect& texels);

/// Whether a call kept from an earlier frame draws what `now` does: the same call, whose texture may have changed
/// since only where `now` samples none of it, as when a new picture goes to a free part of a page of the atlas.
bool keptAs(const DrawCall& kept, const DrawCall& now);

/// Whether two runs of calls are alike, one for one, by that likeness.
bool allAlike(std::span<const DrawCall> a, std::span<const DrawCall> b,
              bool (*alike)(const DrawCall&, const DrawCall&));

/// Pairs the quads of two calls that are alike, in their order, and tells of each quad of either that has no pair,
/// until told to stop: runs alike are followed, and where they part, the nearest quads ahead that are alike again. The
/// search gives up after a few comparisons a quad, and what it has not reached has no pair.
class QuadPairs {
public:
    /// Told whether the quad is of the first call, and its first vertex; answers whether to go on.
    using Unpaired = std::function<bool(bool first, std::size_t vertex)>;

    QuadPairs(const DrawCall& first, const DrawCall& second, std::size_t ahead)
        : _first(first), _second(second), _ahead(ahead) {}

    /// Whether it went through both calls.
    bool pair(const Unpaired& unpaired) const;

private:
    bool alike(std::size_t a, std::size_t b) const;

    const DrawCall& _first;
    const DrawCall& _second;
    std::size_t _ahead;
};

/// The call's quads that lie partly in the box, clipped to it.
std::optional<DrawCall> partWithin(const DrawCall& call, const Rect& box);

/// Parts of calls drawn one after another within one box, each run of them of the same kind joined into one call: the
/// same quads in the same order, so the same pixels, for one call of the driver's where the calls between them have
/// nothing in the box, as the HUD's calls have around a bar that parts them.
std::vector<DrawCall> joinedAlike(std::vector<DrawCall> parts);

/// Adds the parts of the box that lie outside the hole, up to four, which overlap neither it nor each other.
void addOutside(std::vector<Rect>& parts, const Rect& box, const Rect& hole);

/// Adds the box, united with every box that it overlaps, so that no two overlap.
void addBox(std::vector<Rect>& boxes, Rect box);

}  // namespace pf::calls
