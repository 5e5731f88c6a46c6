// Pictures as the bytes of PNG and JPEG files.
#pragma once

#include <string>

#include "canvas.h"

namespace art {

std::string encodePng(const Canvas& picture);
std::string encodeJpeg(const Canvas& picture);

}  // namespace art
