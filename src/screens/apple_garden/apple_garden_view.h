// The apple garden: the player's tree and garden level, and either the free player's part or the worker's part.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/view.h"
#include "model/apple_garden/apple_garden_vo.h"

namespace pf {
class Label;
class LoadingBar;
}  // namespace pf

namespace gm::Plugin {
class Effect;
}

namespace gm::AppleGarden {

class DataProxy;
class FreeView;
class SlaveView;

class MainView : public fw::View {
public:
    MainView();
    ~MainView() override;
    void initialize() override;

    pf::NodePtr getPopAnimationNode() override;
    pf::WidgetPtr getCloseBtn() override;
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    // Cells count from 1; the result is null for no index or one without a cell. Call only after
    // initialize, which builds the free half.
    pf::WidgetPtr getCatchBtn(std::optional<int> index) const;
    pf::WidgetPtr getWorkBtn(std::optional<int> index) const;
    pf::WidgetPtr getHuDunBtn() const;

    /// Whether a frame function of that key runs: "tickAppleTime" or "lvlBar".
    bool runs(const std::string& key) const { return _frameWork.contains(key); }

protected:
    void finalize() override;

private:
    void refreshAppleCount(int count);
    void onTickAppleTime(int seconds);
    void tickApple(double elapsed);
    void refreshView(Identity identity);
    void refreshMaiMengCount();
    void refreshCatchCount();
    void refreshGardenExp(int exp);
    void stepExpBar();
    void refreshGardenLvl();
    void pick();
    void showRules();
    void showAppleTip();

    void pushTimerFunc(const std::string& key, std::function<void(double)> work);
    void removeTimerFunc(const std::string& key);

    DataProxy& _model;
    // Work for each frame by key, run in key order, so "lvlBar" comes before "tickAppleTime".
    std::map<std::string, std::function<void(double)>> _frameWork;
    fw::Timer _frameTimer;
    // Seconds left until the next apple; -1 after a count of 0 or less from the model.
    std::int64_t _appleSeconds = 0;
    // Seconds gathered since the countdown's last step.
    double _appleElapsed = 0;
    // Percent the bar runs to, 0 to 100.
    int _barTarget = 0;
    // True until initialize has made its bindings.
    bool _firstOpening = true;
    // Set only while the bar runs.
    std::shared_ptr<Plugin::Effect> _barEffect;
    // Both halves are null until initialize builds them, and each is handed the same model.
    std::unique_ptr<SlaveView> _slaveView;
    std::unique_ptr<FreeView> _freeView;
    pf::WidgetPtr _pick;
    std::shared_ptr<pf::LoadingBar> _bar;
    std::shared_ptr<pf::Label> _level;
};

}  // namespace gm::AppleGarden
