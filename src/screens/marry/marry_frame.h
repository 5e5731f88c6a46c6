// The frame that the console, the divorce view and the answer view share: one container of five shows.
#pragma once

#include <string>

#include "platform/widgets/widget.h"

namespace gm {
class RichTextField;
}

namespace gm::Marry {

inline constexpr char MAIN_LAYOUT[] = "ui/new_marry_main.json";

/// Shows container `shown` (1 to 5) and moves the others off the screen. Returns its path.
std::string showContainer(pf::Widget& root, int shown);
/// A marriage text in white, size 18, at the top left of `holder`.
std::shared_ptr<RichTextField> addText(pf::Widget& holder, const std::string& markup, double width);

}  // namespace gm::Marry
