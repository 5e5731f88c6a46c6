/*
 * Each test looks the character up in a fixed set holding full-width and ASCII marks; one in
 * neither set is unrestricted.
 */
#include "platform/text/line_breaks.h"

#include <string_view>

namespace pf {

bool mayNotBeginLine(char32_t character) {
    constexpr std::u32string_view CLOSING = U"，。、！？：；）》」』】〕〗〉］｝”’…‥·～％‰℃°,.!?:;)]}%";
    return CLOSING.find(character) != CLOSING.npos;
}

bool mayNotEndLine(char32_t character) {
    constexpr std::u32string_view OPENING = U"（《「『【〔〖〈［｛“‘([{";
    return OPENING.find(character) != OPENING.npos;
}

}  // namespace pf
