// The list of features, which the build writes from the file names: features/apple_garden.cpp defines
// `void installAppleGarden(World&)`.
#pragma once

namespace practice {

class World;

void installFeatures(World& world);

}  // namespace practice
