/*
 * Draws a picture by cutting each axis of the node into spans and drawing every pairing of a
 * vertical span with a horizontal one. The fill decides the spans, and the shown part then trims
 * them. A whole, stretched picture skips all this and is drawn in one call.
 */
#include "platform/nodes/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"

namespace pf {
namespace {

/// Along one axis: a stretch of the node, and the stretch of the picture that it shows.
struct Span {
    double from;
    double to;
    double pictureFrom;
    double pictureTo;

    // Divides by the span's length, which is above zero here: it is asked only once a trimmed
    // piece with some length is left.
    double pictureAt(double at) const { return mix(pictureFrom, pictureTo, (at - from) / (to - from)); }
};

/// How one axis of the picture covers one axis of the node.
struct Axis {
    Sprite::Fill fill;
    double length;
    double pictureLength;
    double firstBorder;
    double lastBorder;
    double repeatOffset;
    double shownFrom;
    double shownTo;

    void forEachSpan(const auto& use) const {
        const auto shown = [&](const Span& span) {
            const double from = std::max(span.from, shownFrom * length);
            const double to = std::min(span.to, shownTo * length);
            // Trimming cuts the picture along with the node, so nothing is squeezed: 0 to 200
            // showing 0 to 100, shown up to 0.3, becomes 0 to 60 showing 0 to 30.
            if (from < to) use(Span{from, to, span.pictureAt(from), span.pictureAt(to)});
        };
        if (fill == Sprite::Fill::Stretch) return shown({0, length, 0, pictureLength});
        if (fill == Sprite::Fill::NineSlice) return slices(shown);
        // The first copy starts at 0 or less than one copy before it: for a picture 100 long,
        // offset 30 gives -30 and offset -30 gives -70.
        const double first = std::floor(repeatOffset / pictureLength) * pictureLength - repeatOffset;
        for (double at = first; at < length; at += pictureLength) shown({at, at + pictureLength, 0, pictureLength});
    }

    void slices(const auto& use) const {
        // Borders shrink when they do not fit, in the picture or in the node.
        const auto fit = [](double room, double borders) { return borders > room ? room / borders : 1; };
        const double inPicture = fit(pictureLength, firstBorder + lastBorder);
        const double first = firstBorder * inPicture;
        const double last = lastBorder * inPicture;
        // Two borders of 30 in a node 40 long shrink to 20 each, which leaves the middle no room.
        const double inNode = fit(length, first + last);
        use({0, first * inNode, 0, first});
        use({first * inNode, length - last * inNode, first, pictureLength - last});
        use({length - last * inNode, length, pictureLength - last, pictureLength});
    }
};

Insets thirdsOf(Size size) {
    return {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
}

}  // namespace

Sprite::Sprite() {
    setAnchor(anchor::Center);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

Sprite::Sprite(FramePtr frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setPicture(std::string_view picture) {
    // Copied before the frame is set, as the view may point into this sprite's own name, which
    // setFrame clears.
    std::string name(picture);
    setFrame(name.empty() ? nullptr : Engine::current().pictures().get(name));
    // Must follow setFrame, which clears the name.
    _picture = std::move(name);
}

void Sprite::setFrame(FramePtr frame) {
    _frame = std::move(frame);
    _picture.clear();
    // A null frame leaves the size as it was.
    if (_frame && (_fill == Fill::Stretch || size() == Size())) Node::setSize(_frame->size);
}

void Sprite::setNineSlice(std::optional<Insets> insets) {
    _fill = Fill::NineSlice;
    _insets = insets;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    // The spans divide by the picture's length and step by it, so an empty picture must not get
    // further.
    if (!_frame || _frame->size.isEmpty() || size().isEmpty()) return;
    // Only this path heeds the drawing within the ink; other fills and partly shown pictures
    // ignore it.
    if (_fill == Fill::Stretch && _shownPart == Rect(0, 0, 1, 1)) {
        return _withinInk ? renderer.drawFrameWithinItsInk(*_frame, Rect({}, size()), state)
                          : renderer.drawFrame(*_frame, Rect({}, size()), state);
    }

    const Size picture = _frame->size;
    const Insets borders = _insets.value_or(_frame->insets.value_or(thirdsOf(picture)));
    const Rect shown = _shownPart.intersection({0, 0, 1, 1});
    const Axis across{_fill,         width(),         picture.width, borders.left,
                      borders.right, _repeatOffset.x, shown.x,       shown.right()};
    // This axis runs from the bottom up, so the bottom border comes first.
    const Axis upward{_fill,       height(),        picture.height, borders.bottom,
                      borders.top, _repeatOffset.y, shown.y,        shown.top()};
    upward.forEachSpan([&](const Span& y) {
        across.forEachSpan([&](const Span& x) {
            const Rect source(x.pictureFrom, y.pictureFrom, x.pictureTo - x.pictureFrom, y.pictureTo - y.pictureFrom);
            renderer.drawFrame(_frame->part(source), {x.from, y.from, x.to - x.from, y.to - y.from}, state);
        });
    });
}

}  // namespace pf
