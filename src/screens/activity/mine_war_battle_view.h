// The overlay of the silver-mine war's map: time left, the prepare lock, the area underfoot, both camps' silver and
// the own, the top five, the buff buttons, the collect bar, the challenge box and the way out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/timer/timer.h"
#include "framework/view.h"

namespace p22 {
class sc_22107;
class sc_22110;
class sc_22111;
class sc_22112;
}  // namespace p22

namespace gm::Activity {

class MineBuffButton;
class MineChallengeBox;

class MineWarfareBattleView : public fw::View {
public:
    MineWarfareBattleView();
    ~MineWarfareBattleView() override;
    void initialize() override;

    /// Locks movement for six seconds, counting down.
    void setPrepare();
    /// `beStop`: the server ended the collecting, so no cancel is sent.
    void hideCollectBarView(bool beStop);
    void setRankView(bool open, bool byLeaderChange = false);

    bool isRankOpen() const { return _rankOpen; }
    bool isCollecting() const { return _collectTimer.isRunning(); }
    const MineBuffButton& inspireButton() const { return *_inspire; }
    const MineBuffButton& hiddenButton() const { return *_hidden; }
    const MineChallengeBox& challengeBox() const { return *_challenge; }

protected:
    void finalize() override;

private:
    void wireButtons();
    void wireEvents();
    void onEnterMapUpdate();
    void showOthers(bool visible);
    void showTimeLeft();
    void prepareStep();
    void showArea();

    void onRoleMove();
    void playerMove();
    void playerStatusChange();
    void changeMap(int mapId);
    void onRankResult(const p22::sc_22107& ranking);
    void noticeLeader(int camp, const std::string& name);
    void mySilverUpdate(const p22::sc_22111& push);
    void campSilverUpdate(const p22::sc_22112& push);
    void beRobInform();
    void robResult(const p22::sc_22110& result);
    void setCollectBarView();
    void collectStep();
    void exit();

    std::string _redLeader;
    std::string _blueLeader;
    std::shared_ptr<const p22::sc_22107> _lastRanking;
    bool _rankOpen = false;
    std::optional<std::int64_t> _lastSilver;
    std::string _ownSilverPath;
    int _prepareCount = 0;
    int _collectValue = 0;
    std::unique_ptr<MineBuffButton> _inspire;
    std::unique_ptr<MineBuffButton> _hidden;
    std::unique_ptr<MineChallengeBox> _challenge;
    fw::Timer _prepareTimer;
    fw::Timer _rankTimer;
    fw::Timer _rankCloseTimer;
    fw::Timer _collectTimer;
};

}  // namespace gm::Activity
