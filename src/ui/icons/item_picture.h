// Finds the picture of an item's icon: the one question about a template that asks the picture cache.
#pragma once

#include <string>

namespace gm::Pack::CheckItem {

/// The name of the icon's picture; empty for an unknown template.
std::string checkTexture(int id);
/// The ".jpg" or else the ".png" of an icon id; the gold icon stands in for a missing one.
std::string getTextureById(const std::string& iconId);

}  // namespace gm::Pack::CheckItem
