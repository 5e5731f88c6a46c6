// The arena's main screen: the player's cups and grade, essence, challenges left and power, the four opponents that
// the server chose, and the buttons for refreshing, encouraging, the rank lists and the records. It stays open under
// a battle and, when the battle has ended, rolls the change of cups and essence and plays a change of grade.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "framework/view.h"

namespace pf {
class Label;
}
namespace gm::Plugin {
class Effect;
}
namespace gm {
enum class BattleState;
}
namespace p23 {
class sc_23001;
}

namespace gm::Arena {

class AreanIcon;
struct ArenaRemindOnce;
struct Opponent;
class ArenaDataProxy;
class ArenaItem;

class ArenaView : public fw::View {
public:
    static constexpr int SLOTS = 4;
    static constexpr int ENCOURAGE_PRICE = 2;
    static constexpr int ENCOURAGE_STEP = 10;  ///< percent
    static constexpr int ENCOURAGE_CAP = 200;  ///< percent
    /// Bought challenges cost this many crystals times their number today, up to a few a day.
    static constexpr int CHALLENGE_PRICE_STEP = 10;
    static constexpr int CLEAR_CD_PRICE = 10;

    ArenaView();
    ~ArenaView() override;
    void initialize() override;

    /// The server's last arena data, null before the first.
    const p23::sc_23001* arenaData() const { return _data.get(); }
    const std::array<std::shared_ptr<ArenaItem>, SLOTS>& items() const { return _items; }
    bool showsRecordMark() const { return _recordMark != nullptr; }
    bool showsRewardChest() const;
    const std::shared_ptr<AreanIcon>& gradeIcon() const { return _gradeIcon; }

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getItem(int index) const;

protected:
    void finalize() override;

private:
    void addTouchHandlers();
    void addBindings();
    void onRefreshArenaData(const p23::sc_23001& data);
    void updateData();
    /// Arena data puts the icon home; the change of grade swaps it where it stands.
    void rebuildGradeIcon(int score, pf::Vec2 at, double scale);
    void showRefreshPrice();
    void showPower(bool roll);
    void placeOpponents();
    void onClickArenaItem(const Opponent& opponent);
    void onNewDefiantRecord();
    void onSuccessRefreshEnemy();
    void updateEncourage();
    void updateFightCount();
    void updateClearCd();
    void onCharacterUpdateInfo();
    void fightOver(BattleState state);
    void playGradeChange();
    void onGradeEffectEnd();
    void refreshReward();
    void showCanFight(bool canFight);
    void showCoolDown();

    void onRefresh();
    void onEncourage();
    void onRecord();
    void onRank();
    void onBuyChallenge();
    void onBuyChallengeConfirmed();
    void onClearCoolDown();
    void onClearCoolDownConfirmed();
    void confirmSpending(int price, const std::string& text, void (ArenaView::*request)(), bool ArenaRemindOnce::*flag);
    void sendRefresh();
    void sendEncourage();

    int refreshPrice() const;
    int encouragedPower() const;

    ArenaDataProxy& _proxy;
    std::unique_ptr<p23::sc_23001> _data;
    std::array<std::shared_ptr<ArenaItem>, SLOTS> _items{};
    std::array<pf::Vec2, SLOTS> _anchors{};
    pf::Vec2 _iconHome{};
    pf::Size _frameSize{};
    std::optional<int> _essence;
    std::shared_ptr<AreanIcon> _gradeIcon;
    std::shared_ptr<Plugin::Effect> _gradeEffect;
    pf::NodePtr _recordMark;
    pf::WidgetPtr _chest;
    bool _finalized = false;
};

}  // namespace gm::Arena
