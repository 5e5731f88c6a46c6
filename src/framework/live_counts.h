// How many of the framework's objects exist in the whole process, whichever runtime made them. For leak checks.
#pragma once

namespace fw {

/// Registered callbacks of every kind: bindings, event and message handlers.
int liveSubscriptionCount();

/// Timers that may still fire, running or stopped.
int liveTimerCount();

}  // namespace fw
