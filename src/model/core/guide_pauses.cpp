/*
 * Keeps separate hold counts for the guide and the task scripts, and signals each counted call,
 * even when the clamp leaves the number unchanged.
 */
#include "model/core/guide_pauses.h"

#include <algorithm>

#include "framework/runtime.h"

namespace gm {

void GuidePauses::enableAll(bool enable) {
    enableGuide(enable);
    enableTaskScripts(enable);
}

void GuidePauses::enableGuide(bool enable, bool isPop) {
    if (!_guideOpen) return;
    // At count 1 a resume gives 0; another would give -1 and is clamped to 0.
    _guideCount = std::max(0, _guideCount + (enable ? -1 : 1));
    guideEnabled.notify(enable, isPop);
}

void GuidePauses::setGuideOpen(bool open) {
    _guideOpen = open;
    _guideCount = 0;
}

void GuidePauses::enableTaskScripts(bool enable) {
    _taskScriptCount = std::max(0, _taskScriptCount + (enable ? -1 : 1));
    taskScriptsEnabled.notify(enable);
}

GuidePauses& guidePauses() {
    return fw::Runtime::current().get<GuidePauses>();
}

}  // namespace gm
