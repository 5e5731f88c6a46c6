// The widget for marked-up text: colours, faces, line breaks and links. docs/toolkit.md describes the markup.
//
//     RichTextField::addTo(*child("frame/rules"), "消耗#R20#n水晶", 20, LCColor::BROWN);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/widget.h"
#include "ui/ui_style.h"

namespace gm {

/// Its origin is the top left corner of the text, which hangs below it. Its own size stays 0: ask `getSize`.
class RichTextField : public pf::Widget {
public:
    using LCColor = gm::LCColor;
    using PieceHandler = std::function<void(pf::Widget& piece, const pf::Touch& touch, RichTextField& field)>;

    static constexpr double DEF_WIDTH = 960;
    static constexpr double DEF_FONTSIZE = 24;
    static constexpr double DEF_LEADING = 8;
    static constexpr double DEF_LINE_HEIGHT = 25;
    static constexpr int ALL_LINES = -1;
    /// The tag of the pieces that are links.
    static constexpr int LINK_TAG = 1;

    /// A field in the top left corner of `box`, wrapped at its width.
    static std::shared_ptr<RichTextField> addTo(pf::Node& box, std::string_view content, double size = DEF_FONTSIZE,
                                                int color = LCColor::WHITE);

    /// Replaces everything. `leading` is the gap above each line. No text makes it fail. Words of another player
    /// inside `content` must have gone through `escapeMarkup`.
    void setText(std::string_view content, double width = DEF_WIDTH, double size = DEF_FONTSIZE,
                 int color = LCColor::WHITE, int lineNum = ALL_LINES, double leading = DEF_LEADING);
    /// For a whole text written by another player: colours and line breaks work, and all else shows as typed.
    void setPlayerText(std::string_view words, double width = DEF_WIDTH, double size = DEF_FONTSIZE,
                       int color = LCColor::WHITE, int lineNum = ALL_LINES, double leading = DEF_LEADING);

    /// The line width that was asked for, and the height of all lines, cut ones included.
    pf::Size getSize() const { return _blockSize; }
    /// The width of the longest line, for centring.
    double usedWidth() const { return _usedWidth; }
    int getLineNum() const { return _lineCount; }
    /// The words of each shown line, top first; pictures add nothing to them.
    std::vector<std::u32string> lineTexts() const;
    /// The text with its escapes rewritten to tags.
    const std::string& getText() const { return _content; }

    /// The size of a text in one label, markup counted as letters, except that "<br>" breaks the line.
    static pf::Size getWordSize(std::string_view word, double fontSize = DEF_FONTSIZE);

    /// Both act on the present pieces only. A handler hears every phase, and takes the place of the links' actions.
    void setUnderLineTouchEnable(bool enable);
    void setRichTextTouchEnable(bool enable, const PieceHandler& onClickLabel = {});
    /// Makes a tap on any present piece run `handler`, in place of the links' actions.
    void setOnTextTap(std::function<void()> handler);
    /// Outlines the present pieces, for light words on a background that is not dark.
    void setOutline(pf::Color color, double width);

    std::string shownText() const override { return _plainWords; }
    bool speaksForChildren() const override { return true; }

protected:
    pf::NodePtr cloneSelf() const override { return std::make_shared<RichTextField>(*this); }

private:
    std::string _content;
    std::string _plainWords;
    pf::Size _blockSize;
    double _usedWidth = 0;
    int _lineCount = 0;
};

using RichTextPtr = std::shared_ptr<RichTextField>;

}  // namespace gm
