#include "ui/text/rich_text_markup.h"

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

class Splitter {
public:
    /// `look` is that of the span whose inside is split; there are no further spans in it.
    Splitter(std::string_view text, std::vector<Run>& runs, const std::optional<Run>& look = {})
        : _rest(text), _runs(runs), _look(look.value_or(Run{})), _font{"font", !look}, _underline{"underline", !look} {}

    void run() {
        while (!_rest.empty()) {
            if (!takeFace() && !takeBreak() && !takeSpan(_font) && !takeSpan(_underline)) takeText();
        }
    }

private:
    struct SpanKind {
        std::string_view name;
        bool possible;  ///< Cleared once a search for its closing tag has failed, so that none is repeated.
    };

    bool takeFace() {
        if (_rest.size() < 3 || _rest[0] != '#' || _rest[1] < '0' || _rest[1] > '2') return false;
        if (DIGITS.find(_rest[2]) == NONE) return false;
        _runs.push_back({.kind = Run::Kind::Picture, .picture = (_rest[1] - '0') * 10 + _rest[2] - '0'});
        _rest.remove_prefix(3);
        return true;
    }

    bool takeBreak() {
        std::string_view rest = _rest;
        if (!_breakPossible || !take(rest, "<")) return false;
        if (!(take(rest, "b") || take(rest, "B")) || !(take(rest, "r") || take(rest, "R"))) return false;
        takeFront(rest, rest.find('>'));
        _breakPossible = take(rest, ">");
        if (!_breakPossible) return false;
        _runs.push_back({.kind = Run::Kind::Break});
        _rest = rest;
        return true;
    }

    bool takeSpan(SpanKind& kind) {
        std::string_view rest = _rest;
        if (!kind.possible || !take(rest, "<") || !takeAfterBlanks(rest, kind.name)) return false;
        const std::string_view tag = takeFront(rest, rest.find('>'));
        const auto inside = take(rest, ">") ? takeUpToClosingTag(rest, kind.name) : std::nullopt;
        kind.possible = inside.has_value();
        if (!inside) return false;

        Run look;
        if (const auto color = numberAttribute(tag, "color")) look.color = fw::toInt(*color);
        if (&kind == &_underline) {
            look.underline = numberAttribute(tag, "width").value_or(LINE_WIDTH);
            look.linkId = attribute(tag, "id");
        }
        Splitter(*inside, _runs, look).run();
        _rest = rest;
        return true;
    }

    static std::optional<std::string_view> takeUpToClosingTag(std::string_view& text, std::string_view name) {
        for (auto at = text.find("</"); at != NONE; at = text.find("</", at + 1)) {
            std::string_view rest = text.substr(at + 2);
            if (!takeAfterBlanks(rest, name) || !takeAfterBlanks(rest, ">")) continue;
            const std::string_view inside = text.substr(0, at);
            text = rest;
            return inside;
        }
        return std::nullopt;
    }

    /// Up to the next character that may begin markup. Text that follows text joins its run.
    void takeText() {
        const std::string_view text = takeFront(_rest, _rest.find_first_of("#<", 1));
        if (text.data() != _textEnd) {
            _runs.push_back(_look);
            _runs.back().text = text;
        } else {
            std::string_view& before = _runs.back().text;
            before = {before.data(), before.size() + text.size()};
        }
        _textEnd = _rest.data();
    }

    std::string_view _rest;
    std::vector<Run>& _runs;
    Run _look;
    SpanKind _font;
    SpanKind _underline;
    bool _breakPossible = true;
    const char* _textEnd = nullptr;
};

}  // namespace

std::string rewrite(std::string_view content) {
    return replaceUnderLine(replaceColor(content));
}

std::vector<Run> split(std::string_view text) {
    std::vector<Run> runs;
    Splitter(text, runs).run();
    return runs;
}

}  // namespace gm::RichTextMarkup
