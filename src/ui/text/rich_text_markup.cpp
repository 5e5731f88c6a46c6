#include "ui/text/rich_text_markup.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "framework/util/math.h"

namespace gm::RichTextMarkup {
namespace {

constexpr auto NONE = std::string_view::npos;
constexpr std::string_view BLANKS = " \t\n\v\f\r";
constexpr std::string_view DIGITS = "0123456789";
/// The escape letter of each colour code, from 1. Code 9 has none.
constexpr std::string_view COLOR_LETTERS = "WRGBYOPK HST";

// Each `take` reads from the front of `rest`, and moves it on.

bool take(std::string_view& rest, std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
}

std::string_view takeFront(std::string_view& rest, std::size_t count) {
    const std::string_view front = rest.substr(0, count);
    rest.remove_prefix(front.size());
    return front;
}

std::string_view takeAll(std::string_view& rest, std::string_view characters) {
    return takeFront(rest, rest.find_first_not_of(characters));
}

bool takeAfterBlanks(std::string_view& rest, std::string_view word) {
    takeAll(rest, BLANKS);
    return take(rest, word);
}

std::string replaceColor(std::string_view rest) {
    std::string text;
    while (!rest.empty()) {
        const auto index = rest.size() > 1 && rest[0] == '#' && rest[1] != ' ' ? COLOR_LETTERS.find(rest[1]) : NONE;
        if (index != NONE) {
            text += fmt::format("<font color = {}>", index + 1);
            rest.remove_prefix(2);
        } else if (take(rest, "#n")) {
            text += "</font>";
        } else if (take(rest, "\n")) {
            text += "<br>";
        } else {
            text += takeFront(rest, 1);
        }
    }
    return text;
}

/// Takes the head of an underline escape, and answers its tag. The last "@e" begins `lastEnd` bytes before the end.
std::optional<std::string> takeUnderlineHead(std::string_view& text, std::size_t lastEnd) {
    std::string_view rest = text;
    if (!take(rest, "@U@")) return std::nullopt;
    const std::string_view color = takeAll(rest, DIGITS);
    if (!take(rest, "@")) return std::nullopt;
    const std::string_view width = takeAll(rest, DIGITS);
    if (!take(rest, "@")) return std::nullopt;
    const std::string_view id = takeFront(rest, rest.find('@'));
    if (!take(rest, "@") || rest.size() < lastEnd) return std::nullopt;
    text = rest;
    return fmt::format("<underline color = {} width = {}{}>", color, width,
                       id == " " ? "" : fmt::format(" id ={}", id));
}

std::string replaceUnderLine(std::string_view rest) {
    const std::size_t last = rest.rfind("@e");
    if (last == NONE) return std::string(rest);
    const std::size_t lastEnd = rest.size() - last;
    std::string text;
    while (!rest.empty()) {
        if (const auto tag = takeUnderlineHead(rest, lastEnd)) {
            text += *tag;
        } else if (take(rest, "@e")) {
            text += "</underline>";
        } else {
            text += takeFront(rest, 1);
        }
    }
    return text;
}

/// What follows `name =` in a tag, up to the tag's end.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != NONE; at = tag.find(name, at + 1)) {
        std::string_view rest = tag.substr(at + name.size());
        if (!takeAfterBlanks(rest, "=")) continue;
        takeAll(rest, BLANKS);
        return rest;
    }
    return std::nullopt;
}

std::optional<double> numberAttribute(std::string_view tag, std::string_view name) {
    std::string_view value = attribute(tag, name).value_or("");
    return fw::toNumber(takeAll(value, DIGITS));
}

/// The colour and the underline spans, each written as "<name ...>" and closed by "</name>".
enum class SpanKind { Font, Underline };
constexpr std::string_view SPAN_NAMES[] = {"font", "underline"};

std::string_view nameOf(SpanKind kind) {
    return SPAN_NAMES[static_cast<int>(kind)];
}

/// Takes "</name>", with blanks allowed around the name.
bool takeClosingTag(std::string_view& rest, std::string_view name) {
    std::string_view after = rest;
    if (!take(after, "</") || !takeAfterBlanks(after, name) || !takeAfterBlanks(after, ">")) return false;
    rest = after;
    return true;
}

/// Where the last closing tag of each kind of span begins, if there is one.
std::array<std::optional<std::size_t>, 2> lastClosingTags(std::string_view text) {
    std::array<std::optional<std::size_t>, 2> last;
    for (auto at = text.find("</"); at != NONE; at = text.find("</", at + 1)) {
        for (const SpanKind kind : {SpanKind::Font, SpanKind::Underline}) {
            std::string_view rest = text.substr(at);
            if (takeClosingTag(rest, nameOf(kind))) last[static_cast<int>(kind)] = at;
        }
    }
    return last;
}

/// Spans nest: the look of an inner span holds until its end, and the outer one's then holds again. A span opens
/// only where a closing tag of its kind stands somewhere after it, a closing tag ends the innermost open span of its
/// kind, and a span still open at the end of the text ends there.
class Splitter {
public:
    explicit Splitter(std::string_view text) : _text(text), _rest(text), _lastClosing(lastClosingTags(text)) {}

    std::vector<Run> run() {
        while (!_rest.empty()) {
            if (!takeFace() && !takeBreak() && !takeClosing() && !takeOpening()) takeText();
        }
        return std::move(_runs);
    }

private:
    struct Span {
        Run own;  ///< What its tag sets.
        bool open = true;
    };
    /// Positions in `_spans` of open spans, innermost last. A span that closes below the top stays in a stack until
    /// it comes to the top, so that no step costs more than the spans it passes once.
    using Stack = std::vector<std::size_t>;

    std::size_t offset() const { return static_cast<std::size_t>(_rest.data() - _text.data()); }

    /// The first ">" from the cursor on. The cursor only moves forward, so each byte is searched once.
    std::size_t nextTagEnd() {
        if (!_tagEnd || *_tagEnd < offset()) _tagEnd = _text.find('>', offset());
        return *_tagEnd;
    }

    bool takeFace() {
        if (_rest.size() < 3 || _rest[0] != '#' || _rest[1] < '0' || _rest[1] > '2') return false;
        if (DIGITS.find(_rest[2]) == NONE) return false;
        _runs.push_back({.kind = Run::Kind::Picture, .picture = (_rest[1] - '0') * 10 + _rest[2] - '0'});
        _rest.remove_prefix(3);
        return true;
    }

    bool takeBreak() {
        std::string_view rest = _rest;
        if (!take(rest, "<")) return false;
        if (!(take(rest, "b") || take(rest, "B")) || !(take(rest, "r") || take(rest, "R"))) return false;
        const std::size_t end = nextTagEnd();
        if (end == NONE) return false;
        _runs.push_back({.kind = Run::Kind::Break});
        _rest = _text.substr(end + 1);
        return true;
    }

    bool takeOpening() {
        for (const SpanKind kind : {SpanKind::Font, SpanKind::Underline}) {
            std::string_view rest = _rest;
            if (!take(rest, "<") || !takeAfterBlanks(rest, nameOf(kind))) continue;
            const std::size_t end = nextTagEnd();
            const auto closing = _lastClosing[static_cast<int>(kind)];
            if (end == NONE || !closing || *closing <= end) return false;
            open(kind, lookOf(kind, _text.substr(offset(), end - offset())));
            _rest = _text.substr(end + 1);
            return true;
        }
        return false;
    }

    /// Only the tag is read: words inside the span that say "id = 5" or "color = 2" change nothing.
    static Run lookOf(SpanKind kind, std::string_view tag) {
        Run own;
        if (const auto color = numberAttribute(tag, "color")) own.color = fw::toInt(*color);
        if (kind == SpanKind::Underline) {
            own.underline = numberAttribute(tag, "width").value_or(LINE_WIDTH);
            own.linkId = attribute(tag, "id");
        }
        return own;
    }

    void open(SpanKind kind, const Run& own) {
        const std::size_t at = _spans.size();
        _spans.push_back({.own = own});
        _openOfKind[static_cast<int>(kind)].push_back(at);
        if (own.color) _coloring.push_back(at);
        if (own.linkId) _linking.push_back(at);
    }

    bool takeClosing() {
        for (const SpanKind kind : {SpanKind::Font, SpanKind::Underline}) {
            std::string_view rest = _rest;
            if (!takeClosingTag(rest, nameOf(kind))) continue;
            Stack& ofKind = _openOfKind[static_cast<int>(kind)];
            if (ofKind.empty()) return false;
            _spans[ofKind.back()].open = false;
            ofKind.pop_back();
            _rest = rest;
            return true;
        }
        return false;
    }

    /// The innermost open span of the stack, if any.
    const Span* innermost(Stack& stack) {
        while (!stack.empty() && !_spans[stack.back()].open) stack.pop_back();
        return stack.empty() ? nullptr : &_spans[stack.back()];
    }

    /// Each part of the look comes from the innermost open span that sets it.
    Run currentLook() {
        Run look;
        if (const Span* span = innermost(_coloring)) look.color = span->own.color;
        if (const Span* span = innermost(_openOfKind[static_cast<int>(SpanKind::Underline)])) {
            look.underline = span->own.underline;
        }
        if (const Span* span = innermost(_linking)) look.linkId = span->own.linkId;
        return look;
    }

    /// Up to the next character that may begin markup. Text that follows text joins its run.
    void takeText() {
        const std::string_view text = takeFront(_rest, _rest.find_first_of("#<", 1));
        if (text.data() != _textEnd) {
            _runs.push_back(currentLook());
            _runs.back().text = text;
        } else {
            std::string_view& before = _runs.back().text;
            before = {before.data(), before.size() + text.size()};
        }
        _textEnd = _rest.data();
    }

    std::string_view _text;
    std::string_view _rest;
    std::array<std::optional<std::size_t>, 2> _lastClosing;
    std::vector<Span> _spans;  ///< Every span opened so far.
    std::array<Stack, 2> _openOfKind;
    Stack _coloring;
    Stack _linking;
    std::vector<Run> _runs;
    std::optional<std::size_t> _tagEnd;
    const char* _textEnd = nullptr;
};

}  // namespace

std::string rewrite(std::string_view content) {
    return replaceUnderLine(replaceColor(content));
}

std::vector<Run> split(std::string_view text) {
    return Splitter(text).run();
}

}  // namespace gm::RichTextMarkup
