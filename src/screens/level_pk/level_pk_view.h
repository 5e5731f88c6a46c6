// The level race against one other player: both heads, names and levels; while it runs, a countdown to its end and a
// box that previews the win's reward; once decided, each side's result and a claim. Closing over a decided race claims
// the reward.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/level_pk/level_pk_routes.h"

namespace gm::Util {
class UIUserIcon;
}

namespace gm {

class LevelPKView : public fw::View {
public:
    explicit LevelPKView(LevelPkArgs args = {});
    void initialize() override;

    void infoUpdate(const p36::sc_36400& msg);
    /// The race shown, null before the first answer.
    const p36::sc_36400* info() const { return _info.get(); }
    bool isCountingDown() const { return _countDown.isRunning(); }

    /// "05:30" below an hour, "01:05:30" from one on: minutes and seconds alone would drop the hours.
    static std::string countdownText(std::int64_t seconds);

protected:
    void finalize() override;

private:
    void setPKingState(const p36::sc_36400& msg);
    void setPKResultState(const p36::sc_36400& msg);
    /// Counts to the end time that the race had when the countdown started.
    void showCountdown(std::int64_t endTime);
    void showRewardPreview();
    void setBackgroundCloses(bool closes);
    void closeOverResult();

    LevelPkArgs _args;
    std::shared_ptr<const p36::sc_36400> _info;
    std::shared_ptr<Util::UIUserIcon> _ownHead;
    std::shared_ptr<Util::UIUserIcon> _otherHead;
    fw::Timer _countDown;
    /// Runs for a moment after the result comes up.
    fw::Timer _resultArriving;
};

}  // namespace gm
