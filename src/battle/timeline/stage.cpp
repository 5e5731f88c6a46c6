/*
 * Hands out the one `StageLinks` that the current runtime holds.
 */
#include "battle/timeline/stage.h"

#include "framework/runtime.h"

namespace gm::ActionNode {

StageLinks& stageLinks() {
    return fw::Runtime::current().get<StageLinks>();
}

}  // namespace gm::ActionNode
