// The queue of gained items and currencies, which float one after another.
#pragma once

#include <cstdint>
#include <deque>

#include "framework/scope.h"

namespace gm::Pack {

struct GainTip {
    int templateId = 0;
    std::int64_t amount = 0;
    int quality = 0;
};

class GainTips : public fw::Scope {
public:
    GainTips();

    void pushItem(int templateId, std::int64_t amount, int quality = 0);
    /// Adds to the template's queued tip, if there is one.
    void pushAvoidSameItem(int templateId, std::int64_t amount, int quality = 0);
    /// Queues the rise of a currency as a tip of its own, and starts the tips.
    void pushShowMoney(int moneyId, std::int64_t oldAmount, std::int64_t newAmount);

    void beginShowGets();
    /// Drops every queued tip.
    void endShowGets();
    /// Held tips float once they are released.
    void setPauseGets(bool hold);
    /// Until the next frame, starting the tips drops them instead.
    void disabledShowGetsDelay();

private:
    void showGets();
    void runShowGet(const GainTip& tip);

    std::deque<GainTip> _showGets;
    fw::Timer _showGetsTimer;
    bool _pauseGets = false;
    bool _suppressed = false;
    int _itemFloatTipLvl;
};

}  // namespace gm::Pack
