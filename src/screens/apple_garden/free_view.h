// The garden of a player who is no worker: three players to capture on the left, the own workers on the right,
// and the shield.
#pragma once

#include <array>
#include <optional>

#include "framework/scope.h"
#include "model/apple_garden/apple_garden_vo.h"
#include "platform/widgets/widget.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

namespace gm {
class RichTextField;
}

namespace gm::Util {
class UIHeroIcon;
}

namespace gm::AppleGarden {

class DataProxy;

class FreeView : public fw::Scope {
public:
    static constexpr int CELLS = 3;

    FreeView(pf::Widget& panel, DataProxy& model);

    void refreshState(bool show);
    void finalize();

    pf::WidgetPtr getCatchBtnByIdx(std::optional<int> index) const;
    pf::WidgetPtr getWorkBtnByIdx(std::optional<int> index) const;
    pf::WidgetPtr getHuDunBtn() const { return _shield; }

private:
    struct Cell {
        pf::WidgetPtr widget, info, head;
        std::shared_ptr<pf::Widget> placeholder;
        std::shared_ptr<Util::UIHeroIcon> icon;
        std::shared_ptr<RichTextField> text;
        pf::NodePtr badge, stamp;
        fw::Timer timer;
        std::int64_t seconds = 0;
        std::optional<pf::Vec2> touchEnd;  ///< where the last touch of the work button ended
    };

    void onTickShieldTime(int seconds);
    void tickShield();
    void refreshRecommendList(const std::vector<Target>& list);
    void fillTarget(Cell& cell, const Target& target);
    void onCatch(int index);
    void refreshSlaveList(const std::vector<SlaveVo>& list);
    void fillWorker(int index, const SlaveVo& worker);
    void tickWorker(int index);
    void onWork(int index);
    void onFree(int index);
    void refreshFreeSlaveList(const std::vector<Release>& releases);
    void onRefresh();
    void tickRefresh();
    void onFold();
    void placeLeft(bool animated);
    RichTextField& textOf(Cell& cell, const char* mark);

    DataProxy& _model;
    pf::WidgetPtr _clip, _left, _right, _refresh, _fold, _shield;
    std::shared_ptr<pf::Label> _protectTime;
    pf::Vec2 _rightHome;  ///< where the layout puts the workers' side
    double _leftY;        ///< the targets' side folds along this line
    std::array<Cell, CELLS> _targets, _workers;
    std::vector<Target> _shownTargets;
    std::vector<SlaveVo> _shownWorkers;
    fw::Timer _shieldTimer, _refreshTimer;
    std::int64_t _shieldSeconds = 0;
    bool _bound = false;
};

}  // namespace gm::AppleGarden
