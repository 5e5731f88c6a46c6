// Cuts the words that a server hands on from other players and from itself (chat lines, mails, broadcasts) at lengths
// that no real one reaches, so that what the client keeps of them stays bounded whatever a server sends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gm::Util {

/// Far above a line of 60 typed characters with its links, or a mail of the studio's.
inline constexpr std::size_t MOST_RECEIVED_LINE_BYTES = 4096;
/// Far above a player's or a guild's name.
inline constexpr std::size_t MOST_RECEIVED_NAME_BYTES = 256;

/// The text, cut at a character's start so that it holds at most `most` bytes; a cut is told on the console.
std::string receivedText(std::string_view text, std::size_t most = MOST_RECEIVED_LINE_BYTES);

/// The parameters of one line, each cut so that together they hold at most a line's bytes; those beyond come empty.
template <class Texts>
std::vector<std::string> receivedParams(const Texts& params) {
    std::vector<std::string> kept;
    std::size_t room = MOST_RECEIVED_LINE_BYTES;
    for (const auto& each : params) {
        kept.push_back(receivedText(each, room));
        room -= kept.back().size();
    }
    return kept;
}

}  // namespace gm::Util
