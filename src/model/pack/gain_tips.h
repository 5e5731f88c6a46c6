// The queue of gained items and currencies, which float one after another.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "framework/scope.h"

namespace gm::Pack {

struct GainTip {
    int templateId = 0;
    std::int64_t amount = 0;
    int quality = 0;  ///< carried with the tip; neither the float nor the gift popup shows it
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
    /// A dialog that shows what the player gained holds the tips while it is open, so that they cover none of its
    /// rows; each hold is released once. Apart from the battle's pause.
    void holdGets(bool hold);
    /// Until the next frame, starting the tips drops them instead.
    void disabledShowGetsDelay();
    /// Whether a battle or a dialog holds the tips now.
    bool isHeld() const { return _pauseGets || _holds > 0; }

private:
    void showGets();
    void runShowGet(const GainTip& tip);

    std::deque<GainTip> _showGets;
    /// The latest tip of each template, which its gains merge into, by its place among all the tips ever queued.
    std::unordered_map<int, std::uint64_t> _latestOf;
    std::uint64_t _shownBefore = 0;  ///< the tips that have left the queue, shown or dropped
    fw::Timer _showGetsTimer;

    bool _pauseGets = false;
    int _holds = 0;
    bool _suppressed = false;
    int _itemFloatTipLvl;
};

}  // namespace gm::Pack
