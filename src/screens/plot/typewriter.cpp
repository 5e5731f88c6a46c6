/*
 * Types out `content` on a timer: write() decodes it to code points so that no step splits one,
 * revealMore() lengthens the shown prefix, and skipToEnd() stops the timer and shows the whole.
 */
#include "screens/plot/typewriter.h"

#include "framework/error.h"
#include "platform/base/utf8.h"

namespace gm::Plugin {
namespace {

/// A colour span shows whole, and so does a face, which no "#" closes.
std::size_t endOfStep(std::u32string_view text, std::size_t start) {
    if (text[start] != U'#') return start + 1;
    const std::size_t closing = text.find(U'#', start + 1);
    // The step takes the closing mark and one character after it: marks at 0 and 7 end it at 9.
    // Without a closing mark it takes three characters, or what is left.
    return std::min(text.size(), closing == text.npos ? start + 3 : closing + 2);
}

}  // namespace

Typewriter::Typewriter() : _text(pf::make<RichTextField>()) {}

Typewriter::~Typewriter() {
    _text->removeFromParent();
}

void Typewriter::write() {
    if (!content || !contentWidth || !interval) throw fw::Error("参数错误！");
    _characters = pf::utf8::decode(*content);
    _revealed = 0;
    _finished = false;
    // Started before the first step, since empty content ends in that step and skipToEnd() must
    // then stop this timer.
    _timer = every(*interval, &Typewriter::revealMore);
    revealMore();
}

void Typewriter::revealMore() {
    if (_revealed >= _characters.size()) return skipToEnd();
    _revealed = endOfStep(_characters, _revealed);
    const std::string shown = pf::utf8::encode(std::u32string_view(_characters).substr(0, _revealed));
    _text->setText(shown + (_revealed % 2 == 0 ? "_" : ""), *contentWidth, textSize, textColor);
}

void Typewriter::skipToEnd() {
    if (!content || !contentWidth) throw fw::Error("参数错误！");
    _timer.remove();
    _finished = true;
    _text->setText(*content, *contentWidth, textSize, textColor);
}

}  // namespace gm::Plugin
