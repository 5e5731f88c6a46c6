#include "platform/text/glyphs_ahead.h"

namespace pf {
namespace {

/// An order is free until the worker takes it to render, or the main thread takes it to render itself or is given
/// what the worker rendered.
enum Claim : int { Free, Rendering, Done, Given };

/// A glyph that the worker renders first, so that the face's hinting is set up before any order waits for it.
constexpr GlyphOrder WARMING{U'\u4E2D', 20, 0};

}  // namespace

struct GlyphsAhead::Batch {
    explicit Batch(std::vector<GlyphOrder> given)
        : orders(std::move(given)), bitmaps(orders.size()), claims(orders.size()) {}

    /// Whoever turns a claim from free renders that glyph.
    bool claim(std::size_t index, Claim by) {
        int expected = Free;
        return claims[index].compare_exchange_strong(expected, by, std::memory_order_acq_rel);
    }

    void settle(std::size_t index, Claim as) {
        claims[index].store(as, std::memory_order_release);
        claims[index].notify_all();
    }

    std::vector<GlyphOrder> orders;
    std::vector<GlyphBitmap> bitmaps;
    std::vector<std::atomic<int>> claims;
    std::atomic<bool> finished = false;
};

GlyphsAhead::GlyphsAhead() {
    _worker = std::async(std::launch::async, [this] {
        auto font = std::make_unique<Font>();
        font->render(WARMING.character, WARMING.pixelSize, WARMING.outline);
        _font = std::move(font);
    });
}

GlyphsAhead::~GlyphsAhead() {
    finish();
    if (_worker.valid()) _worker.wait();
}

bool GlyphsAhead::isBusy() const {
    return _worker.valid() && _worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool GlyphsAhead::start(std::vector<GlyphOrder> orders) {
    if (isBusy()) return false;
    try {
        if (_worker.valid()) _worker.get();
    } catch (const std::exception&) {
        // The face did not open: the main thread's own face, opened from the same file, says why.
    }
    if (!_font) return false;
    _batch = std::make_shared<Batch>(std::move(orders));
    _worker = std::async(std::launch::async, [font = _font.get(), batch = _batch] { render(*font, *batch); });
    return true;
}

void GlyphsAhead::render(Font& font, Batch& batch) {
    for (std::size_t index = 0; index < batch.orders.size() && !batch.finished.load(); ++index) {
        if (!batch.claim(index, Rendering)) continue;
        const GlyphOrder& order = batch.orders[index];
        try {
            batch.bitmaps[index] = font.render(order.character, order.pixelSize, order.outline);
        } catch (const std::exception&) {
            batch.settle(index, Given);  // The main thread renders it, and finds the fault itself.
            return;
        }
        batch.settle(index, Done);
    }
}

std::optional<GlyphBitmap> GlyphsAhead::take(std::size_t index) {
    if (!_batch || index >= _batch->orders.size() || _batch->claim(index, Given)) return std::nullopt;
    auto& claim = _batch->claims[index];
    claim.wait(Rendering, std::memory_order_acquire);
    if (claim.load(std::memory_order_acquire) != Done) return std::nullopt;
    claim.store(Given, std::memory_order_relaxed);
    return std::move(_batch->bitmaps[index]);
}

void GlyphsAhead::finish() {
    if (_batch) _batch->finished.store(true);
    _batch.reset();
}

}  // namespace pf
