// A fixed table of texts by number, such as a feature's result codes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gm {

struct NumberedText {
    int number;
    std::string_view text;
};

inline std::optional<std::string> findText(std::span<const NumberedText> table, int number) {
    for (const NumberedText& entry : table) {
        if (entry.number == number) return std::string(entry.text);
    }
    return std::nullopt;
}

}  // namespace gm
