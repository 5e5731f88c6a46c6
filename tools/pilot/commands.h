// The pilot's command language: one line in, one line of JSON out.
#pragma once

#include <string>

namespace pilot {

class Pilot;

/// The answer has "ok", and "error" when that is false. `errors` reads the current pf::ErrorLog.
std::string runCommand(Pilot& pilot, const std::string& line);

}  // namespace pilot
