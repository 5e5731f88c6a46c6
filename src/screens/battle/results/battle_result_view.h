// The victory screen: the experience bar rises, the drops pop in, and a tap goes on.
#pragma once

#include <optional>

#include "battle/rules/scene_vo.h"
#include "scene/plugin/chat.h"
#include "screens/battle/result_view.h"

namespace gm::Battle {

class BattleResultView : public Fight::ResultView {
public:
    BattleResultView(const FightData::FightSceneVo& battle, int stageId);

    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;

protected:
    void finalize() override;

private:
    /// Where the bar stands and where it is going. The percentages are of a level.
    struct ExpRun {
        int level = 0;
        double percent = 0;
        int newLevel = 0;
        double newPercent = 0;
    };

    bool isPvpWar() const;
    bool needAutoClose() const;
    void onWinEffectEnd();
    void startExpBar();
    void advanceExpBar(const fw::Tick& tick);
    void showExp();
    void buildIcons();
    void popIcon(size_t index);
    void lastStep();
    void showBubble();

    FightData::AwardItems _awards;
    int _sceneType;
    int _taskId;
    int _stageId;
    pf::WidgetPtr _panel;
    std::vector<pf::NodePtr> _icons;
    ExpRun _exp;
    std::optional<Plugin::Chat> _bubble;
};

}  // namespace gm::Battle
