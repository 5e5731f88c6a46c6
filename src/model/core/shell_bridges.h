// Videos and web pages, which the phone's shell shows.
#pragma once

#include <functional>
#include <string>

namespace gm::Common::VideoManager {

/// Outside Android nothing plays, and `endCb` runs at once.
void play(const std::string& fname, std::function<void()> endCb);
void stop();

}  // namespace gm::Common::VideoManager

namespace gm::Common::WebManager {

/// Hands the address, unchanged, to the phone's browser. The desktop only logs it.
void openURL(const std::string& url);

}  // namespace gm::Common::WebManager
