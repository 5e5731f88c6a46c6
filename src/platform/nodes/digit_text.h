// A node that writes a number with the equally wide cells of a digit picture.
#pragma once

#include "platform/nodes/node.h"
#include "platform/render/sprite_frame.h"

namespace pf {

/// Anchored at its centre. The cells stand for consecutive characters from `first` on, row by row.
class DigitText : public Node {
public:
    DigitText();
    DigitText(std::string text, std::string_view picture, Size cell, char first = '0');

    void setStrip(std::string_view picture, Size cell, char first = '0');
    const std::string& text() const { return _text; }
    /// A character without a cell leaves a gap.
    void setText(std::string text);

protected:
    NodePtr cloneSelf() const override { return std::make_shared<DigitText>(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string _text;
    FramePtr _strip;
    Size _cell;
    char _first = '0';
};

}  // namespace pf
