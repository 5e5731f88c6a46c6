// Collects what nodes draw into as few draw calls as it can.
#pragma once

#include <functional>
#include <memory>

#include "platform/nodes/node.h"
#include "platform/render/sprite_frame.h"

namespace pf {

class AtlasPage;
class Gpu;

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    /// Calls that sample a shared page of the atlas after a call that sampled another one.
    int pageSwitches = 0;
};

/// Rectangles are in the space of `state.transform`. One call samples one texture, and pictures up to 1024 pixels a
/// side share the pages of an atlas, which they are given when first drawn; plain, grey and additive quads join any
/// call. A quad of another texture starts a call, unless it can join an earlier call of its own texture, up to 16 back,
/// past calls whose quads it does not overlap: that draws the same pixels in fewer calls. Clipping and
/// `BlendMode::Disable` end every call that waits. Without a GPU it batches and counts all the same.
class Renderer {
public:
    explicit Renderer(Gpu* gpu);
    ~Renderer();

    void drawFrame(const SpriteFrame& frame, const Rect& rect, const DrawState& state);
    /// The same pixels, in a call of its own clipped to the frame's ink: what moves across a still scene then leaves
    /// the frame cache only its ink's box to draw again, not the clear part of its picture.
    void drawFrameWithinItsInk(const SpriteFrame& frame, const Rect& rect, const DrawState& state);
    /// `uv` as in `SpriteFrame`.
    void drawTexture(Texture& texture, const Rect& uv, const Rect& rect, const DrawState& state);
    void fillRect(const Rect& rect, const DrawState& state);
    /// The colour at the middle of the rectangle, fading to nothing at the oval within it (`Shading::SoftOval`).
    void fillSoftOval(const Rect& rect, const DrawState& state);
    /// The corners go round the quad.
    void fillQuad(const Vec2 (&corners)[4], const DrawState& state);

    using Drawing = std::function<void()>;
    /// Shows `content` only within the rectangle.
    void drawClipped(const Rect& rect, const Transform& transform, const Drawing& content);
    /// Shows `content` only where `mask` draws with an alpha above the threshold, or only elsewhere.
    void drawMasked(const Drawing& mask, double alphaThreshold, bool inverted, const Drawing& content);
    /// Draws `content` in calls that nothing drawn before or after it joins, though those may still join each other
    /// past it: a model that moves in every frame on a still panel then leaves the panel's calls as they were in the
    /// frame before, which the frame cache keeps, where its quads among the panel's made the whole call differ.
    void drawApart(const Drawing& content);
    /// Cuts `content` into tiles of about that many points and moves their corners, which are screen points.
    void drawWarped(const std::function<Vec2(Vec2)>& warp, double tileSize, const Drawing& content);

    /// Whether what is drawn now is the figures of a crowd, whose pictures are then sampled nearest in shared pages
    /// too: a town shows their bones at about the size of their small pictures, so that a nearest sample reads about
    /// a texel a pixel where a linear one reads four, which were most of what a crowd cost a software driver. Their
    /// calls are their own, so that sampling them otherwise parts no other call. Set by the layer that draws them,
    /// around them.
    void setDrawingACrowd(bool crowd);
    bool isDrawingACrowd() const;

    /// Window pixels to a design point.
    double pixelsPerPoint() const;

    /// Whether the driver is still being readied: `beginFrame` would then wait for it.
    bool isDriverReadying() const;
    void beginFrame();
    FrameStats endFrame();
    /// See `Atlas::openFirstPage`.
    void openFirstAtlasPage();
    /// See `Atlas::openPageAhead`.
    void openAtlasPageAhead();
    /// See `Atlas::whenFull`.
    void whenTheAtlasIsFull(std::function<bool(const AtlasPage*)> giveUpRoom);
    /// See `Atlas::expect`; for this frame only.
    void expectNewPictures(double atlasArea);
    /// Frames begun so far: the count that `Texture::lastDrawn` gives.
    std::int64_t framesBegun() const;
    /// Between frames: lets go of the room that the busiest frames so far left for their calls' vertices, which
    /// would otherwise stay for the rest of the run. The next frames make room for what they draw.
    void releaseSpareRoom();

private:
    struct Batcher;
    std::unique_ptr<Batcher> _batcher;
};

}  // namespace pf
