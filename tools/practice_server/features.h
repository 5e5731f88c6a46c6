// The list of features, which the build writes from the file names: features/apple_garden.cpp defines
// `void installAppleGarden(World&)`.
#pragma once

namespace practice {

class World;

void installFeatures(World& world);

/// Keeps the residents from talking in the world channel on their own, for runs that compare what the client holds
/// at two moments: what a chat line draws depends on its words.
void keepResidentsQuiet(World& world);

}  // namespace practice
