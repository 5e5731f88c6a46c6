// Holds callbacks back until a view has closed, or until it is clear that the view will not open.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "framework/runtime.h"
#include "framework/timer/timer.h"

namespace gm {

class ViewTrigger : public fw::Singleton<ViewTrigger> {
public:
    /// Runs `callback` when that view closes; within a second if it is not open by then.
    void addTrigger(const std::string& viewName, std::function<void()> callback);

    /// The view hooks report each opening and closing.
    void addView(const std::string& viewName);
    void execTriggers(const std::string& viewName);

private:
    struct Trigger {
        std::function<void()> callback;
        std::int64_t queuedAt;
    };

    struct Record {
        bool open = false;
        std::deque<Trigger> triggers;
    };

    void check();

    std::map<std::string, Record> _records;
    fw::Timer _checkTimer;
};

}  // namespace gm
