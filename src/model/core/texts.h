// The game's texts, as features ask for them.
#pragma once

#include <string>
#include <string_view>

#include "model/core/text_format.h"

namespace gm::Util {

/// A text of the text table, with its parameters filled in and its font tags removed. An unknown string id throws;
/// an unknown unique id is reported and shows as its number.
std::string textWithStringID(std::string_view stringId, const TextArgs& parameters = {});
std::string textWithUniqueID(int uniqueId, const TextArgs& parameters = {});

/// The same with the font tags kept, for the label builders.
std::string rawTextWithStringID(std::string_view stringId, const TextArgs& parameters = {});
std::string rawTextWithUniqueID(int uniqueId, const TextArgs& parameters = {});

/// A setting that is kept as a text, such as the level from which a tip shows.
int numberWithStringID(std::string_view stringId);

/// An entry of a per-feature text file with its slots filled in order; empty when the file has no such code.
std::string fileText(std::string_view file, int code, const TextArgs& values = {});

/// A feature's text file, read by line as a function is called: `inline constexpr TextFile<> friendText{"txtfriend"};`
/// and then `friendText(FRIEND_LINE::BLOCKED)`. `Line` is the type that names the file's lines.
template <class Line = int>
struct TextFile {
    std::string_view name;

    std::string operator()(Line line, const TextArgs& values = {}) const {
        return fileText(name, static_cast<int>(line), values);
    }
};

/// Toasts the entry for a result code of the server. A code that the file lacks shows nothing: a file's entry 99 is
/// the text of the code 99 alone.
void toastResult(std::string_view file, int code);

}  // namespace gm::Util
