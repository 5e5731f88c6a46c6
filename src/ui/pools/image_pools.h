// Reuses small pictures, and numbers written with a digit strip.
#pragma once

#include <memory>
#include <string>

namespace pf {
class DigitLabel;
class Image;
}  // namespace pf

namespace fw::ImagePool {

/// A file or a sheet's frame, anchored at its centre.
std::shared_ptr<pf::Image> getImage(const std::string& path);
std::shared_ptr<pf::Image> getImageOutOfPool(const std::string& path);
void freeImage(const std::shared_ptr<pf::Image>& image);

}  // namespace fw::ImagePool

namespace fw::ImageNumPool {

inline constexpr char PATH_RED[] = "ui_battle/red.png";
inline constexpr char PATH_GREEN[] = "ui_battle/green.png";
inline constexpr char PATH_BLUE[] = "ui_battle/blue.png";
inline constexpr char PATH_YELLOW[] = "ui_battle/yellow.png";
inline constexpr char PATH_PURPLE[] = "ui_battle/purple.png";

/// Shows the value rounded down, anchored at its lower left corner.
std::shared_ptr<pf::DigitLabel> getImage(const std::string& path, double value = 0);
std::shared_ptr<pf::DigitLabel> getImageOutOfPool(const std::string& path, double value = 0);
void freeImage(const std::shared_ptr<pf::DigitLabel>& image);

}  // namespace fw::ImageNumPool
