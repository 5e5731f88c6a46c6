// The few values that scripts keep from one build to the next, for the whole run.
#pragma once

#include <algorithm>

#include "framework/runtime.h"

namespace gm::Script {

struct ScriptCounters : fw::Singleton<ScriptCounters> {
    /// The opacity that a returning clone gives the shadow fighter: a fifth more with each clone built.
    class CloneOpacity {
    public:
        int next() { return _value = std::min(_value + 51, 255); }

    private:
        int _value = 0;
    };

    CloneOpacity battleClones;
    CloneOpacity showcaseClones;
    /// Falling stars take turns at two heights.
    bool lastStarWasHigh = false;
};

}  // namespace gm::Script
