// A node that shows text in the font: wrapped, aligned, outlined and sharp at any scale.
#pragma once

#include "platform/nodes/node.h"
#include "platform/text/font.h"
#include "platform/text/glyphs_ahead.h"
#include "platform/text/text_style.h"

namespace pf {

struct GlyphRun;
struct TextPicture;

/// Anchored at its centre. Its size follows its text, except along a side that its area fixes.
class Text : public Node {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    Text(std::string text, double fontSize, Color color = colors::White);

    const std::string& text() const { return _text; }
    void setText(std::string text);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    double fontSize() const { return _style.fontSize; }
    void setFontSize(double fontSize);
    Color textColor() const { return _style.color; }
    void setTextColor(Color color);
    /// A width of 0 takes the outline off.
    void setOutline(Color color, double width);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);

    /// Text wraps at the area's width and is aligned within the area; a side of 0 follows the text.
    Size area() const { return _area; }
    void setArea(Size area);
    /// The same as `setArea`.
    void setSize(Size size) override { setArea(size); }

    /// The size of the text itself, whatever the area.
    Size textSize() const { return _textSize; }
    const std::vector<TextLine>& lines() const { return _lines; }
    /// A wrapped line ends after its last phrase mark rather than inside a word, where the mark lies far enough along
    /// (`breakBetweenPhrases`): for a few lines of words in a box, which may take a line more.
    void setBreaksBetweenPhrases(bool breaks);

    /// Draws its glyphs as one picture painted once, outlines under fills: one quad a frame instead of one a glyph
    /// and outline, and the glyph atlas's purges pass it by. For the many short texts that stand on the screen at
    /// once; a text that changes often is painted anew each time, and a faded one fades as one picture, its outline
    /// still hidden under its fill.
    void setDrawnWhole(bool whole);

    /// Lays out and paints its glyphs as its next draw at that transform to the screen would, if that draw would.
    void placeGlyphsAhead(const Transform& toScreen, double pixelsPerPoint);
    /// Adds the glyphs that its next draw at that transform to the screen would place, if it would, in its order.
    void orderGlyphsAhead(const Transform& toScreen, double pixelsPerPoint, std::vector<GlyphOrder>& orders) const;

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Text>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();
    /// Lays the wrapped lines out again, ending them between phrases.
    void breakLinesBetweenPhrases(Font& font);
    std::shared_ptr<const GlyphRun> placeGlyphs(double density) const;
    /// Places its glyphs, or paints its picture, for that density if it has not.
    void prepare(double density);
    /// The glyphs' pixels a point, drawn at that scale.
    double densityAt(double pixelsPerPoint, double scale) const;

    std::string _text;
    TextStyle _style;
    Size _area;
    Size _textSize;
    std::vector<TextLine> _lines;
    std::shared_ptr<const GlyphRun> _glyphs;
    bool _drawnWhole = false;
    bool _breaksBetweenPhrases = false;
    std::shared_ptr<const TextPicture> _picture;  ///< While drawn whole, for the last density drawn.
};

}  // namespace pf
