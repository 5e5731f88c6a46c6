// Loads the sheets that nearly every screen uses, one at a time, and keeps their frames for the whole run.
#pragma once

#include <cstddef>

#include "framework/runtime.h"
#include "framework/scope.h"

namespace fw {

class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    /// Loads the next sheet at once, and the rest with a short pause between them. A missing sheet is skipped.
    void init();

private:
    std::size_t _next = 0;
    Scope _scope;
};

}  // namespace fw
