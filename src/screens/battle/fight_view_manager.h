// Stands between a battle and all that the player sees around it: builds its panels, picks its result screen, and
// hands the game back.
#pragma once

#include "battle/flow/battle_presenter.h"
#include "framework/view.h"

namespace gm {

class FightViewManager : public BattlePresenter {
public:
    static constexpr int TRUSTEESHIP_SYSTEM_ID = 4012;
    static constexpr int TRUSTEESHIP_FUNC_ID = 22;

    struct Slot {
        int row;
        int col;

        bool operator==(const Slot&) const = default;
    };
    /// Screen rectangles by row, then column.
    using SlotRects = std::vector<std::vector<pf::Rect>>;

    static FightViewManager& getInstance();

    void finalizeView() override;
    void holdGainTips() override;
    void initFightViewList() override;
    void notifyBattleExit() override;
    void showResultView(const FightData::BattleEnd& end) override;

    std::shared_ptr<BossGiftShow> createBossGift(const FightData::AwardItems& winItem,
                                                 std::function<void()> onSeen) override;
    std::shared_ptr<FightSpecialEvent::Base> createShop(const p31::sc_31012& offer) override;
    std::shared_ptr<FightSpecialEvent::Base> createTigerMachine(const p31::sc_31020& prize) override;

    /// Removes the battle's screens and returns to the world. The gain tips go on, unless cards wait to be flipped.
    void finalize();
    /// `finalize`, and then the battle is over.
    void endBattle();

    /// Empty while there are no panels.
    const SlotRects& rightSideRectList() const { return _rightSideRectList; }
    /// The first enemy slot under a screen point.
    std::optional<Slot> rightSlotAt(pf::Vec2 point) const;

private:
    template <class Panel>
    void addPanel();
    void addInfoPanel(std::string_view kind);
    void measureRightSide();
    void openResult(const FightData::BattleEnd& end);
    void battleEscape();

    std::vector<std::weak_ptr<fw::View>> _panels;
    SlotRects _rightSideRectList;
    fw::BindList _bindList;
    /// The box that was waiting for an answer when the battle began.
    std::weak_ptr<pf::Node> _boxFromBefore;
    bool _hasPanels = false;
};

}  // namespace gm
