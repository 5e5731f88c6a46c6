/*
 * Bounds the size of received text without splitting a UTF-8 character, and logs a cut.
 */
#include "model/core/received_text.h"

#include "platform/base/log.h"

namespace gm::Util {

std::string receivedText(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    // `text[end]` is the first byte left out. With `most` 4, "abcé" has a continuation byte there,
    // so the cut moves back to 3 and keeps "abc".
    std::size_t end = most;
    // Bytes 10xxxxxx continue a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    pf::log("received text", "a text longer than any real one is cut, bytes ", static_cast<long long>(text.size()));
    return std::string(text.substr(0, end));
}

}  // namespace gm::Util
