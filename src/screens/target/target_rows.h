// What the panels and the icon read from a target's row.
#pragma once

#include <string>
#include <vector>

#include "tables/t_drop_template_table.h"
#include "tables/t_target_table.h"

namespace gm::Target {

/// The piece at `position`, from 1, of texts joined by "|"; empty when there is none.
std::string pieceOf(const std::string& joined, int position);
/// The items that a stage target shows.
std::vector<tables::DisplayDrop> rewardsOf(const tables::Target& target);
/// The suits that a suit target offers for the player's sex.
std::vector<int> suitsOf(const tables::Target& target);

}  // namespace gm::Target
