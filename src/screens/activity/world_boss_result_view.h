// The result of one fight against the world boss: the damage dealt and the fight's awards, popping in one by one.
#pragma once

#include <vector>

#include "model/battle/battle_routes.h"
#include "screens/battle/result_view.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Activity {

class WorldBossBattleResultView : public Fight::ResultView {
public:
    explicit WorldBossBattleResultView(const WorldBossResultArgs& args);
    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;

    /// The centre of award `k` (from 1) of `count`, on a panel whose middle is `middle`: rows of three, 100 apart.
    static pf::Vec2 awardPlace(int k, int count, double middle);

protected:
    void finalize() override;

private:
    void showAward(int k);
    void showContinue();
    void onBattleState(BattleState state);

    int _damage;
    bool _won = false;
    bool _endBattle = true;
    std::vector<std::shared_ptr<Util::UIItemIcon>> _icons;
};

}  // namespace gm::Activity
