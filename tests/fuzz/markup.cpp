#include <algorithm>
#include <cstdlib>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "model/core/lang.h"
#include "model/core/markup.h"
#include "platform/base/error.h"
#include "ui/text/rich_text_markup.h"

namespace test::fuzz {

namespace {

/// The guards of `escapeMarkup` must come out again, whatever the words were. Only a line feed may change, into a
/// space, where breaks are not allowed.
void escapesAndUnescapes(std::string_view words, gm::AllowedMarkup allowed) {
    std::string expected(words);
    if (!allowed.breaks) std::ranges::replace(expected, '\n', ' ');
    if (gm::unescapeMarkup(gm::escapeMarkup(words, allowed)) != expected) std::abort();
}

void richText(std::string_view content) {
    const std::string rewritten = gm::RichTextMarkup::rewrite(content);
    for (const auto& run : gm::RichTextMarkup::split(rewritten)) {
        if (run.text.size() > rewritten.size()) std::abort();
    }
}

void textTable(std::string_view text, const gm::TextArgs& parameters) {
    using gm::Common::Lang;
    Lang::getTextConfig(text);
    Lang::removeTextTag(text);
    try {
        Lang::parametersReplace(text, parameters);
    } catch (const pf::Error&) {
        // A slot without a value is a fault of the text, and is reported where a text is shown.
    }
}

}  // namespace

void markup(std::string_view input) {
    Bytes bytes(input);
    const std::uint8_t flags = bytes.byte();
    const std::string_view parameter = bytes.take(bytes.byte() % 32);
    const std::string_view text = bytes.take(input.size());
    escapesAndUnescapes(text, {.faces = bool(flags & 1), .colors = bool(flags & 2), .breaks = bool(flags & 4)});
    richText(text);
    textTable(text, {gm::TextArg(parameter), gm::TextArg(flags)});
    // Another player's words go in escaped, and must then show as they were typed.
    richText(gm::escapeMarkup(text));
}

}  // namespace test::fuzz
