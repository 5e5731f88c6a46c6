// Character models: emoji on a few bones, with every movement that roles play.
#pragma once

#include "rig.h"

namespace art {

/// Models are designed at this height and zoomed to their own.
inline constexpr double MODEL_HEIGHT = 130;

/// The part files and the picture of "character/<id>".
Files makeModel(const std::string& folder, const std::string& line);

/// Adds the limbs, dress and weapon of a two-legged figure under the bone "root".
void addFigureBones(Rig& rig, const Layer& layer, double density);
/// What the figure holds, with the grip at the bone; nothing for empty hands.
std::optional<Cutout> weaponOf(const Layer& layer, double density);
/// The model's emoji, facing right, with the dark edge that all parts have.
Canvas modelEmoji(Layer layer, double pixels);

std::vector<Movement> modelMovements(const Layer& layer);

}  // namespace art
