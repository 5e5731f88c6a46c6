// Many pictures packed into one, and the sprite sheet that describes it.
#pragma once

#include <map>
#include <string>

#include "canvas.h"

namespace art {

/// The files that one recipe yields: their bytes by path under res/.
using Files = std::map<std::string, std::string>;

struct Atlas {
    Canvas picture;
    std::vector<Box> places;  ///< in the order of the pictures given
};

Atlas packAtlas(const std::vector<Canvas>& pictures);

/// The property list at `path` and the picture beside it.
Files makeSheet(const std::string& path, const std::map<std::string, std::string>& frameLines);

}  // namespace art
