// The console: one tagged line at a time on standard error.
#pragma once

#include <string_view>

namespace pf {

/// Prints "[tag] message". Never pass it a token, a signature or what a player typed.
void log(std::string_view tag, std::string_view message);

}  // namespace pf
