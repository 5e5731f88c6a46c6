#include "ui/text/rich_phrase_lines.h"

#include <vector>

#include "model/core/markup.h"
#include "platform/base/utf8.h"
#include "platform/text/line_breaks.h"
#include "platform/text/phrase_lines.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

constexpr std::u32string_view PHRASE_MARKS = U"，。！？；：、…";
constexpr std::u32string_view OPENING_BRACKETS = U"（“《「【";
constexpr std::u32string_view COLOR_LETTERS = U"WRGBYOPKHST";
constexpr char32_t GUARD = U'\u2060';

/// A character that the text shows, where it stands in the markup.
struct Shown {
    std::size_t at = 0;
    std::size_t length = 1;   ///< 2 for a character of markup that a guard makes plain
    bool breakAfter = false;  ///< the markup breaks the line after it
};

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Past the "@U@colour@width@id@" that opens an underline escape, or `npos` when its fields do not close.
std::size_t pastUnderlineFields(std::u32string_view text, std::size_t at) {
    std::size_t end = at + 2;
    for (int field = 0; field < 3 && end != std::u32string_view::npos; ++field) end = text.find(U'@', end + 1);
    return end == std::u32string_view::npos ? end : end + 1;
}

/// The characters that the markup shows, in order; faces, escapes, tags and guards show none.
std::vector<Shown> shownCharacters(std::u32string_view text) {
    std::vector<Shown> shown;
    bool underlined = false;
    const auto breakHere = [&] {
        if (!shown.empty()) shown.back().breakAfter = true;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = text[at];
        const char32_t next = at + 1 < text.size() ? text[at + 1] : 0;
        if ((c == U'#' || c == U'@' || c == U'<') && next == GUARD) {
            shown.push_back({at, 2});
            at += 2;
        } else if (c == U'#' && (next == U'n' || COLOR_LETTERS.find(next) != std::u32string_view::npos)) {
            at += 2;
        } else if (c == U'#' && next >= U'0' && next <= U'2' && at + 2 < text.size() && isDigit(text[at + 2])) {
            at += 3;
        } else if (c == U'@' && text.substr(at).starts_with(U"@U@") && pastUnderlineFields(text, at) != text.npos) {
            underlined = true;
            at = pastUnderlineFields(text, at);
        } else if (c == U'@' && next == U'e' && underlined) {
            underlined = false;
            at += 2;
        } else if (c == U'<' && text.find(U'>', at) != std::u32string_view::npos) {
            const std::u32string_view tag = text.substr(at, text.find(U'>', at) + 1 - at);
            if (tag.size() > 2 && (tag[1] == U'b' || tag[1] == U'B') && (tag[2] == U'r' || tag[2] == U'R')) breakHere();
            at += tag.size();
        } else if (c == U'\n') {
            breakHere();
            ++at;
        } else {
            shown.push_back({at});
            ++at;
        }
    }
    return shown;
}

std::vector<std::u32string> linesOf(const std::u32string& text, double width, double size) {
    const auto field = pf::make<RichTextField>();
    field->setText(pf::utf8::encode(text), width, size);
    return field->lineTexts();
}

/// Where, counted in shown characters, the line that starts at `start` may end: after its last phrase mark, past the
/// closing marks that go with it, or before an opening bracket, whichever is later; 0 for nowhere.
std::size_t phraseCut(const std::u32string& line, std::size_t start) {
    const std::size_t mark = line.find_last_of(PHRASE_MARKS);
    std::size_t cut = mark == std::u32string::npos ? 0 : mark + 1;
    while (cut > 0 && cut < line.size() && pf::mayNotBeginLine(line[cut])) ++cut;
    const std::size_t bracket = line.find_last_of(OPENING_BRACKETS);
    if (bracket != std::u32string::npos && bracket > cut) cut = bracket;
    if (cut == 0 || cut >= line.size() || cut < pf::SHORTEST_PHRASE_LINE * static_cast<double>(line.size())) return 0;
    return start + cut;
}

/// Where a line may end one character short, so that the next does not start with a lone character before a phrase
/// mark; 0 for nowhere.
std::size_t loneCharacterCut(const std::u32string& line, const std::u32string& next, std::size_t start) {
    if (line.size() < 3 || next.size() < 2 || PHRASE_MARKS.find(next[1]) == std::u32string_view::npos) return 0;
    const char32_t last = line[line.size() - 1];
    const char32_t before = line[line.size() - 2];
    if (PHRASE_MARKS.find(before) != std::u32string_view::npos || pf::mayNotBeginLine(last)) return 0;
    if (PHRASE_MARKS.find(next[0]) != std::u32string_view::npos) return 0;
    return start + line.size() - 1;
}

/// Where a line may end after a phrase mark that stands before two fifths of it: when the clause after it, to its own
/// mark on the next line, then fits one line whole; 0 for nowhere.
std::size_t clauseCut(const std::u32string& line, const std::u32string& next, std::size_t start, double width,
                      double size) {
    const std::size_t mark = line.find_last_of(PHRASE_MARKS);
    const std::size_t ends = next.find_first_of(PHRASE_MARKS);
    if (mark == std::u32string::npos || ends == std::u32string::npos) return 0;
    std::size_t cut = mark + 1;
    while (cut < line.size() && pf::mayNotBeginLine(line[cut])) ++cut;
    if (cut >= line.size() || linesOf(line.substr(cut) + next.substr(0, ends + 1), width, size).size() != 1) return 0;
    return start + cut;
}

/// The line ends after a phrase mark, or the next begins with an opening bracket.
bool endsBetweenPhrases(const std::u32string& line, const std::u32string& next) {
    return PHRASE_MARKS.find(line.back()) != std::u32string_view::npos ||
           (!next.empty() && OPENING_BRACKETS.find(next.front()) != std::u32string_view::npos);
}

}  // namespace

std::string breakRichTextBetweenPhrases(std::string_view markup, double width, double size, Clauses clauses) {
    std::u32string text = pf::utf8::decode(markup);
    std::vector<std::u32string> lines = linesOf(text, width, size);
    std::size_t start = 0;
    for (std::size_t index = 0; index + 1 < lines.size(); start += lines[index++].size()) {
        const std::vector<Shown> shown = shownCharacters(text);
        std::size_t count = 0;
        for (const auto& line : lines) count += line.size();
        if (count != shown.size()) return std::string(markup);
        const std::u32string& line = lines[index];
        const std::size_t end = start + line.size();
        if (line.empty() || shown[end - 1].breakAfter || endsBetweenPhrases(line, lines[index + 1])) continue;
        std::size_t cut = phraseCut(line, start);
        if (clauses == Clauses::KeptWhole) {
            if (cut == 0) cut = clauseCut(line, lines[index + 1], start, width, size);
            if (cut == 0) cut = loneCharacterCut(line, lines[index + 1], start);
        }
        if (cut == 0) continue;
        text.insert(shown[cut - 1].at + shown[cut - 1].length, 1, U'\n');
        lines = linesOf(text, width, size);
    }
    return pf::utf8::encode(text);
}

}  // namespace gm
