#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/draw_pieces.h"
#include "platform/render/draw_runs.h"
#include "platform/render/gpu.h"
#include "platform/render/picture_bands.h"
#include "platform/render/texture.h"

namespace pf {
namespace {

/// Screen points that go round a quad from its lower left corner.
struct Corners {
    Vec2 points[4];

    Vec2 at(double across, double up) const {
        return mix(mix(points[0], points[1], across), mix(points[3], points[2], across), up);
    }

    bool touches(const Rect& box) const {
        const auto& [p, q, r, s] = points;
        return std::max(std::max(p.x, q.x), std::max(r.x, s.x)) > box.x &&
               std::min(std::min(p.x, q.x), std::min(r.x, s.x)) < box.right() &&
               std::max(std::max(p.y, q.y), std::max(r.y, s.y)) > box.y &&
               std::min(std::min(p.y, q.y), std::min(r.y, s.y)) < box.top();
    }
};

Corners cornersOf(const Rect& rect, const Transform& transform) {
    return {{transform.apply(rect.origin()), transform.apply(Vec2(rect.right(), rect.y)),
             transform.apply(Vec2(rect.right(), rect.top())), transform.apply(Vec2(rect.x, rect.top()))}};
}

/// Whether a rectangle stays upright under the transform, unturned or turned by quarter turns, as a list laid out
/// across and turned to run down does: then the box of the rectangle turned is the rectangle, and a clip to it needs no
/// mask, which costs a software driver two passes over its pixels and leaves nothing inside it for the frame cache to
/// keep. Within a rounding error, as a quarter turn's cosine is.
bool turnsUprightToUpright(const Transform& transform) {
    constexpr double ROUNDING = 1e-9;
    const auto nought = [](double value) { return std::abs(value) < ROUNDING; };
    return (nought(transform.b) && nought(transform.c)) || (nought(transform.a) && nought(transform.d));
}

/// How far a corner may lie from a whole pixel, or a texel's edge, for a quad that shows its texels one to a pixel.
constexpr double ON_THE_GRID = 1e-3;

/// Texels beyond a picture's ink that a linear sample of it may still read: one, and one more for rounding.
constexpr double INK_REACH = 2;

bool onTheGrid(double value) {
    return std::abs(value - std::round(value)) < ON_THE_GRID;
}

/// Whether an upright quad shows its texels one to a pixel, each texel's centre on a pixel's centre: then a nearest
/// sample reads the texel that a linear one reads, and only that one. `uv` is in fractions of `texels`.
bool showsTexelsOneToAPixel(const Corners& corners, const Rect& uv, Size texels, const Rect& viewport) {
    const auto& [p, q, r, s] = corners.points;
    if (p.y != q.y || s.y != r.y || p.x != s.x || q.x != r.x) return false;
    const double perPoint = viewport.height / DESIGN_SIZE.height;
    const auto sameLength = [](double a, double b) { return std::abs(std::abs(a) - std::abs(b)) < ON_THE_GRID; };
    return onTheGrid(viewport.x + p.x * perPoint) && onTheGrid(viewport.y + p.y * perPoint) &&
           onTheGrid(uv.x * texels.width) && onTheGrid(uv.y * texels.height) &&
           sameLength((q.x - p.x) * perPoint, uv.width * texels.width) &&
           sameLength((s.y - p.y) * perPoint, uv.height * texels.height);
}

/// The texels that `uv` counts in, for a texture that has its place.
Size texelsOf(const Texture& texture) {
    const AtlasPage* page = texture.page();
    return page ? Size(AtlasPage::SIDE, page->rows()) : texture.size();
}

Rect boxOf(const Corners& corners) {
    const auto& [p, q, r, s] = corners.points;
    const double left = std::min(std::min(p.x, q.x), std::min(r.x, s.x));
    const double bottom = std::min(std::min(p.y, q.y), std::min(r.y, s.y));
    return {left, bottom, std::max(std::max(p.x, q.x), std::max(r.x, s.x)) - left,
            std::max(std::max(p.y, q.y), std::max(r.y, s.y)) - bottom};
}

}  // namespace

struct Renderer::Batcher {
    /// How many calls back a quad may join one of its texture, past calls that it does not overlap.
    static constexpr size_t LOOK_BACK = 16;

    Gpu* gpu = nullptr;
    Pipeline pipeline;
    std::vector<DrawRun> runs;  ///< Only grows; the first `open` wait to be drawn, in this order.
    size_t open = 0;
    Atlas atlas;
    const std::function<Vec2(Vec2)>* warp = nullptr;
    double tileSize = 0;
    FrameStats stats;
    const AtlasPage* lastPage = nullptr;  ///< The shared page that the last call sampled.
    std::weak_ptr<AtlasPage> mainPage;    ///< The shared page of this frame's call of the most quads so far.
    size_t mostQuads = 0;
    bool softOval = false;                    ///< Whether the plain quads added now are soft ovals.
    bool nearestOnPage = false;               ///< Whether pictures of shared pages added now are sampled nearest.
    bool apart = false;                       ///< Whether the quads added now are drawn apart.
    bool withinInk = false;                   ///< Whether the pictures added now draw only around their ink.
    std::weak_ptr<AtlasPage> mainPageBefore;  ///< That of the frame before.
    std::int64_t frames = 0;
    bool cleared = false;  ///< Whether this frame has cleared what it must find clear.
    DrawRunCover cover;    ///< Of the runs that wait, by what later ones hide.

    void flush() {
        for (size_t each = 0; each < open && gpu; ++each) {
            if (runs[each].texture && runs[each].texture->needsUpload()) upload(*runs[each].texture);
        }
        const bool covered = cutWhatLaterCallsCover();
        if (gpu && !std::exchange(cleared, true)) gpu->clear(covered);
        for (size_t each = 0; each < open; ++each) {
            DrawRun& run = runs[each];
            const bool hidden = run.mode.within && run.mode.within->isEmpty();
            stats.quads += static_cast<int>(run.vertices.size() / 4);
            if (!hidden && !run.vertices.empty()) draw(run);
            run.vertices.clear();
            run.boxes.clear();
            run.hiding.clear();
            run.parts.clear();
            run.texture = nullptr;
            run.mode = NO_QUAD_YET;
        }
        open = 0;
    }

    /// In pieces, when only some of its quads need the longer shader.
    void draw(const DrawRun& run) {
        notePage(run.texture);
        noteQuadsOf(run.texture, run.vertices.size() / 4);
        // Pictures of a shared page are sampled nearest only in a crowd's calls.
        const bool crowd = run.mode.nearest && run.texture && run.texture->page();
        const auto pieces = piecesOf(run.vertices, run.mode.withEffects, crowd);
        for (const Piece& piece : pieces) {
            DrawMode mode = run.mode;
            mode.withEffects = piece.withEffects;
            const auto vertices = std::span(run.vertices).subspan(piece.first * 4, piece.count * 4);
            if (run.parts.empty()) {
                ++stats.drawCalls;
                if (gpu) gpu->draw(vertices, run.texture, pipeline, mode);
            }
            for (const Rect& part : run.parts) {
                ++stats.drawCalls;
                mode.within = part;
                if (gpu) gpu->draw(vertices, run.texture, pipeline, mode);
            }
        }
    }

    /// The page for a picture first drawn: that of the last call waiting that samples a shared page, or of the call
    /// drawn last, or else that of the frame before's largest call. Pictures that follow the map's layers, which keep
    /// textures of their own, went to the oldest page with room: in a long game a page kept for a closed screen,
    /// where a walker's name then split the crowd's call in three.
    const AtlasPage* pageBesides() const {
        for (size_t each = open; each-- > 0;) {
            if (const AtlasPage* page = runs[each].texture ? runs[each].texture->page() : nullptr) return page;
        }
        if (lastPage) return lastPage;
        return mainPageBefore.lock().get();
    }

    /// Keeps the page of the frame's largest call so far that samples a shared page.
    void noteQuadsOf(const Texture* texture, size_t quads) {
        if (!texture || !texture->page()) return;
        if (quads > mostQuads) {
            mostQuads = quads;
            mainPage = texture->place()->page;
        }
    }

    void notePage(const Texture* texture) {
        const AtlasPage* page = texture ? texture->page() : nullptr;
        if (!page) return;
        if (lastPage && page != lastPage) ++stats.pageSwitches;
        lastPage = page;
    }

    /// Calls that wait draw only what the opaque pictures of later ones leave to be seen. Only where colour is
    /// drawn, and as it is: a stencil counts every pixel, and an alpha test would make holes. Answers whether they
    /// cover the whole screen, so that what lay there before them is never seen.
    bool cutWhatLaterCallsCover() {
        if (!gpu || pipeline.stencil != Pipeline::Stencil::Test || pipeline.alphaThreshold >= 0) return false;
        return cover.cut(std::span(runs).first(open), pipeline.clip, 1 / pixelsPerPoint());
    }

    double pixelsPerPoint() const { return gpu ? gpu->viewport().height / DESIGN_SIZE.height : 1; }

    void use(const Pipeline& next) {
        flush();
        pipeline = next;
    }

    /// Pictures of one shared page go in one draw call. A picture first drawn goes to the page of the calls before it
    /// where that has room (`pageBesides`), so that it joins them.
    void sample(Texture* next) {
        next->findPlace(atlas, pageBesides());
        next->noteDrawn(frames);
        if (gpu && next->needsUpload()) upload(*next);
    }

    /// A shared page's texture grows when a picture is written lower than it reaches: the quads that wait to be
    /// drawn from it keep their place in it. Its rows double, so their coordinates stay exact.
    void upload(Texture& texture) {
        const AtlasPage* page = texture.page();
        const int rows = page ? page->rows() : 0;
        texture.upload(*gpu);
        if (!page || page->rows() == rows) return;
        const float shrink = static_cast<float>(rows) / static_cast<float>(page->rows());
        for (size_t each = 0; each < open; ++each) {
            if (!runs[each].texture || runs[each].texture->page() != page) continue;
            for (Vertex& vertex : runs[each].vertices) vertex.v *= shrink;
        }
    }

    /// The call that a quad joins: the last one, or an earlier one of its texture and sampling if it overlaps no quad
    /// drawn since, which draws the same pixels in fewer calls. Null when it needs a call of its own.
    DrawRun* runFor(const Texture* texture, bool nearest, const Rect& box) {
        if (open == 0) return nullptr;
        if (!texture) {
            const DrawRun& last = runs[open - 1];
            return last.isFull() || last.mode.within || last.apart != apart ? nullptr : &runs[open - 1];
        }
        const void* key = texture->textureKey();
        for (size_t each = open; each-- > 0 && open - each <= LOOK_BACK;) {
            DrawRun& run = runs[each];
            if (run.mode.within || run.apart != apart) {
                if (run.overlaps(box)) return nullptr;
                continue;
            }
            const bool sameTexture = !run.texture || (run.texture->textureKey() == key && run.mode.nearest == nearest);
            if (sameTexture && !run.isFull()) return &run;
            if (run.overlaps(box)) return nullptr;
        }
        return nullptr;
    }

    DrawRun& newRun() {
        if (open == runs.size()) runs.emplace_back();
        DrawRun& run = runs[open++];
        run.apart = apart;
        return run;
    }

    /// `ink`, if known, is the share of the picture that is not clear.
    void add(Texture* texture, const Rect& uv, const Corners& corners, const DrawState& state,
             const std::optional<Rect>& ink = std::nullopt) {
        const bool blends = state.blend != BlendMode::Disable;
        const bool isClear = state.color.a == 0 && blends && pipeline.stencil == Pipeline::Stencil::Test;
        if (isClear || !corners.touches(pipeline.clip)) return;
        if (blends != pipeline.blends) {
            flush();
            pipeline.blends = blends;
        }
        warp ? addTiles(texture, uv, corners, state) : addQuad(texture, uv, corners, state, ink);
    }

    void addQuad(Texture* texture, const Rect& uv, const Corners& whole, const DrawState& state,
                 const std::optional<Rect>& ink = std::nullopt) {
        if (texture) sample(texture);
        Rect inTexture = texture ? texture->uvInTexture(uv) : uv;
        Corners corners = whole;
        std::optional<Rect> inkWithin;
        if (ink && paintsTexelsOneToAPixel(whole, inTexture, *texture)) {
            // Each pixel then reads its own texel alone, so those outside the ink draw nothing.
            corners = {{whole.at(ink->x, ink->y), whole.at(ink->right(), ink->y), whole.at(ink->right(), ink->top()),
                        whole.at(ink->x, ink->top())}};
            inTexture = {inTexture.x + ink->x * inTexture.width, inTexture.y + ink->y * inTexture.height,
                         ink->width * inTexture.width, ink->height * inTexture.height};
            if (inTexture.width == 0 || inTexture.height == 0) return;
        } else if (ink && withinInk) {
            inkWithin = aroundInk(whole, inTexture, *texture, *ink);
        }
        // Only a texture of its own, unless asked: the quads of a shared page sample it in both ways, and would part
        // into more calls.
        const bool nearest =
            texture && gpu &&
            ((nearestOnPage && texture->page()) ||
             (texture->isAlone() && showsTexelsOneToAPixel(corners, inTexture, texture->size(), gpu->viewport())));
        if (const auto bands = bandsFor(texture, inTexture, corners)) {
            for (const Band& band : *bands) {
                DrawRun& run = newRun();
                run.mode.within = Rect(pipeline.clip.x, band.from, pipeline.clip.width, band.to - band.from);
                const Rect box = boxOf(corners).intersection(*run.mode.within);
                append(run, texture, inTexture, corners, state, {.nearest = nearest, .opaque = band.opaque}, box);
            }
            return;
        }
        if (inkWithin) {
            // The same quad, so the same pixels, within a clip of its own that leaves out only clear texels.
            DrawRun& run = newRun();
            run.mode.within = *inkWithin;
            append(run, texture, inTexture, corners, state, {.nearest = nearest, .opaque = false},
                   boxOf(corners).intersection(*inkWithin));
            return;
        }
        const Rect box = boxOf(corners);
        DrawRun* run = runFor(texture, nearest, box);
        if (!run) run = &newRun();
        if (!softOval && hidesWhatLiesUnder(texture, uv, corners, state))
            run->hiding.push_back({run->vertices.size() / 4, box});
        append(*run, texture, inTexture, corners, state,
               {.nearest = nearest, .opaque = texture ? texture->isOpaque() : !softOval}, box);
    }

    /// Whether a quad paints every pixel of its box with an opaque colour, and is large enough to hide much: its
    /// texels opaque, as are its colour and every sample, linear or nearest, that it reads of them.
    static bool hidesWhatLiesUnder(const Texture* texture, const Rect& uv, const Corners& corners,
                                   const DrawState& state) {
        const auto& [p, q, r, s] = corners.points;
        const bool upright = p.y == q.y && s.y == r.y && p.x == s.x && q.x == r.x;
        if (!upright || std::abs((q.x - p.x) * (s.y - p.y)) < LEAST_HIDING_AREA) return false;
        if (state.color.a != 255 || state.blend == BlendMode::Additive) return false;
        if (!texture) return true;
        if (texture->isAlone()) return texture->isOpaque() && !texture->isCoverage();
        return texture->opaqueBlocks().showsOpaque(uv);
    }

    /// The box on the screen outside which a blended quad samples only clear texels: its ink grown by the texels that
    /// a linear sample reaches, and by a pixel. None where that is no smaller than the quad, or clear pixels count.
    std::optional<Rect> aroundInk(const Corners& corners, const Rect& inTexture, const Texture& texture,
                                  const Rect& ink) const {
        if (!gpu || pipeline.stencil != Pipeline::Stencil::Test || !pipeline.blends) return std::nullopt;
        const Size texels = texelsOf(texture);
        const double acrossTexel = 1 / std::max(std::abs(inTexture.width) * texels.width, 1.0);
        const double upTexel = 1 / std::max(std::abs(inTexture.height) * texels.height, 1.0);
        const double left = std::max(ink.x - INK_REACH * acrossTexel, 0.0);
        const double right = std::min(ink.right() + INK_REACH * acrossTexel, 1.0);
        const double bottom = std::max(ink.y - INK_REACH * upTexel, 0.0);
        const double top = std::min(ink.top() + INK_REACH * upTexel, 1.0);
        if (left <= 0 && bottom <= 0 && right >= 1 && top >= 1) return std::nullopt;
        const Rect box = boxOf(
            {{corners.at(left, bottom), corners.at(right, bottom), corners.at(right, top), corners.at(left, top)}});
        const double pixel = DESIGN_SIZE.height / std::max(gpu->viewport().height, 1.0);
        return Rect{box.x - pixel, box.y - pixel, box.width + 2 * pixel, box.height + 2 * pixel};
    }

    /// Whether a quad of a picture that has its place shows its texels one to a pixel, where colour is blended: masks
    /// count clear pixels too, and an unblended draw writes them over what lies under them.
    bool paintsTexelsOneToAPixel(const Corners& corners, const Rect& inTexture, const Texture& texture) const {
        return gpu && pipeline.stencil == Pipeline::Stencil::Test && pipeline.blends &&
               showsTexelsOneToAPixel(corners, inTexture, texelsOf(texture), gpu->viewport());
    }

    /// The rows of a large picture that an upright quad shows, parted where they are opaque; none for a quad that is
    /// best drawn whole. Quads that change the stencil draw whole: there, clear pixels count too; so do quads drawn
    /// unblended, whose clear pixels replace what lies under them.
    std::optional<std::vector<Band>> bandsFor(const Texture* texture, const Rect& inTexture,
                                              const Corners& corners) const {
        if (!texture || !texture->isAlone() || !gpu || pipeline.stencil != Pipeline::Stencil::Test ||
            !pipeline.blends) {
            return std::nullopt;
        }
        const RowCoverage* rows = texture->rows();
        if (!rows) return std::nullopt;
        return bandsOf(*rows, inTexture, corners.points, pixelsPerPoint());
    }

    /// What a quad's texels allow its call, before its tint and blending have their say.
    struct Texels {
        bool nearest;
        bool opaque;
    };

    void append(DrawRun& run, Texture* texture, const Rect& inTexture, const Corners& corners, const DrawState& state,
                Texels texels, const Rect& box) {
        if (texture && !run.texture) run.mode.nearest = texels.nearest;
        if (texture) run.texture = texture;
        const std::uint8_t plain = texture ? 0 : softOval ? Vertex::SOFT_OVAL : 1;
        const Vertex::Effects effects{plain, state.grey, state.blend == BlendMode::Additive,
                                      texture && texture->isCoverage()};
        const auto vertex = [&](Vec2 at, double u, double v) {
            return Vertex{float(at.x), float(at.y), float(u), float(v), state.color, effects};
        };
        DrawMode& mode = run.mode;
        mode.withEffects = mode.withEffects || effects.plain || effects.grey || effects.additive || effects.coverage;
        mode.opaque = mode.opaque && texels.opaque && state.color.a == 255 && !effects.additive;
        run.add(box);
        run.vertices.insert(run.vertices.end(), {vertex(corners.points[0], inTexture.x, inTexture.y),
                                                 vertex(corners.points[1], inTexture.right(), inTexture.y),
                                                 vertex(corners.points[2], inTexture.right(), inTexture.top()),
                                                 vertex(corners.points[3], inTexture.x, inTexture.top())});
    }

    void addTiles(Texture* texture, const Rect& uv, const Corners& corners, const DrawState& state) {
        const auto tilesTowards = [&](Vec2 corner) {
            return std::clamp(std::ceil(corners.points[0].distanceTo(corner) / tileSize), 1.0, 128.0);
        };
        const double columns = tilesTowards(corners.points[1]);
        const double rows = tilesTowards(corners.points[3]);
        const auto warped = [&](int column, int row) { return (*warp)(corners.at(column / columns, row / rows)); };
        const Size tileUv(uv.width / columns, uv.height / rows);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                addQuad(texture, {{uv.x + x * tileUv.width, uv.y + y * tileUv.height}, tileUv},
                        {{warped(x, y), warped(x + 1, y), warped(x + 1, y + 1), warped(x, y + 1)}}, state);
            }
        }
    }

    /// Makes what follows change the stencil, within the clip of `base`.
    void useStencil(Pipeline base, Pipeline::Stencil mode, int level, double alphaThreshold = -1) {
        base.stencil = mode;
        base.stencilLevel = level;
        base.alphaThreshold = alphaThreshold;
        use(base);
    }

    void coverScreen() { addQuad(nullptr, {}, cornersOf({{}, DESIGN_SIZE}, {}), {}); }
};

Renderer::Renderer(Gpu* gpu) : _batcher(std::make_unique<Batcher>()) {
    _batcher->gpu = gpu;
}

Renderer::~Renderer() {
    // The atlas may have been handed to the thread that readies the driver.
    if (_batcher->gpu) _batcher->gpu->settle();
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& rect, const DrawState& state) {
    std::optional<Rect> ink;
    if (frame.ink && frame.texture && frame.size.width > 0 && frame.size.height > 0) {
        const Size& size = frame.size;
        ink = Rect(frame.ink->x / size.width, frame.ink->y / size.height, frame.ink->width / size.width,
                   frame.ink->height / size.height);
    }
    _batcher->add(frame.texture.get(), frame.uv, cornersOf(rect, state.transform), state, ink);
}

void Renderer::drawFrameWithinItsInk(const SpriteFrame& frame, const Rect& rect, const DrawState& state) {
    _batcher->withinInk = true;
    drawFrame(frame, rect, state);
    _batcher->withinInk = false;
}

void Renderer::setDrawingACrowd(bool crowd) {
    _batcher->nearestOnPage = crowd;
}

bool Renderer::isDrawingACrowd() const {
    return _batcher->nearestOnPage;
}

void Renderer::drawTexture(Texture& texture, const Rect& uv, const Rect& rect, const DrawState& state) {
    _batcher->add(&texture, uv, cornersOf(rect, state.transform), state);
}

void Renderer::fillRect(const Rect& rect, const DrawState& state) {
    _batcher->add(nullptr, {}, cornersOf(rect, state.transform), state);
}

void Renderer::fillSoftOval(const Rect& rect, const DrawState& state) {
    _batcher->softOval = true;
    _batcher->add(nullptr, Rect(-1, -1, 2, 2), cornersOf(rect, state.transform), state);
    _batcher->softOval = false;
}

void Renderer::fillQuad(const Vec2 (&corners)[4], const DrawState& state) {
    Corners onScreen;
    for (int i = 0; i < 4; ++i) onScreen.points[i] = state.transform.apply(corners[i]);
    _batcher->add(nullptr, {}, onScreen, state);
}

void Renderer::drawClipped(const Rect& rect, const Transform& transform, const Drawing& content) {
    const Pipeline outer = _batcher->pipeline;
    Pipeline inner = outer;
    inner.clip = outer.clip.intersection(transform.apply(rect));
    if (inner.clip.isEmpty()) return;
    _batcher->use(inner);
    if (turnsUprightToUpright(transform)) {
        content();
    } else {
        drawMasked([&] { fillRect(rect, {.transform = transform}); }, -1, false, content);
    }
    _batcher->use(outer);
}

void Renderer::drawMasked(const Drawing& mask, double alphaThreshold, bool inverted, const Drawing& content) {
    using enum Pipeline::Stencil;
    const Pipeline outer = _batcher->pipeline;
    const int level = outer.stencilLevel;

    // The pixels that may be drawn go one level up, and come back down afterwards.
    if (inverted) {
        _batcher->useStencil(outer, Raise, level);
        _batcher->coverScreen();
        _batcher->useStencil(outer, Lower, level + 1, alphaThreshold);
    } else {
        _batcher->useStencil(outer, Raise, level, alphaThreshold);
    }
    mask();
    _batcher->useStencil(outer, Test, level + 1);
    content();
    _batcher->useStencil(outer, Reset, level);
    _batcher->coverScreen();
    _batcher->use(outer);
}

void Renderer::drawApart(const Drawing& content) {
    const bool outer = std::exchange(_batcher->apart, true);
    content();
    _batcher->apart = outer;
}

void Renderer::drawWarped(const std::function<Vec2(Vec2)>& warp, double tileSize, const Drawing& content) {
    const auto* outerWarp = std::exchange(_batcher->warp, &warp);
    const double outerTileSize = std::exchange(_batcher->tileSize, tileSize);
    content();
    _batcher->warp = outerWarp;
    _batcher->tileSize = outerTileSize;
}

double Renderer::pixelsPerPoint() const {
    return _batcher->pixelsPerPoint();
}

void Renderer::openFirstAtlasPage() {
    if (!_batcher->gpu) return;
    _batcher->gpu->whenReady([&batcher = *_batcher] { batcher.atlas.openFirstPage(*batcher.gpu); });
}

void Renderer::openAtlasPageAhead() {
    if (!_batcher->gpu) return;
    _batcher->gpu->whenReady([&batcher = *_batcher] { batcher.atlas.openPageAhead(*batcher.gpu); });
}

bool Renderer::isDriverReadying() const {
    return _batcher->gpu && _batcher->gpu->isReadying();
}

void Renderer::beginFrame() {
    ++_batcher->frames;
    _batcher->stats = {};
    _batcher->lastPage = nullptr;
    _batcher->mainPageBefore = std::exchange(_batcher->mainPage, {});
    _batcher->mostQuads = 0;
    _batcher->pipeline = {};
    _batcher->warp = nullptr;
    _batcher->cleared = false;
    if (_batcher->gpu) _batcher->gpu->deleteGoneTextures();
}

std::int64_t Renderer::framesBegun() const {
    return _batcher->frames;
}

void Renderer::releaseSpareRoom() {
    if (_batcher->open == 0) _batcher->runs = {};
}

void Renderer::whenTheAtlasIsFull(std::function<bool(const AtlasPage*)> giveUpRoom) {
    _batcher->atlas.whenFull(std::move(giveUpRoom));
}

void Renderer::expectNewPictures(double atlasArea) {
    _batcher->atlas.expect(atlasArea);
}

FrameStats Renderer::endFrame() {
    _batcher->flush();
    _batcher->atlas.endFrame();
    if (_batcher->gpu) {
        _batcher->gpu->endFrame();
        _batcher->atlas.afterFrameDrawn(*_batcher->gpu, _batcher->frames);
        _batcher->gpu->releaseScratch();
    }
    return _batcher->stats;
}

}  // namespace pf
