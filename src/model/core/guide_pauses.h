// The counters with which popups hold the beginner guide and the task scripts. False pauses, true resumes.
#pragma once

#include "framework/binding/property.h"

namespace gm {

class GuidePauses {
public:
    /// What a popup calls when it opens (false) and when it closes (true): both counters.
    void enableAll(bool enable);

    /// Counts only while a guide is open, and never below 0. With `isPop` the guide keeps its display meanwhile.
    void enableGuide(bool enable, bool isPop = false);
    int guideCount() const { return _guideCount; }
    /// The guide overlay calls this when it opens and closes. Each guide starts at 0.
    void setGuideOpen(bool open);
    /// After each counted call, for the open guide.
    fw::Signal<bool /*enable*/, bool /*isPop*/> guideEnabled;

    /// Never below 0: a resume without a pause, as after an escape from battle, changes nothing.
    void enableTaskScripts(bool enable);
    int taskScriptCount() const { return _taskScriptCount; }
    /// After each call, for the script runner.
    fw::Signal<bool /*enable*/> taskScriptsEnabled;

private:
    bool _guideOpen = false;
    int _guideCount = 0;
    int _taskScriptCount = 0;
};

GuidePauses& guidePauses();

}  // namespace gm
