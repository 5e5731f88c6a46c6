// What an empty worker cell says about a worker who got away.
#pragma once

#include <string>

namespace gm::AppleGarden {

struct Release;

/// Rich-text markup: the other party as a link; the worker as a link, or in green for a robot. Empty for a kind that
/// is not known.
std::string releaseNotice(const Release& release);

}  // namespace gm::AppleGarden
