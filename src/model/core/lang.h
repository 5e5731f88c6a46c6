// The text table: texts by string id or by the server's numeric id, their parameters, and their font-tag markup.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/runtime.h"
#include "model/core/text_format.h"
#include "platform/geometry/color.h"

namespace gm::Common {

struct RunStyle {
    std::optional<pf::Color> fontColor{};
    std::optional<double> fontSize{};
    std::optional<pf::Color> outlineColor{};
    std::optional<double> outlineSize{};

    bool operator==(const RunStyle&) const = default;
};

/// One styled piece of a text: `<fontColor="red" fontSize="20">words<>`, or the plain words between two such.
struct TextRun : RunStyle {
    std::string text{};

    bool operator==(const TextRun&) const = default;
};

class Lang : public fw::Singleton<Lang> {
public:
    Lang();

    /// The stored text, untouched. An id without a row throws.
    const std::string& getTextByStringId(std::string_view stringId) const;
    const std::string& getTextByUniqueId(int uniqueId) const;
    bool hasStringId(std::string_view stringId) const { return _reverseConfigTable.contains(stringId); }
    bool hasUniqueId(int uniqueId) const { return uniqueId != -1 && _configTable.contains(uniqueId); }

    /// With the parameters filled in and the markup kept. Parameters never count as markup.
    std::string rawTextWithStringID(std::string_view stringId, const TextArgs& parameters = {}) const;
    /// Unique ids come from the server, so a fault is only reported: an unknown id shows as its number, and a text
    /// that lacks parameters shows without them.
    std::string rawTextWithUniqueID(int uniqueId, const TextArgs& parameters = {}) const;

    /// The same without markup.
    std::string textWithStringID(std::string_view stringId, const TextArgs& parameters = {}) const;
    std::string textWithUniqueID(int uniqueId, const TextArgs& parameters = {}) const;

    /// Each slot takes the parameter that its marker names: "%s/#2#". Without parameters the text stays as it is.
    static std::string parametersReplace(std::string_view text, const TextArgs& parameters);

    /// The runs of a text; at least one. From a tag that is never closed on, the text is plain, where raising would
    /// lose the text: a mail's words are filled in from the server unguarded, and may hold a lone '<'.
    static std::vector<TextRun> getTextConfig(std::string_view text);
    static std::string removeTextTag(std::string_view text);

    /// White and size 22, unless given.
    static RunStyle getDefaultValueTable(std::optional<pf::Color> color = {}, std::optional<double> size = {});
    /// Fills what each run leaves unset.
    static void setDefaultValue(std::vector<TextRun>& runs, const RunStyle& defaults);

private:
    std::unordered_map<int, const std::string*> _configTable;
    std::unordered_map<std::string_view, const std::string*> _reverseConfigTable;
};

}  // namespace gm::Common
