// Reveals a rich text a little at a time.
#pragma once

#include "framework/scope.h"
#include "ui/text/rich_text_field.h"

namespace gm::Plugin {

class Typewriter : public fw::Scope {
public:
    Typewriter();
    ~Typewriter() override;

    /// The owner places it.
    const RichTextPtr& ui() const { return _text; }

    std::optional<std::string> content;
    std::optional<double> contentWidth;
    /// Seconds between two steps.
    std::optional<double> interval;
    double textSize = RichTextField::DEF_FONTSIZE;
    int textColor = LCColor::WHITE;

    /// The whole text shows.
    bool finished() const { return _finished; }

    /// Both throw when what they need has not been set.
    void write();
    void skipToEnd();

private:
    void revealMore();

    RichTextPtr _text;
    std::u32string _characters;
    std::size_t _revealed = 0;
    fw::Timer _timer;
    bool _finished = false;
};

}  // namespace gm::Plugin
