/*
 * Loads JSON text files on demand and answers lookups from a cache by file name. `getText` and
 * `getRange` both go through `requireFile`, which parses a file once and keeps it; a failed load
 * stores nothing, so the next call tries again.
 */
#include "model/core/new_lang.h"

#include <nlohmann/json.hpp>

#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "model/core/constants.h"
#include "model/core/unlocks.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"

namespace gm::Common {
namespace {

// Fills in the placeholder by splitting at it and joining with the level. Just the top-level
// strings are changed, not those inside nested entries.
void embedUnionBattleLevel(nlohmann::json& file) {
    const std::string level = std::to_string(Util::getSystemOpenLevel(SYSTEM_ID::UNION_BATTLE));
    for (nlohmann::json& entry : file) {
        if (entry.is_string()) entry = fw::join(fw::split(entry.get<std::string>(), "{unionBattleLevel}"), level);
    }
}

// An entry that is not a string counts as missing, and so does any key when the file is an array.
std::optional<std::string> textAt(const nlohmann::json& file, const std::string& key) {
    const auto entry = file.find(key);
    if (entry == file.end() || !entry->is_string()) return std::nullopt;
    return entry->get<std::string>();
}

}  // namespace

std::optional<std::string> NewLang::getText(std::string_view file, int code) {
    return textAt(requireFile(file), std::to_string(code));
}

std::optional<NewLang::Range> NewLang::getRange(std::string_view file, std::string_view name) {
    const auto ends = fw::split(textAt(requireFile(file), std::string(name)).value_or(""), ",");
    const auto from = fw::toNumber(ends.front());
    const auto to = fw::toNumber(ends.back());
    // "3,8" gives 3 to 8. "3,8,9" would also yield a first and a last number, so the count is
    // checked as well.
    if (ends.size() != 2 || !from || !to) return std::nullopt;
    return Range{fw::toInt(*from), fw::toInt(*to)};
}

const nlohmann::json& NewLang::requireFile(std::string_view file) {
    // The returned reference outlasts later loads, because a map does not move its entries when it
    // grows and nothing here erases them.
    if (const auto loaded = _langList.find(file); loaded != _langList.end()) return *loaded->second;

    const std::string path = "lang/text_cn/" + std::string(file) + ".json";
    auto content = pf::loadFirstSound(fw::Runtime::current().files(), path, [&](const std::string& full) {
        // With exceptions off, a parse failure comes back as a discarded value, which is not
        // structured; a bare number or string is refused by the same test.
        auto parsed = nlohmann::json::parse(pf::readWhole(full), nullptr, false);
        if (!parsed.is_structured()) throw pf::Error("the text file " + path + " is broken");
        return parsed;
    });
    // Done before the file is stored, so the level is the one that holds at first load and does
    // not follow later changes.
    if (file == "txtunionbattle") embedUnionBattleLevel(content);
    return *_langList.emplace(file, std::make_shared<const nlohmann::json>(std::move(content))).first->second;
}

}  // namespace gm::Common
