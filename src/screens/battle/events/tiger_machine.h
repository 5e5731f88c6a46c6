// The slot machine that turns up in a battle. The server has chosen the prize; the reels only stage it.
#pragma once

#include <array>

#include "screens/battle/events/panel_event.h"

namespace p31 {
class sc_31020;
}

namespace gm::Util {
class UIImageScroll;
}

namespace gm::FightSpecialEvent {

class TigerMachine : public PanelEvent {
public:
    static constexpr size_t REEL_COUNT = 3;

    explicit TigerMachine(const p31::sc_31020& prize);

    std::string_view name() const override { return "FightSpecialEvent.TigerMachine"; }
    void finalize() override;

    /// The symbols, 1 to 6, on which the reels rest for a prize of that tier. An unknown tier is like the lowest.
    static std::array<int, REEL_COUNT> randomNums(int tier);

private:
    void fill() override;
    void spin();
    void stopReels();
    void onReelStopped();
    void onResultShown();

    int _tier;
    std::vector<std::shared_ptr<Util::UIImageScroll>> _reels;
    size_t _stopped = 0;
};

}  // namespace gm::FightSpecialEvent
