// The console: one tagged line at a time on standard error.
#pragma once

#include <string_view>

namespace pf {

/// Prints "[tag] message". Never pass it a token, a signature or what a player typed.
void log(std::string_view tag, std::string_view message);
/// Prints "[tag] words" and the number after them, as `log` does, without making the line when the console holds it
/// back: for lines that may come for every message. `words` hold no digit or colon.
void log(std::string_view tag, std::string_view words, long long number);

}  // namespace pf
