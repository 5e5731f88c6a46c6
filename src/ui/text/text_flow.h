// Sets pieces of text and pictures side by side in lines of one width, and stacks the lines.
#pragma once

#include <string_view>
#include <vector>

#include "platform/widgets/label.h"

namespace gm {

class TextFlow {
public:
    struct Picture {
        pf::NodePtr node;
        pf::Size room;    ///< What it takes of the line.
        pf::Vec2 offset;  ///< Of its anchor from the bottom left of that room.
    };

    explicit TextFlow(double lineWidth) : _lineWidth(lineWidth) {}

    /// Cuts at any character but inside a run of Latin letters, digits and signs, which goes to the next line whole
    /// unless it is longer than a line, and keeps to the rules of Chinese line breaking: a closing mark takes the
    /// character before it along, also from the text added before, and an opening bracket goes with what follows.
    /// Cutting strictly at any character would split words and numbers and start lines with a closing mark, which a
    /// reader takes for a fault, so those two rules are kept over a plain cut. Answers one label for each line that
    /// the text touches. A character that is wider than the line gets a line of its own.
    std::vector<std::shared_ptr<pf::Label>> addText(std::string_view text, const pf::TextStyle& style);
    void addPicture(const Picture& picture);
    void newLine(double leastHeight = 0) {
        _lines.push_back({.height = leastHeight});
        _tail = {};
    }

    /// Hangs the lines below the parent's origin, each under a gap of `leading`, and answers the height of all of
    /// them. With a positive `shownLines`, only that many are added to the parent.
    double hangOn(pf::Node& parent, double leading, int shownLines = 0) const;

    int lineCount() const { return static_cast<int>(_lines.size()); }
    double usedWidth() const;

private:
    struct Line {
        double height = 0;
        double hOffset = 0;
        std::vector<pf::NodePtr> elements{};
    };

    /// The text label that ends the current line, so that a closing mark that follows can take its last characters.
    struct Tail {
        std::shared_ptr<pf::Label> label;
        std::u32string characters;
        pf::TextStyle style;
    };

    bool fits(double width) const;
    void place(pf::NodePtr node, pf::Size room, pf::Vec2 offset);
    void placeText(std::u32string characters, double width, const pf::TextStyle& style,
                   std::vector<std::shared_ptr<pf::Label>>& labels);
    /// Takes the last `count` characters off the tail label, and answers them.
    std::u32string shortenTail(std::size_t count);

    double _lineWidth;
    std::vector<Line> _lines{1};
    Tail _tail;
};

}  // namespace gm
