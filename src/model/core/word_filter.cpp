/*
 * Masks listed words by searching a lower-cased copy of the text and writing the stars into both
 * the copy and the original. Each of the two lists loads its words when it is constructed. General
 * texts pass through the main list; a name then passes, already masked, through the second list,
 * which adds only its flag.
 */
#include "model/core/word_filter.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/core/new_lang.h"
#include "platform/base/utf8.h"

namespace gm::Context {
namespace {

// Changes ASCII letters alone, byte for byte, so an offset in the folded text is valid in the
// original. `maskWord` relies on this.
std::string folded(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

/// Words by their first character, so that a text is searched only for those that can occur in it.
class WordList {
public:
    explicit WordList(std::string_view file) {
        for (const nlohmann::json& entry : Common::NewLang::getInstance().requireFile(file)) {
            const std::string word = folded(entry.get<std::string>());
            // An empty word would match everywhere and yield no stars, so the loop in `maskWord`
            // would never advance.
            if (!word.empty()) _byFirst[std::string(pf::utf8::prefix(word, 1))].push_back(word);
        }
    }

    FilteredText mask(std::string_view text) const {
        FilteredText result{std::string(text)};
        std::string lower = folded(text);
        for (const auto& [first, words] : _byFirst) {
            if (lower.find(first) == std::string::npos) continue;
            // Stars from one word hide overlaps from the next: with "ab" masked first, "abc"
            // becomes "**c" and "bc" is no longer found.
            for (const std::string& word : words) maskWord(word, lower, result);
        }
        return result;
    }

private:
    static void maskWord(const std::string& word, std::string& lower, FilteredText& result) {
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at)) {
            // Counted in characters, while `replace` counts bytes: two characters of three bytes
            // each shrink from six bytes to two stars. Both strings must shrink alike to keep
            // their offsets equal.
            const std::size_t stars = pf::utf8::length(word);
            lower.replace(at, word.size(), stars, REPLACECHAR);
            result.text.replace(at, word.size(), stars, REPLACECHAR);
            result.flagged = true;
            // Continues behind the stars, so a listed word made of stars cannot match its own
            // replacement.
            at += stars;
        }
    }

    std::map<std::string, std::vector<std::string>> _byFirst;
};

struct MainList : WordList, fw::Singleton<MainList> {
    MainList() : WordList("forbidden_word") {}
};

struct NameList : WordList, fw::Singleton<NameList> {
    NameList() : WordList("forbidden_word_add") {}
};

}  // namespace

FilteredText filterSensitiveWords(std::string_view text) {
    return MainList::getInstance().mask(text);
}

FilteredText filterUserNameSensitiveWords(std::string_view name) {
    FilteredText result = filterSensitiveWords(name);
    result.flagged |= NameList::getInstance().mask(result.text).flagged;
    return result;
}

}  // namespace gm::Context
