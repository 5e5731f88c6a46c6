// The prompts of the friends' text file, by name; its lines below 100 are the search's result codes.
#pragma once

#include <string>

#include "model/core/texts.h"

namespace gm::Friend {

/// Lines of the friends' text file.
namespace FRIEND_LINE {
constexpr int BLOCKED = 100;
constexpr int COUPLE = 101;
constexpr int DELETE_QUESTION = 102;
constexpr int LIST_FULL = 103;
constexpr int TOO_LOW_TO_CATCH = 105;
constexpr int BLOCK_QUESTION = 106;
constexpr int REPORT_QUESTION = 107;
constexpr int OWN_CARD = 108;
}  // namespace FRIEND_LINE

inline constexpr Util::TextFile<> friendText{"txtfriend"};

}  // namespace gm::Friend
