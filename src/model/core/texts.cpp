/*
 * Gives features one set of functions over two text sources: `Lang` for the text table, and
 * `NewLang` for the per-feature files, whose slots are filled here.
 */
#include "model/core/texts.h"

#include "framework/util/math.h"
#include "model/core/lang.h"
#include "model/core/new_lang.h"
#include "model/core/prompts.h"

namespace gm::Util {

using Common::Lang;

std::string textWithStringID(std::string_view stringId, const TextArgs& parameters) {
    return Lang::getInstance().textWithStringID(stringId, parameters);
}

std::string textWithUniqueID(int uniqueId, const TextArgs& parameters) {
    return Lang::getInstance().textWithUniqueID(uniqueId, parameters);
}

std::string rawTextWithStringID(std::string_view stringId, const TextArgs& parameters) {
    return Lang::getInstance().rawTextWithStringID(stringId, parameters);
}

std::string rawTextWithUniqueID(int uniqueId, const TextArgs& parameters) {
    return Lang::getInstance().rawTextWithUniqueID(uniqueId, parameters);
}

int numberWithStringID(std::string_view stringId) {
    // Reads the text without font tags, which would keep it from parsing as a number.
    const std::optional<double> number = fw::toNumber(textWithStringID(stringId));
    if (!number) throw pf::Error("the text " + std::string(stringId) + " is not a number");
    return fw::toInt(*number);
}

std::string fileText(std::string_view file, int code, const TextArgs& values) {
    const std::string text = Common::NewLang::getInstance().getText(file, code).value_or("");
    // Without values the text is returned unformatted: its slots stay visible instead of throwing,
    // and "%%" stays doubled.
    return values.empty() ? text : formatText(text, values);
}

void toastResult(std::string_view file, int code) {
    // A missing code and an empty entry both arrive as empty text, so neither shows a toast.
    if (const std::string text = fileText(file, code); !text.empty()) prompts().toast(text);
}

}  // namespace gm::Util
