// The jump table behind "go and get it" and "use it": a system id and its parameters lead to the right page.
#pragma once

#include "model/core/view_options.h"

namespace gm::OpenSystem {

/// Runs the system's jump, or shows what unlocks it. An id without a jump does nothing.
void execute(int systemId, const ViewOptions& parameters = {});

}  // namespace gm::OpenSystem
