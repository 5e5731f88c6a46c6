// A widget that shows a text in one colour.
#pragma once

#include "platform/text/text_style.h"
#include "platform/widgets/widget.h"

namespace pf {

class Text;

/// Its size follows its text, except along a side that its area fixes. Empty, it is still one line high.
class Label : public Widget {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});
    Label(std::string text, double fontSize, Color color = colors::White);

    const std::string& text() const;
    void setText(std::string text);

    const TextStyle& style() const;
    void setStyle(const TextStyle& style);
    double fontSize() const { return style().fontSize; }
    void setFontSize(double fontSize);
    /// The colour of the letters; `setColor` only tints it.
    Color textColor() const { return style().color; }
    void setTextColor(Color color);
    /// A width of 0 takes the outline off.
    void setOutline(Color color, double width);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// See `Text::setDrawnWhole`.
    void setDrawnWhole(bool whole);

    /// The text wraps at the area's width and is aligned within the area; a side of 0 follows the text.
    Size area() const { return _area; }
    void setArea(Size area);
    void setSize(Size size) override { setArea(size); }
    /// Instead of wrapping, a text wider than the area is drawn smaller.
    void setShrinksToFit(bool shrinks);

    /// The size of the text as it is drawn, whatever the area.
    Size textSize() const;
    std::string shownText() const override { return text(); }

protected:
    NodePtr cloneSelf() const override { return std::make_shared<Label>(*this); }
    void onCloned(const Node& original) override;

private:
    void arrange();

    std::shared_ptr<Text> _text;
    Size _area;
    bool _shrinks = false;
};

}  // namespace pf
