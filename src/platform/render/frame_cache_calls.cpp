/*
 * Compares draw calls, finds where they land and what of them lies in a box, without drawing
 * anything. Vertices are read in fours, one quad each, and a quad's box is its upright bound cut
 * to the call's clip. Comparisons build up from pipeline and mode through the texture's version to
 * the bytes of the vertices; where only the version differs, the texture itself is asked whether
 * the sampled texels stayed the same. Doubt counts as a difference or an overlap, which costs more
 * drawing but keeps the pixels right. The rectangle functions join boxes that overlap and cut
 * holes out of others.
 */
#include "platform/render/frame_cache_calls.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace pf {
namespace calls {
namespace {

bool samePipeline(const Pipeline& a, const Pipeline& b) {
    return a.clip == b.clip && a.blends == b.blends && a.stencil == b.stencil && a.stencilLevel == b.stencilLevel &&
           a.alphaThreshold == b.alphaThreshold;
}

bool sameMode(const DrawMode& a, const DrawMode& b) {
    return a.withEffects == b.withEffects && a.nearest == b.nearest && a.opaque == b.opaque && a.within == b.within;
}

bool overlapsAny(const Rect& box, std::span<const Rect> boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Rect& each) { return overlap(box, each); });
}

/// The texels that each of a call's quads may sample, with the one beside each edge that a linear sample there reads.
std::vector<Rect> texelsSampled(const DrawCall& call) {
    const auto width = static_cast<float>(call.texture->width()), height = static_cast<float>(call.texture->height());
    std::vector<Rect> boxes;
    // Adding to the index rather than subtracting from the size keeps the unsigned arithmetic from
    // wrapping for fewer than four vertices.
    for (std::size_t first = 0; first + 4 <= call.vertices.size(); first += 4) {
        const auto quad = std::span(call.vertices).subspan(first, 4);
        const auto [left, right] = std::minmax({quad[0].u, quad[1].u, quad[2].u, quad[3].u});
        const auto [bottom, top] = std::minmax({quad[0].v, quad[1].v, quad[2].v, quad[3].v});
        // Rounds outward, then adds the neighbour: u from 0.25 to 0.5 in a texture 256 wide spans
        // 64 to 128 and gives 63 to 129. At the texture's edge the box reaches beyond it, to -1
        // for instance.
        const double x = std::floor(left * width) - 1, y = std::floor(bottom * height) - 1;
        boxes.push_back({x, y, std::ceil(right * width) + 1 - x, std::ceil(top * height) + 1 - y});
    }
    return boxes;
}

}  // namespace

// The comparisons are strict, so boxes that only share an edge do not overlap. A box of no width
// strictly inside another does, so callers sort out empty ones first.
bool overlap(const Rect& one, const Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
}

// May answer true where no quads meet, since one box spans the gaps between a call's quads too.
bool overlap(const DrawCall& a, const DrawCall& b) {
    return overlap(a.box(), b.box());
}

bool overlap(const DrawCall& call, std::span<const Rect> boxes) {
    // The whole box contains each quad's box, so a miss here is final and spares building the
    // list; a hit may still fall in a gap between quads.
    if (!overlapsAny(call.box(), boxes)) return false;
    const std::vector<Rect> quads = call.quadBoxes();
    return std::any_of(quads.begin(), quads.end(), [&](const Rect& quad) { return overlapsAny(quad, boxes); });
}

Rect clipOf(const DrawCall& call) {
    return call.mode.within ? call.pipeline.clip.intersection(*call.mode.within) : call.pipeline.clip;
}

// Needs four vertices from `first` on. The clip is passed in so that a loop over the quads works
// it out once.
Rect quadBox(const DrawCall& call, std::size_t first, const Rect& clip) {
    const Vertex* quad = &call.vertices[first];
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return Rect{left, bottom, right - left, top - bottom}.intersection(clip);
}

Rect grown(const Rect& box, double by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

double areaOf(std::span<const DrawCall> calls) {
    double area = 0;
    for (const DrawCall& call : calls) area += call.area();
    return area;
}

// A plain sum: right as an area only while the boxes overlap nowhere, as `addBox` leaves them.
double areaOf(std::span<const Rect> boxes) {
    double area = 0;
    for (const Rect& box : boxes) area += box.width * box.height;
    return area;
}

bool sameStates(const DrawCall& a, const DrawCall& b) {
    return samePipeline(a.pipeline, b.pipeline) && sameMode(a.mode, b.mode);
}

bool sameKind(const DrawCall& a, const DrawCall& b) {
    return a.version == b.version && sameStates(a, b);
}

// The texture is compared by address first, which also rules out a call without one before its
// size is read.
bool samplesWithin(const DrawCall& call, const GpuTexture& texture, const Rect& texels) {
    if (call.texture != &texture) return false;
    const std::vector<Rect> sampled = texelsSampled(call);
    return std::ranges::any_of(sampled, [&](const Rect& each) { return texels.intersects(each); });
}

bool keptAs(const DrawCall& kept, const DrawCall& now) {
    // The longer shader gives the same bytes as the shorter one, which the renderer takes where a piece of a call
    // asks for no effect: a call of the same quads whose piece now joins quads that do, as a panel's first quads
    // join the scene's call under it, draws what it drew.
    DrawMode mode = now.mode;
    mode.withEffects = kept.mode.withEffects;
    const auto drawsAsKept = [&](std::uint64_t version) {
        return version == now.version && samePipeline(kept.pipeline, now.pipeline) && sameMode(kept.mode, mode) &&
               kept.vertices.size() == now.vertices.size() &&
               std::memcmp(kept.vertices.data(), now.vertices.data(), now.vertices.size() * sizeof(Vertex)) == 0;
    };
    if (kept.version == now.version) return drawsAsKept(kept.version);
    if (!now.texture || kept.texture != now.texture || kept.version > now.version) return false;
    // Of `now` alone: the texture that `kept` names may have gone, and a new one taken its place.
    return drawsAsKept(now.version) && now.texture->unchangedWithin(kept.version, now.version, texelsSampled(now));
}

// The sizes are compared first because `std::equal` reads as many from `b` as `a` holds. Elements
// of `a` are passed first, which matters for `keptAs`, whose two sides differ.
bool allAlike(std::span<const DrawCall> a, std::span<const DrawCall> b,
              bool (*alike)(const DrawCall&, const DrawCall&)) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), alike);
}

// Walks both calls together and reports each quad without a pair by its call, true for the first,
// and its first vertex. For A B C D against A X C D, it pairs A, finds C two steps on, reports B
// and X at vertex 4, then pairs C and D. Both positions only grow, so pairs keep their order in
// both calls. It stops with false as soon as `unpaired` refuses one.
bool QuadPairs::pair(const Unpaired& unpaired) const {
    const std::size_t firstQuads = _first.vertices.size() / 4, secondQuads = _second.vertices.size() / 4;
    // Shared by all searches of the walk, so that long unlike calls cost linear time: two calls of
    // 100 quads get 3200 tries. Once it is spent, the quads after the next difference count as
    // unpaired.
    std::size_t budget = 16 * (firstQuads + secondQuads);
    std::size_t a = 0, b = 0;
    const auto skip = [&](std::size_t toA, std::size_t toB) {
        for (; a < toA; ++a) {
            if (!unpaired(true, 4 * a)) return false;
        }
        for (; b < toB; ++b) {
            if (!unpaired(false, 4 * b)) return false;
        }
        return true;
    };
    while (a < firstQuads && b < secondQuads) {
        if (alike(a, b)) {
            ++a, ++b;
            continue;
        }
        std::optional<std::pair<std::size_t, std::size_t>> next;
        // Tries the nearest pairs first, by quads skipped in both calls together, so that as few
        // as possible are reported; neither side is looked at more than `_ahead` quads on.
        for (std::size_t distance = 1; distance <= 2 * _ahead && !next && budget; ++distance) {
            for (std::size_t step = distance > _ahead ? distance - _ahead : 0;
                 step <= std::min(distance, _ahead) && budget; ++step, --budget) {
                const std::size_t nextA = a + step, nextB = b + distance - step;
                if (nextA < firstQuads && nextB < secondQuads && alike(nextA, nextB)) {
                    next = {nextA, nextB};
                    break;
                }
            }
        }
        if (!next) break;
        if (!skip(next->first, next->second)) return false;
    }
    return skip(firstQuads, secondQuads);
}

// Bytes are stricter than numbers: 0.0 and -0.0 count as different, which only leaves a quad
// unpaired.
bool QuadPairs::alike(std::size_t a, std::size_t b) const {
    return std::memcmp(&_first.vertices[4 * a], &_second.vertices[4 * b], 4 * sizeof(Vertex)) == 0;
}

// Copies whole each quad that reaches into the box, in order, and leaves the cutting to the clip,
// so that colours and texture coordinates run across the quad as before.
std::optional<DrawCall> partWithin(const DrawCall& call, const Rect& box) {
    const Rect clip = clipOf(call);
    DrawCall part{.texture = call.texture, .version = call.version, .pipeline = call.pipeline, .mode = call.mode};
    for (std::size_t first = 0; first + 3 < call.vertices.size(); first += 4) {
        const Rect quad = quadBox(call, first, clip);
        if (quad.isEmpty() || !overlap(quad, box)) continue;
        part.vertices.insert(part.vertices.end(), call.vertices.begin() + static_cast<std::ptrdiff_t>(first),
                             call.vertices.begin() + static_cast<std::ptrdiff_t>(first + 4));
    }
    if (part.vertices.empty()) return std::nullopt;
    part.pipeline.clip = part.pipeline.clip.intersection(box);
    return part;
}

std::vector<DrawCall> joinedAlike(std::vector<DrawCall> parts) {
    std::vector<DrawCall> joined;
    for (DrawCall& part : parts) {
        DrawCall* last = joined.empty() ? nullptr : &joined.back();
        // Only neighbours are joined, since moving a part past another would change what is
        // blended over what. The clip is part of the kind, so parts cut to different boxes stay
        // apart.
        if (last && last->texture == part.texture && sameKind(*last, part) &&
            last->vertices.size() + part.vertices.size() <= QUADS_PER_DRAW * 4) {
            last->vertices.insert(last->vertices.end(), part.vertices.begin(), part.vertices.end());
        } else {
            joined.push_back(std::move(part));
        }
    }
    return joined;
}

// Adds up to four parts that do not overlap: full-width strips below and above the hole, then the
// sides between them. A hole of 2 by 2 at (4, 4) in a box of 10 by 10 leaves 40 + 40 + 8 + 8 = 96.
// A hole over the whole box adds nothing.
void addOutside(std::vector<Rect>& parts, const Rect& box, const Rect& hole) {
    if (!overlap(box, hole)) return parts.push_back(box);
    const double bottom = std::max(box.y, hole.y), top = std::min(box.top(), hole.top());
    if (hole.y > box.y) parts.push_back({box.x, box.y, box.width, hole.y - box.y});
    if (hole.top() < box.top()) parts.push_back({box.x, hole.top(), box.width, box.top() - hole.top()});
    if (hole.x > box.x) parts.push_back({box.x, bottom, hole.x - box.x, top - bottom});
    if (hole.right() < box.right()) parts.push_back({hole.right(), bottom, box.right() - hole.right(), top - bottom});
}

void addBox(std::vector<Rect>& boxes, Rect box) {
    for (auto other = boxes.begin(); other != boxes.end();) {
        if (!overlap(*other, box)) {
            ++other;
            continue;
        }
        box = box.united(*other);
        boxes.erase(other);
        // Starts over, since the united box may now reach one already passed; this keeps the list
        // free of overlaps.
        other = boxes.begin();
    }
    boxes.push_back(box);
}

}  // namespace calls

using namespace calls;

bool DrawCall::operator==(const DrawCall& other) const {
    // The texture's own object says nothing that its version does not: a new one of the same name holds new pixels.
    return version == other.version && samePipeline(pipeline, other.pipeline) && sameMode(mode, other.mode) &&
           vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

bool DrawCall::keepable() const {
    // A threshold of 0 already counts as one that is set; only a negative one passes.
    return pipeline.stencil == Pipeline::Stencil::Test && pipeline.stencilLevel == 0 && pipeline.alphaThreshold < 0;
}

Rect DrawCall::box() const {
    const Rect clip = clipOf(*this);
    if (vertices.empty()) return {};
    float left = vertices.front().x, right = left, bottom = vertices.front().y, top = bottom;
    for (const Vertex& corner : vertices) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
    }
    return Rect{left, bottom, right - left, top - bottom}.intersection(clip);
}

std::vector<Rect> DrawCall::quadBoxes() const {
    const Rect clip = clipOf(*this);
    std::vector<Rect> boxes;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Rect box = quadBox(*this, quad, clip);
        if (!box.isEmpty()) boxes.push_back(box);
    }
    return boxes;
}

double DrawCall::area() const {
    // Quads that overlap count each time, as each writes its pixels: two over the whole viewport
    // give twice its area.
    double total = 0;
    for (const Rect& box : quadBoxes()) total += box.width * box.height;
    return total;
}

}  // namespace pf
