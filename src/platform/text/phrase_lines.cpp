#include "platform/text/phrase_lines.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/text/font.h"
#include "platform/text/line_breaks.h"

namespace pf {
namespace {

constexpr std::u32string_view PHRASE_MARKS = U"，。！？；：、…";

/// Where the line may be cut after its last phrase mark, past the closing marks that must go along with it; 0 when it
/// has none.
std::size_t afterLastPhrase(std::u32string_view line) {
    const std::size_t mark = line.find_last_of(PHRASE_MARKS);
    if (mark == std::u32string_view::npos) return 0;
    std::size_t cut = mark + 1;
    while (cut < line.size() && mayNotBeginLine(line[cut])) ++cut;
    return cut;
}

}  // namespace

std::string breakBetweenPhrases(std::string_view text, double fontSize, double width) {
    Font& font = Engine::current().font();
    std::u32string rest = utf8::decode(text);
    std::u32string broken;
    for (;;) {
        const auto lines = font.wrap(utf8::encode(rest), fontSize, width);
        if (lines.size() < 2) break;
        const std::u32string& line = lines.front().characters;
        std::size_t taken = line.size();
        while (taken < rest.size() && rest[taken] == U' ') ++taken;
        const bool wrapped = taken < rest.size() && rest[taken] != U'\n';
        const bool endsAPhrase = !line.empty() && PHRASE_MARKS.find(line.back()) != std::u32string_view::npos;
        const std::size_t cut = afterLastPhrase(line);
        if (wrapped && !endsAPhrase && cut < line.size() && cut >= SHORTEST_PHRASE_LINE * line.size()) {
            broken += rest.substr(0, cut) + U'\n';
            rest.erase(0, cut);
            continue;
        }
        if (taken < rest.size() && rest[taken] == U'\n') ++taken;
        taken = std::max<std::size_t>(taken, 1);  // a line always moves the text on
        broken += rest.substr(0, taken);
        rest.erase(0, taken);
    }
    return utf8::encode(broken + rest);
}

}  // namespace pf
