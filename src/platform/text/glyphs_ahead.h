// Glyphs rendered on a worker thread, with a face of its own, while the frame that first shows them is drawn: a
// screen's first frame renders a hundred glyphs or more, which the main thread then mostly finds ready.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text/font.h"

namespace pf {

/// A glyph to render, as `Font::render` takes it.
struct GlyphOrder {
    char32_t character = 0;
    double pixelSize = 0;
    double outline = 0;
};

class GlyphsAhead {
public:
    /// Opens the worker's face on the worker, which takes a few milliseconds there: nothing is rendered ahead until
    /// it is open.
    GlyphsAhead();
    /// Waits for the worker.
    ~GlyphsAhead();
    GlyphsAhead(const GlyphsAhead&) = delete;
    GlyphsAhead& operator=(const GlyphsAhead&) = delete;

    /// Whether the worker is still opening its face or rendering orders.
    bool isBusy() const;
    /// Starts rendering the orders on the worker, in turn, in place of those started before; false, starting none,
    /// while the worker is busy or its face did not open.
    bool start(std::vector<GlyphOrder> orders);
    /// The bitmap of the order at that index of those started, waiting for it while the worker renders it; none when
    /// the worker has not begun it, which it then leaves to the caller. Once an index.
    std::optional<GlyphBitmap> take(std::size_t index);
    /// The worker renders no more of the orders started.
    void finish();

private:
    struct Batch;
    static void render(Font& font, Batch& batch);

    std::unique_ptr<Font> _font;
    std::shared_ptr<Batch> _batch;
    std::future<void> _worker;
};

}  // namespace pf
