#include "model/core/view_trigger.h"

#include "model/core/util.h"

namespace gm {

void ViewTrigger::addTrigger(const std::string& viewName, std::function<void()> callback) {
    constexpr double GRACE_PERIOD = 0.5;
    constexpr int ROUNDS = 10;
    _records[viewName].triggers.push_back({std::move(callback), Util::getDeviceTime()});
    _checkTimer = fw::Timer([this] { check(); }, GRACE_PERIOD, ROUNDS);
    _checkTimer.fire();
}

void ViewTrigger::addView(const std::string& viewName) {
    _records[viewName].open = true;
}

void ViewTrigger::execTriggers(const std::string& viewName) {
    Record& record = _records[viewName];
    record.open = false;
    while (!record.triggers.empty()) {
        const Trigger trigger = std::move(record.triggers.front());
        record.triggers.pop_front();
        pf::guarded("view trigger", trigger.callback);
    }
}

void ViewTrigger::check() {
    const std::int64_t now = Util::getDeviceTime();
    for (auto& [name, record] : _records) {
        if (record.open) continue;
        // Taken out first, since a callback may queue or run triggers itself.
        std::deque<Trigger> due;
        // Due once the clock's second has moved on; a clock set back leaves the trigger waiting.
        std::erase_if(record.triggers, [&](const Trigger& trigger) {
            const bool isDue = now - trigger.queuedAt >= 1;
            if (isDue) due.push_front(trigger);
            return isDue;
        });
        for (const Trigger& trigger : due) pf::guarded("view trigger", trigger.callback);
    }
}

}  // namespace gm
