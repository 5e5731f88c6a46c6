// The sweep that runs in one kind of dungeon, and the awards that wait to be collected.
#pragma once

#include "model/dungeons/records.h"

namespace gm::Dungeons {

struct Experience {
    int level = 0;
    std::int64_t exp = 0;  ///< within the level
};

/// What one run of a campaign sweep gave.
struct SweepRun {
    int level = 0;  ///< the player's, after the run
    int exp = 0;
    Items dropItems{};
    Items fpItems{};  ///< from the card flip
};

struct SweepState {
    std::optional<int> levelUID;       ///< the stage being swept
    std::optional<int> awardLevelUID;  ///< the stage whose awards wait
};

/// Collecting empties `awardItems`, so a view that goes on showing them keeps a copy.
template <class Awards>
struct Sweep : SweepState {
    Awards awardItems;
};

struct SweepTimeLeft {
    int minutes = 0;
    double seconds = 0;
};

}  // namespace gm::Dungeons
