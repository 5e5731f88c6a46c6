#include "platform/render/gpu.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/base/free_memory.h"
#include "platform/render/draw_pieces.h"
#include "platform/render/driver_call.h"
#include "platform/render/frame_cache.h"
#include "platform/render/gpu_shaders.h"
#include "platform/render/texture.h"
#include "platform/render/window_copies.h"

namespace pf {
namespace {

void uploadQuadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < QUADS_PER_DRAW; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void describeAttribute(shaders::Attribute attribute, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
}

std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> versions{0};
    return ++versions;
}

/// A picture over the whole viewport, shown one texel to a pixel, as it is.
DrawCall wholeViewport(GpuTexture& picture) {
    const auto corner = [](float across, float up) {
        return Vertex{across * float(DESIGN_SIZE.width), up * float(DESIGN_SIZE.height), across, up, {}, {}};
    };
    return {.vertices = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
            .texture = &picture,
            .version = picture.version(),
            .pipeline = {.blends = false},
            .mode = {.withEffects = false, .nearest = true, .opaque = true}};
}

/// Opaque black within that design area, as a clear leaves the viewport: a clear within a scissor would have the
/// driver compile shaders of its own for it.
DrawCall blackOver(const Rect& area) {
    const Vertex::Effects plain{.plain = 1, .grey = 0, .additive = 0, .coverage = 0};
    const auto corner = [&](float across, float up) {
        return Vertex{across * float(DESIGN_SIZE.width), up * float(DESIGN_SIZE.height), 0, 0, Color{0, 0, 0}, plain};
    };
    // Over the whole viewport, so that the clip alone decides the pixels, as a scissor decides a clear's.
    return {.vertices = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
            .pipeline = {.clip = area, .blends = false},
            .mode = {.opaque = true}};
}

/// Copies into a texture with the driver's work finished before and after. A software driver bins the draws into each
/// framebuffer as a scene of its own, and a new scene takes the first one that is done: the copy's scene and the rest
/// of the frame would otherwise take others, which then lie idle until that many are wanted at once again, keeping
/// every texture that their draws sampled, deleted or not.
void copyWithTheDriverDone(const std::function<void()>& copy) {
    glFinish();
    copy();
    glFinish();
}

/// The same handover, with the driver's work finished before the context is let go. A software driver would otherwise
/// still be drawing what the thread that lets go sent it as the other thread takes the context, and bin that thread's
/// first draws into a scene of its own, which then lies idle for the rest of the run whenever one scene is wanted at a
/// time, keeping every texture that its draws sampled each time it is taken again.
ContextHandover finishedBeforeRelease(ContextHandover handover) {
    handover.release = [release = std::move(handover.release)] {
        glFinish();
        release();
    };
    return handover;
}

GLenum glFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::Rgba: return GL_RGBA;
        case PixelFormat::WindowOrder: return GL_BGRA_EXT;
        case PixelFormat::Coverage: break;
    }
    return GL_ALPHA;
}

GLenum stencilOperation(Pipeline::Stencil mode) {
    switch (mode) {
        case Pipeline::Stencil::Raise: return GL_INCR;
        case Pipeline::Stencil::Lower: return GL_DECR;
        case Pipeline::Stencil::Reset: return GL_REPLACE;
        case Pipeline::Stencil::Test: break;
    }
    return GL_KEEP;
}

/// A black picture from the bottom left corner over that share of the window's width and height, unblended and
/// sampled nearest, then blended and sampled linearly. Its texture is the driver's alone: the textures that go wait in
/// a list of the main thread's, and this may run on another.
void drawInBothStates(GLuint program, float share) {
    const std::uint8_t black[] = {0, 0, 0, 255};
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black);
    const auto corner = [share](float across, float up) {
        return Vertex{
            across * share * float(DESIGN_SIZE.width), up * share * float(DESIGN_SIZE.height), across, up, {}, {}};
    };
    const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glUseProgram(program);
    for (const bool nearest : {true, false}) {
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        setEnabled(GL_BLEND, !nearest);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    }
    glDeleteTextures(1, &picture);
}

}  // namespace

GpuTexture::GpuTexture(std::weak_ptr<void> context, PixelFormat format, int width, int height,
                       const std::uint8_t* pixels, unsigned reused)
    : _context(std::move(context)),
      _id(reused),
      _format(glFormat(format)),
      _width(width),
      _height(height),
      _bytes(static_cast<std::size_t>(width) * height * (format == PixelFormat::Coverage ? 1 : 4)),
      _version(nextVersion()),
      _changesFrom(_version) {
    if (!_id) glGenTextures(1, &_id);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (reused) {
        if (pixels) replaceRect(0, 0, width, height, pixels);
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(_format), width, height, 0, _format, GL_UNSIGNED_BYTE, pixels);
}

void GpuTexture::bind() const {
    glBindTexture(GL_TEXTURE_2D, _id);
}

void GpuTexture::setNearest(bool nearest) {
    if (std::exchange(_nearest, nearest) == nearest) return;
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GpuTexture::replaceRows(int firstRow, int rowCount, const std::uint8_t* pixels) {
    replaceRect(0, firstRow, _width, rowCount, pixels);
}

void GpuTexture::replaceRect(int x, int y, int width, int height, const std::uint8_t* pixels) {
    changing(
        Rect{static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)});
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _format, GL_UNSIGNED_BYTE, pixels);
}

void GpuTexture::copyRowsFrom(const GpuTexture& source, int rowCount) {
    copyRectFrom(source, 0, 0, 0, 0, _width, rowCount);
}

void GpuTexture::copyRectFrom(const GpuTexture& source, int x, int y, int toX, int toY, int width, int height) {
    changing(Rect{static_cast<double>(toX), static_cast<double>(toY), static_cast<double>(width),
                  static_cast<double>(height)});
    // The driver copies from a framebuffer: the source is read through one of its own for that time.
    copyWithTheDriverDone([&] {
        GLint drawing = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
        GLuint reading = 0;
        glGenFramebuffers(1, &reading);
        glBindFramebuffer(GL_FRAMEBUFFER, reading);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source._id, 0);
        bind();
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, toX, toY, x, y, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
        glDeleteFramebuffers(1, &reading);
    });
}

void GpuTexture::copyFromWindow(const Rect& pixels) {
    changing();
    bind();
    copyWithTheDriverDone([&] {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y),
                            static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    });
}

struct Gpu::Objects {
    struct Gone {
        GLuint id;
        GLenum format;
        int width;
        int height;
        std::size_t bytes;
        std::int64_t frame;  ///< Of `frames`, when it went.
    };

    GLuint buffers[2] = {};
    std::map<std::pair<bool, Shading>, GLuint> programs;
    std::deque<Gone> gone;    ///< Textures that have gone and that the driver still holds, the oldest first.
    std::int64_t frames = 0;  ///< Begun so far.
    /// Before any texture's pixels change: those texels, or all of them.
    std::function<void(const GpuTexture&, std::optional<Rect>)> beforeChange;
    WindowCopies windowCopies;

    /// The newest gone texture of that format and size, which is no longer gone; 0 if there is none.
    GLuint takeGone(GLenum format, int width, int height) {
        const auto alike = std::find_if(gone.rbegin(), gone.rend(), [&](const Gone& texture) {
            return texture.format == format && texture.width == width && texture.height == height;
        });
        if (alike == gone.rend()) return 0;
        const GLuint id = alike->id;
        gone.erase(std::next(alike).base());
        return id;
    }

    GLuint program(bool testsAlpha, Shading shading) {
        GLuint& id = programs[{testsAlpha, shading}];
        if (!id) id = shaders::make(testsAlpha, shading);
        return id;
    }
};

void GpuTexture::changing(std::optional<Rect> texels) {
    if (const auto context = _context.lock()) {
        const auto& objects = *std::static_pointer_cast<Gpu::Objects>(context);
        if (objects.beforeChange) objects.beforeChange(*this, texels);
    }
    _version = nextVersion();
    // A page of the atlas takes a few pictures at a time; a picture kept from before them is seldom older.
    constexpr std::size_t CHANGES_KEPT = 32;
    if (_changes.size() == CHANGES_KEPT) {
        _changesFrom = _changes.front().first;
        _changes.erase(_changes.begin());
    }
    _changes.emplace_back(_version,
                          texels.value_or(Rect{0, 0, static_cast<double>(_width), static_cast<double>(_height)}));
}

bool GpuTexture::unchangedWithin(std::uint64_t from, std::uint64_t to, std::span<const Rect> texels) const {
    if (from == to) return true;
    auto change = _changes.begin();
    if (from != _changesFrom) {
        change = std::find_if(_changes.begin(), _changes.end(), [&](const auto& each) { return each.first == from; });
        if (change == _changes.end()) return false;
        ++change;
    }
    for (; change != _changes.end(); ++change) {
        const Rect& written = change->second;
        if (std::ranges::any_of(texels, [&](const Rect& each) { return written.intersects(each); })) return false;
        if (change->first == to) return true;
    }
    return false;
}

void GpuTexture::keepWindow(const Rect& pixels) {
    changing();
    const auto context = _context.lock();
    const auto* objects = static_cast<const Gpu::Objects*>(context.get());
    if (!objects || !objects->windowCopies.available()) return;
    copyWithTheDriverDone([&] { objects->windowCopies.keep(_id, pixels); });
}

void GpuTexture::showInWindow(const Rect& pixels) const {
    showInWindow(pixels, pixels);
}

void GpuTexture::showInWindow(const Rect& pixels, const Rect& part) const {
    const auto context = _context.lock();
    const auto* objects = static_cast<const Gpu::Objects*>(context.get());
    if (objects && objects->windowCopies.available()) objects->windowCopies.show(_id, pixels, part);
}

/// Draws for the frame cache, and keeps and shows its pictures.
class Gpu::FrameWindow : public FrameCache::Window {
public:
    explicit FrameWindow(Gpu& gpu) : _gpu(gpu) {}

    void draw(const DrawCall& call) override { _gpu.drawNow(call); }

    std::shared_ptr<void> keep(std::shared_ptr<void> into) override {
        const Rect& viewport = _gpu._viewport;
        std::shared_ptr<GpuTexture> picture = std::static_pointer_cast<GpuTexture>(std::move(into));
        const bool copies = _gpu.copiesWindow();
        if (!picture) {
            picture = _gpu.makeTexture(copies ? PixelFormat::WindowOrder : PixelFormat::Rgba,
                                       static_cast<int>(viewport.width), static_cast<int>(viewport.height), nullptr);
        }
        copies ? picture->keepWindow(viewport) : picture->copyFromWindow(viewport);
        return picture;
    }

    void show(void* picture) override {
        auto& texture = *static_cast<GpuTexture*>(picture);
        _gpu.copiesWindow() ? texture.showInWindow(_gpu._viewport) : _gpu.drawNow(wholeViewport(texture));
    }

    void showPart(void* picture, const Rect& area) override {
        auto& texture = *static_cast<GpuTexture*>(picture);
        const Rect within = area.intersection({{}, DESIGN_SIZE});
        if (within.isEmpty()) return;
        if (_gpu.copiesWindow()) return texture.showInWindow(_gpu._viewport, _gpu.pixelsOf(within));
        DrawCall part = wholeViewport(texture);
        part.pipeline.clip = within;
        _gpu.drawNow(part);
    }

    void clear(const Rect& area) override { _gpu.drawNow(blackOver(area)); }

    std::shared_ptr<void> keepArea(std::shared_ptr<void> into, const Rect& area) override {
        if (!_gpu.copiesWindow()) return nullptr;
        const Rect pixels = _gpu.pixelsOf(area);
        std::shared_ptr<GpuTexture> picture = std::static_pointer_cast<GpuTexture>(std::move(into));
        const auto width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
        if (!picture || picture->width() != width || picture->height() != height) {
            picture = _gpu.makeTexture(PixelFormat::WindowOrder, width, height, nullptr);
        }
        picture->keepWindow(pixels);
        return picture;
    }

    bool keepsPixels() const override { return _gpu._windowKeepsPixels; }

    void showArea(void* picture, const Rect& area, const Rect& part) override {
        const Rect within = part.intersection({{}, DESIGN_SIZE});
        if (!within.isEmpty())
            static_cast<GpuTexture*>(picture)->showInWindow(_gpu.pixelsOf(area), _gpu.pixelsOf(within));
    }

private:
    Gpu& _gpu;
};

GpuTexture::~GpuTexture() {
    if (const auto context = _context.lock()) {
        auto& objects = *std::static_pointer_cast<Gpu::Objects>(context);
        // A call held back that samples it is drawn while it is there, as when a page's texture grows into another.
        if (objects.beforeChange) {
            objects.beforeChange(*this, Rect{0, 0, static_cast<double>(_width), static_cast<double>(_height)});
        }
        objects.gone.push_back({_id, _format, _width, _height, _bytes, objects.frames});
    }
}

Gpu::Gpu(ContextHandover handover)
    : _objects(std::make_shared<Objects>()), _handover(finishedBeforeRelease(std::move(handover))) {
    // A software driver keeps every texture in memory: a page of the atlas that goes should free its 16 MiB.
    mapLargeBlocksApart();
    compilePrograms();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestTexture);
    _objects->windowCopies = WindowCopies::find();
    _copiesWindow = _objects->windowCopies.available();
    _frameWindow = std::make_unique<FrameWindow>(*this);
    _frames = std::make_unique<FrameCache>(*_frameWindow);
    _objects->beforeChange = [this](const GpuTexture& texture, std::optional<Rect> texels) {
        if (texels) return _frames->changing(texture, *texels);
        _frames->release();
    };
    _readying = std::make_unique<GpuReadying>(_handover, [this] { drawAhead(); });
}

Gpu::~Gpu() {
    _readying.reset();
    _objects->beforeChange = nullptr;
    _frames.reset();
    for (const auto& texture : _objects->gone) glDeleteTextures(1, &texture.id);
    for (const auto& [kind, program] : _objects->programs) glDeleteProgram(program);
    glDeleteBuffers(2, _objects->buffers);
}

void Gpu::drawAheadAfterTheFirstFrame() {
    if (_untintedDrawn) return;
    _readying->wait();
    _readying = std::make_unique<GpuReadying>(_handover, [this] { drawOtherProgramsAhead(); });
}

void Gpu::waitUntilReady() {
    _readying->wait();
}

bool Gpu::isReadying() const {
    return _readying->isBusy();
}

void Gpu::settle() noexcept {
    _readying->settle();
}

void Gpu::whenReady(std::function<void()> work) {
    _readying->hand(std::move(work));
}

void Gpu::compilePrograms() {
    glGenBuffers(2, _objects->buffers);
    glBindBuffer(GL_ARRAY_BUFFER, _objects->buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _objects->buffers[1]);
    uploadQuadIndices();
    describeAttribute(shaders::PLACE, GL_FLOAT, false, offsetof(Vertex, x));
    describeAttribute(shaders::COLOR, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    describeAttribute(shaders::EFFECTS, GL_UNSIGNED_BYTE, false, offsetof(Vertex, effects));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Both now, so that a driver that cannot draw fails before the first frame; the others are made when first drawn.
    _objects->program(false, Shading::Effects);
    _objects->program(false, Shading::Tinted);
}

/// A black picture over the whole window, which every frame clears first, with the tinted program: unblended and
/// sampled nearest, as pictures of their own that show their texels one to a pixel are drawn, then blended and
/// sampled linearly, as most others. A second state of a program costs the driver a fraction of its first. The
/// stencil is cleared too, so that the first frame need not. The draws are flushed, so that the rasterizer fills the
/// window while the work handed over meanwhile (the atlas's first page) is done; letting go of the context then
/// waits only for what is left of it.
void Gpu::drawAhead() {
    glClear(GL_STENCIL_BUFFER_BIT);
    drawInBothStates(_objects->program(false, Shading::Tinted), 1);
    glFlush();
}

/// Its quads cover no pixel: the driver builds its code for them all the same, and nothing is rasterized. The town
/// never draws with the programs of effects and of plain fills, which most screens do, and draws with that of soft
/// ovals only once a crowd has come: built here, after the first frame, they leave a screen's first frame, and the
/// first frame of a crowd, the driver's compiling of them.
void Gpu::drawOtherProgramsAhead() {
    for (const Shading shading : {Shading::Untinted, Shading::Effects, Shading::Fill, Shading::SoftOval}) {
        drawInBothStates(_objects->program(false, shading), 0);
    }
    _untintedDrawn = true;
}

std::unique_ptr<GpuTexture> Gpu::makeTexture(PixelFormat format, int width, int height, const std::uint8_t* pixels) {
    waitUntilReady();
    const GLuint reused = _objects->takeGone(glFormat(format), width, height);
    return std::make_unique<GpuTexture>(_objects, format, width, height, pixels, reused);
}

void Gpu::deleteGoneTextures() {
    waitUntilReady();
    std::size_t deleted = 0;
    auto& gone = _objects->gone;
    const std::int64_t frame = ++_objects->frames;
    while (!gone.empty() && gone.front().frame + KEPT_FRAMES <= frame &&
           (deleted == 0 || deleted + gone.front().bytes <= GONE_BYTES_A_FRAME)) {
        glDeleteTextures(1, &gone.front().id);
        deleted += std::max<std::size_t>(gone.front().bytes, 1);
        gone.pop_front();
    }
}

std::size_t Gpu::texturesGone() const {
    return _objects->gone.size();
}

void Gpu::clear(bool covered) {
    waitUntilReady();
    const bool fits = _viewport.width <= _largestTexture && _viewport.height <= _largestTexture;
    _frames->begin(fits ? _viewport : Rect{});
    glViewport(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(0, 0, 0, 1);
    const bool stencil = std::exchange(_stencilDirty, false) || std::exchange(_stencilChanged, std::nullopt);
    // New buffers may also hold anything in the alpha of their colours, which draws leave as it is.
    const bool colour = !covered || !_fillsWindow || !_colourCleared;
    _colourCleared = _colourCleared || colour;
    const GLbitfield buffers = (colour ? GL_COLOR_BUFFER_BIT : 0) | (stencil ? GL_STENCIL_BUFFER_BIT : 0);
    if (buffers) glClear(buffers);
    if (colour) _frames->viewportWritten();
    glEnable(GL_SCISSOR_TEST);
}

void Gpu::finish() {
    waitUntilReady();
    glFinish();
}

void Gpu::releaseScratch() {
    if (std::exchange(_decoded, false)) returnFreePages();
}

Rect Gpu::pixelsOf(const Rect& area) const {
    const auto pixelX = [&](double x) { return std::lround(_viewport.x + x * _viewport.width / DESIGN_SIZE.width); };
    const auto pixelY = [&](double y) { return std::lround(_viewport.y + y * _viewport.height / DESIGN_SIZE.height); };
    const auto left = pixelX(area.x), bottom = pixelY(area.y);
    return {static_cast<double>(left), static_cast<double>(bottom), static_cast<double>(pixelX(area.right()) - left),
            static_cast<double>(pixelY(area.top()) - bottom)};
}

void Gpu::apply(const Pipeline& pipeline) {
    const Rect scissor = pixelsOf(pipeline.clip);
    glScissor(static_cast<GLint>(scissor.x), static_cast<GLint>(scissor.y), static_cast<GLsizei>(scissor.width),
              static_cast<GLsizei>(scissor.height));

    noteStencil(pipeline);
    const bool paints = pipeline.stencil == Pipeline::Stencil::Test;
    setEnabled(GL_BLEND, pipeline.blends);
    glColorMask(paints, paints, paints, false);
    setEnabled(GL_STENCIL_TEST, !paints || pipeline.stencilLevel > 0);
    glStencilFunc(pipeline.stencil == Pipeline::Stencil::Reset ? GL_LESS : GL_EQUAL, pipeline.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, stencilOperation(pipeline.stencil));
}

void Gpu::noteStencil(const Pipeline& pipeline) {
    const Rect& clip = pipeline.clip;
    switch (pipeline.stencil) {
        case Pipeline::Stencil::Raise:
        case Pipeline::Stencil::Lower:
            if (!clip.isEmpty()) _stencilChanged = _stencilChanged ? _stencilChanged->united(clip) : clip;
            break;
        case Pipeline::Stencil::Reset:
            if (pipeline.stencilLevel == 0 && _stencilChanged && covers(clip, *_stencilChanged))
                _stencilChanged.reset();
            break;
        case Pipeline::Stencil::Test: break;
    }
}

void Gpu::draw(std::span<const Vertex> vertices, Texture* texture, const Pipeline& pipeline, const DrawMode& mode) {
    waitUntilReady();
    GpuTexture* bound = texture ? &texture->upload(*this) : nullptr;
    _frames->draw({.vertices = {vertices.begin(), vertices.end()},
                   .texture = bound,
                   .version = bound ? bound->version() : 0,
                   .pipeline = pipeline,
                   .mode = mode});
}

void Gpu::drawNow(const DrawCall& call) {
    const Pipeline& pipeline = call.pipeline;
    const DrawMode& mode = call.mode;
    if (!mode.within) {
        apply(pipeline);
    } else {
        Pipeline cut = pipeline;
        cut.clip = pipeline.clip.intersection(*mode.within);
        if (cut.clip.isEmpty()) return;
        apply(cut);
    }
    const bool testsAlpha = pipeline.alphaThreshold >= 0;
    if (mode.opaque && !testsAlpha) glDisable(GL_BLEND);
    Shading shading = shadingOf(call.vertices, mode.withEffects);
    if (shading == Shading::Untinted && !_untintedDrawn) shading = Shading::Tinted;
    const GLuint program = _objects->program(testsAlpha, shading);
    glUseProgram(program);
    if (testsAlpha) glUniform1f(glGetUniformLocation(program, "threshold"), pipeline.alphaThreshold);
    if (call.texture) {
        call.texture->bind();
        call.texture->setNearest(mode.nearest);
    }
    const DriverCall compilingOnFirstUse;
    glBufferData(GL_ARRAY_BUFFER, call.vertices.size() * sizeof(Vertex), call.vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, call.vertices.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
}

void Gpu::endFrame() {
    waitUntilReady();
    _frames->end();
}

std::size_t Gpu::framePicturesKept() const {
    return _frames->picturesKept();
}

bool Gpu::keepsAFramePictureAbove() const {
    return _frames->keepsAPictureAbove();
}

bool Gpu::keepsAFrameFloor() const {
    return _frames->keepsAFloor();
}

Pixels Gpu::read(const Rect& area) {
    waitUntilReady();
    _frames->release();
    Pixels pixels{static_cast<int>(area.width), static_cast<int>(area.height)};
    const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * pixels.height);
    glReadPixels(area.x, area.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    pixels.rgba.resize(bottomUp.size());
    for (int row = 0; row < pixels.height; ++row) {
        std::copy_n(&bottomUp[row * rowBytes], rowBytes, &pixels.rgba[(pixels.height - 1 - row) * rowBytes]);
    }
    return pixels;
}

}  // namespace pf
