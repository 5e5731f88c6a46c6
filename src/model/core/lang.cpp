/*
 * Finds a text by either id, fills its slots and, for the `textWith` methods, strips the tags. The
 * raw methods guard the parameters first, so a '<' in a player's name cannot open a tag, and the
 * guards stay in until the markup is parsed. A missing string id throws to the caller, while
 * faults with unique ids are caught here.
 */
#include "model/core/lang.h"

#include <algorithm>
#include <cctype>

#include "model/core/markup.h"
#include "platform/base/error.h"
#include "tables/t_lang_cn_table.h"

namespace gm::Common {
namespace {

/// Keeps parameters out of the tag markup; `getTextConfig` takes the guards out again.
TextArgs guarded(const TextArgs& parameters) {
    TextArgs literal;
    for (const TextArg& parameter : parameters) {
        std::string text;
        for (const char c : parameter.text()) {
            text += c;
            if (c == '<') text += MARKUP_GUARD;
        }
        literal.emplace_back(std::move(text));
    }
    return literal;
}

// A marker is exactly four characters with one digit, as "/#2#", so positions above 9 cannot be
// written.
bool startsWithMarker(std::string_view text) {
    return text.size() >= 4 && text.starts_with("/#") && std::isdigit(static_cast<unsigned char>(text[2])) &&
           text[3] == '#';
}

}  // namespace

Lang::Lang() {
    for (const tables::LangCn* row : tables::all<tables::LangCn>()) {
        // The maps hold pointers to the rows' texts and views of their string ids, so the rows
        // must stay in place as long as this object lives. Of two rows with the same id the later
        // wins.
        _configTable[row->unique_id] = &row->text;
        _reverseConfigTable[row->string_id] = &row->text;
    }
}

const std::string& Lang::getTextByStringId(std::string_view stringId) const {
    const auto found = _reverseConfigTable.find(stringId);
    if (found == _reverseConfigTable.end())
        throw pf::Error("Text of string_id = " + std::string(stringId) + " from config is not exist.");
    return *found->second;
}

const std::string& Lang::getTextByUniqueId(int uniqueId) const {
    const auto found = _configTable.find(uniqueId);
    // -1 is refused even if a row carries it, in step with `hasUniqueId`.
    if (found == _configTable.end() || uniqueId == -1)
        throw pf::Error("Text of unique_id = " + std::to_string(uniqueId) + " from config is not exist.");
    return *found->second;
}

std::string Lang::rawTextWithStringID(std::string_view stringId, const TextArgs& parameters) const {
    return parametersReplace(getTextByStringId(stringId), guarded(parameters));
}

std::string Lang::rawTextWithUniqueID(int uniqueId, const TextArgs& parameters) const {
    constexpr std::size_t MARKER_POSITIONS = 9;
    // Set first, so that a failed lookup leaves the number to return.
    std::string text = std::to_string(uniqueId);
    if (!pf::guarded("Lang", [&] { text = getTextByUniqueId(uniqueId); })) return text;

    TextArgs values = guarded(parameters);
    // `text` is assigned only once the replacement has succeeded, so after a failure the second
    // try still starts from the whole template.
    const auto fill = [&] { text = parametersReplace(text, values); };
    if (!pf::guarded("Lang", fill)) {
        // Padding to nine gives every marker from 1 to 9 a value: "%s/#1# %s/#2#" with the one
        // parameter "x" fills the second slot with nothing.
        values.resize(MARKER_POSITIONS, "");
        pf::guarded("Lang", fill);
    }
    return text;
}

std::string Lang::textWithStringID(std::string_view stringId, const TextArgs& parameters) const {
    return removeTextTag(rawTextWithStringID(stringId, parameters));
}

std::string Lang::textWithUniqueID(int uniqueId, const TextArgs& parameters) const {
    return removeTextTag(rawTextWithUniqueID(uniqueId, parameters));
}

std::string Lang::parametersReplace(std::string_view text, const TextArgs& parameters) {
    if (parameters.empty()) return std::string(text);
    std::string pattern;
    TextArgs values;
    // Moves the markers out of the text and lists the values in marker order. "%s/#2# %s/#1#" with
    // {"a", "b"} gives the pattern "%s %s" and the values {"b", "a"}, hence "b a". A marker beyond
    // the parameters is dropped and adds no value.
    while (!text.empty()) {
        if (startsWithMarker(text)) {
            const std::size_t position = text[2] - '0';
            if (position >= 1 && position <= parameters.size()) values.push_back(parameters[position - 1]);
            text.remove_prefix(4);
        } else {
            pattern += text.front();
            text.remove_prefix(1);
        }
    }
    return formatText(pattern, values);
}

}  // namespace gm::Common
