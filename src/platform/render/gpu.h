// The few things that the renderer asks of OpenGL ES 2.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/geometry/color.h"
#include "platform/render/gpu_readying.h"
#include "platform/render/image.h"

namespace pf {

class Texture;
class FrameCache;
struct DrawCall;

inline constexpr size_t QUADS_PER_DRAW = 16384;

struct Vertex {
    /// What differs between the quads of one draw call besides their colour.
    struct Effects {
        std::uint8_t plain;  ///< 1 for plain white, which ignores the texture; `SOFT_OVAL` for `Shading::SoftOval`.
        std::uint8_t grey;
        std::uint8_t additive;
        std::uint8_t coverage;  ///< 1 when the texture holds only alpha, which stands for white.
    };

    /// A plain quad whose `u` and `v` go from -1 to 1 across it, drawn as a soft oval within it.
    static constexpr std::uint8_t SOFT_OVAL = 2;

    float x, y;
    float u, v;
    Color color;
    Effects effects;
};

/// What a draw call asks of the driver beyond its pipeline, known from its quads.
struct DrawMode {
    bool withEffects = true;  ///< Whether any quad asks for one of `Vertex::Effects`; a shorter shader draws the rest.
    bool nearest = false;     ///< Every quad shows its texels one to a pixel, each on a whole pixel.
    bool opaque = false;      ///< Every pixel drawn is opaque, so blending would give what it draws.
    std::optional<Rect> within;  ///< Draws only there, within the pipeline's clip as well.
};

/// What all the quads of one draw call share.
struct Pipeline {
    /// Drawing happens where the stencil holds `stencilLevel`. The other modes change the stencil and no colour:
    /// they raise or lower it there, or bring every higher value back to that level.
    enum class Stencil { Test, Raise, Lower, Reset };

    Rect clip{{}, DESIGN_SIZE};
    bool blends = true;
    Stencil stencil = Stencil::Test;
    int stencilLevel = 0;
    double alphaThreshold = -1;
};

/// Coverage is one alpha byte a pixel, a quarter of the memory that colours take. `WindowOrder` holds colours blue
/// first, as a software driver's window holds them, for pictures of the window: see `Gpu::copiesWindow`.
enum class PixelFormat { Rgba, Coverage, WindowOrder };

/// A texture of the driver's, given back to it some frames after it goes, or taken again by a new one of its size:
/// see `Gpu::deleteGoneTextures`.
class GpuTexture {
public:
    /// Takes the driver's texture `reused`, of the same format and size, when it is not 0; null pixels then leave what
    /// it held.
    GpuTexture(std::weak_ptr<void> context, PixelFormat format, int width, int height, const std::uint8_t* pixels,
               unsigned reused = 0);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    void bind() const;
    /// Nearest sampling reads one texel where linear reads four: the same pixels where each lands on a texel's centre.
    void setNearest(bool nearest);
    void replaceRows(int firstRow, int rowCount, const std::uint8_t* pixels);
    /// Pixels in its own format, top row first, counted from its top left corner.
    void replaceRect(int x, int y, int width, int height, const std::uint8_t* pixels);
    /// Copies the top rows of a texture of colours as wide as this one into its own top rows.
    void copyRowsFrom(const GpuTexture& source, int rowCount);
    /// Copies a rectangle of a texture of colours to `toX`, `toY` in this one, counted as in `replaceRect`.
    void copyRectFrom(const GpuTexture& source, int x, int y, int toX, int toY, int width, int height);
    /// Copies a rectangle of the window, counted from its bottom left corner, to this one's bottom left corner.
    void copyFromWindow(const Rect& pixels);
    /// Copies a rectangle of the window, counted from its bottom left corner, into this texture of the window's order
    /// with its rows the other way up, as the window's memory holds them; `showInWindow` copies them back. Between
    /// pictures of one format whose rows lie alike a driver copies memory, where it shades every pixel of a draw.
    void keepWindow(const Rect& pixels);
    /// Copies what `keepWindow` kept to that rectangle of the window, whatever the clip, stencil and blending.
    void showInWindow(const Rect& pixels) const;
    /// Copies the part of it that `keepWindow` kept from that rectangle of the window, `part` of `pixels`, back there.
    void showInWindow(const Rect& pixels, const Rect& part) const;
    /// Of its pixels: a number that no other pixels of any texture ever had, new whenever they change.
    std::uint64_t version() const { return _version; }
    /// Whether no texel within any of `texels`, counted as in `replaceRect`, changed between its versions `from` and
    /// `to`, as far as the changes it remembers tell: a picture that sampled only there then holds what it would now.
    bool unchangedWithin(std::uint64_t from, std::uint64_t to, std::span<const Rect> texels) const;
    int width() const { return _width; }
    int height() const { return _height; }

private:
    std::weak_ptr<void> _context;
    unsigned _id = 0;
    unsigned _format;
    int _width;
    int _height;
    std::size_t _bytes;
    bool _nearest = false;
    std::uint64_t _version;
    /// Its last changes, oldest first: each the version that it gave and the texels that it wrote.
    std::vector<std::pair<std::uint64_t, Rect>> _changes;
    /// The version that the oldest change remembered came after.
    std::uint64_t _changesFrom;

    /// Before `texels` of its pixels change, or all of them: what is drawn with the old ones must be drawn first.
    void changing(std::optional<Rect> texels = std::nullopt);
};

/// Needs a current context for its whole life.
class Gpu {
public:
    /// Compiles the programs, which starts the driver's compiler: here, where memory is already in place, since a
    /// new thread's would first have to be mapped as the compiler takes it; throws when a shader does not compile.
    /// Then draws once in the states that most pictures are drawn in, on a thread of its own that `handover` takes
    /// the context to, while this one goes on: a driver builds a context's code for drawing at its first draw and
    /// starts its rasterizer at the first pixels. The context comes back at the first call that needs it.
    explicit Gpu(ContextHandover handover);
    ~Gpu();

    /// Once the first frame is up: draws ahead, on a thread of its own again, with the program that the first frame
    /// went without, while this one waits for its next step. The context comes back at the first call that needs it.
    void drawAheadAfterTheFirstFrame();

    /// Waits until the driver is ready and the context is current on this thread again. Every call here that needs
    /// the driver does; so must any other use of the context.
    void waitUntilReady();
    /// Runs `work` with the context as soon as the driver is ready, on the thread that readies it if that one is still
    /// at it: nothing that `work` touches may be touched here before `waitUntilReady`.
    void whenReady(std::function<void()> work);
    /// Waits as `waitUntilReady` does, without throwing: for destructors.
    void settle() noexcept;
    /// Whether the driver is still being readied, so that its next use would wait.
    bool isReadying() const;

    /// Where the design size lies in the window, in pixels from the bottom left.
    const Rect& viewport() const { return _viewport; }
    /// In a window of that many pixels. New buffers, as a resized window's, hold anything in their stencil.
    void setViewport(const Rect& pixels, Size window, bool newBuffers) {
        _viewport = pixels;
        _fillsWindow = pixels.origin() == Vec2() && pixels.size() == window;
        _stencilDirty = _stencilDirty || newBuffers;
        _colourCleared = _colourCleared && !newBuffers;
    }

    /// Null pixels leave it undefined, to be written later. Takes a texture of the same format and size that has gone
    /// and waits to be given back, if there is one: the driver then neither maps its memory nor has it unmapped.
    std::unique_ptr<GpuTexture> makeTexture(PixelFormat format, int width, int height, const std::uint8_t* pixels);
    /// Clears what a frame must find clear before its first draw. `covered` says that the draws to come paint every
    /// pixel of the viewport with an opaque colour first: where the viewport fills the window, its colour is then left
    /// as it is, which spares a software driver a pass over every pixel. The stencil is cleared when it may hold
    /// anything.
    void clear(bool covered);
    /// Waits until the driver has drawn everything asked of it.
    void finish();
    /// Says that a picture was decoded for an upload.
    void noteDecoded() { _decoded = true; }
    /// Gives the memory that decoding freed back to the system, once a frame that decoded is drawn: the allocator
    /// would keep it, and a scene that comes in decodes several times what it holds afterwards.
    void releaseScratch();
    /// Gives the driver back textures that went `KEPT_FRAMES` frames ago or earlier, the oldest first, about
    /// `GONE_BYTES_A_FRAME` of them and at least one: a software driver hands their memory back to the system at once,
    /// and a closed screen's pages and pictures, all given back in one frame, took a millisecond or more of it. Until
    /// then a new texture of the same size takes one again, as the pages of a screen opened soon after do. Called as a
    /// frame begins.
    void deleteGoneTextures();
    /// Those that have gone and wait to be given back.
    std::size_t texturesGone() const;
    /// Four vertices go round each quad. Every quad samples `texture` once, if there is one, plain ones too.
    void draw(std::span<const Vertex> vertices, Texture* texture, const Pipeline& pipeline, const DrawMode& mode = {});
    /// Every draw of the frame has been asked for.
    void endFrame();
    /// Pictures kept of frames' first draws, which stand for them while frames begin with them.
    std::size_t framePicturesKept() const;
    /// Whether a second picture stands for the still part of the call after those.
    bool keepsAFramePictureAbove() const;
    /// Whether a picture of what lies under a call that those pictures do not stand for is kept.
    bool keepsAFrameFloor() const;
    /// Whether the driver copies pictures of the window into it and back (OpenGL ES 3 and textures in the window's
    /// order), which the frame cache's pictures then take: drawn, a picture over the whole window cost a software
    /// driver 5 to 7 ms, and copied a tenth of a millisecond.
    bool copiesWindow() const { return _copiesWindow; }
    /// Tells that the window holds what a frame left in it when the next begins, as one whose swap shows nothing does:
    /// a frame then copies its kept picture only where the one before wrote over it.
    void setWindowKeepsPixels(bool keeps) { _windowKeepsPixels = keeps; }
    /// Opaque pixels of a rectangle of the window.
    Pixels read(const Rect& pixels);

    static constexpr std::size_t GONE_BYTES_A_FRAME = 8 << 20;
    /// Two seconds: the frames right after a screen closes, which also show what it hid, give back nothing.
    static constexpr std::int64_t KEPT_FRAMES = 60;

private:
    friend class GpuTexture;
    struct Objects;
    class FrameWindow;

    void compilePrograms();
    void drawAhead();
    /// Draws in those states with the untinted program and those of effects and plain fills, on quads that cover no
    /// pixel.
    void drawOtherProgramsAhead();
    /// The pixels of the window that a design area of the viewport covers, as a clip's scissor has them.
    Rect pixelsOf(const Rect& area) const;
    void apply(const Pipeline& pipeline);
    /// Keeps `_stencilChanged` up to date with a draw in that pipeline.
    void noteStencil(const Pipeline& pipeline);
    void drawNow(const DrawCall& call);

    std::shared_ptr<Objects> _objects;
    Rect _viewport{{}, DESIGN_SIZE};
    bool _fillsWindow = false;
    bool _windowKeepsPixels = false;
    bool _colourCleared = false;  ///< Since the buffers were made.
    bool _decoded = false;
    /// Whether the stencil may hold anything, as new buffers do. The draws made ahead clear it first.
    bool _stencilDirty = false;
    /// Where draws have raised or lowered the stencil since it was last clear. A mask brings every pixel that it
    /// raised back to its level as it ends, over the clip that it raised them in: once one at the lowest level has
    /// ended over all of that, the stencil is clear again and the next frame need not clear it, which a software
    /// driver pays for on every pixel, even after a frame that used masks.
    std::optional<Rect> _stencilChanged;
    ContextHandover _handover;
    std::unique_ptr<GpuReadying> _readying;
    /// Lets a picture of a frame's first draws stand for them when the next frames begin with them again.
    std::unique_ptr<FrameWindow> _frameWindow;
    int _largestTexture = 0;  ///< Wide or high: a viewport larger than that cannot be kept in a picture.
    bool _copiesWindow = false;
    std::unique_ptr<FrameCache> _frames;
    /// Whether the untinted program has been drawn with. A program's first draw has the driver build its code for a
    /// while, which the first frame's opaque white quads spare it: until then they take the tinted program, whose
    /// tint of exactly one gives the same pixels.
    bool _untintedDrawn = false;
};

}  // namespace pf
