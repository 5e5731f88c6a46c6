// The soul temple's screen: the current floor with its three waves, the floor's star rule, the monsters' traits, the
// player's bonuses and power, the floor box and the tower's buttons. The waves walk in along a path, and walk on
// when the player climbs.
#pragma once

#include <map>
#include <optional>

#include "framework/view.h"

namespace gm::Plugin {
class Effect;
}
namespace gm::Util {
class UICurveMove;
class UITreasureBox;
}  // namespace gm::Util

namespace gm {

class SoulTempleDataProxy;
class SoulTempleItem;

class SoulTempleView : public fw::View {
public:
    SoulTempleView();
    ~SoulTempleView() override;
    void initialize() override;

    int shownLayer() const { return _shownLayer; }
    int page() const;
    /// The item of a wave on the current page, or null while it has not been made.
    SoulTempleItem* item(int wave) const;
    bool sweepable() const { return _sweepable; }

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getItemBattleBtn(int index) const;

protected:
    void finalize() override;

private:
    void buildWidgets();
    void addTouchHandlers();
    void addBindings();

    void onLayer(std::optional<int> layer);
    void showBonuses();
    void showPower();
    void onWaves();
    void showSweep();
    void showResetLook();
    void showNextGlow();

    pf::NodePtr createItem(int page, int wave);
    void onItemStop(int page, int wave);
    void onItemResume(int page, int wave);
    void freeItem(int page, int wave);

    void onBox();
    void onStarMap();
    void onAdjust();
    void onReset();
    void onNext();

    SoulTempleDataProxy& _proxy;
    int _shownLayer = 0;
    bool _goingUp = false;
    bool _sweepable = false;
    std::map<std::pair<int, int>, std::shared_ptr<SoulTempleItem>> _items;
    std::unique_ptr<Util::UICurveMove> _mover;
    std::unique_ptr<Util::UITreasureBox> _box;
    std::shared_ptr<Plugin::Effect> _nextGlow;
    pf::WidgetPtr _backTemplate;
    pf::WidgetPtr _frontTemplate;
};

}  // namespace gm
