// The guild copy: the guild's team dungeon, with every boss on the boss panel and no tiers.
#pragma once

#include "framework/view.h"

namespace gm::TeamBoss {
class TeamBossView;
}

namespace gm::Union {

class UnionDuplicate : public fw::View {
public:
    UnionDuplicate();
    ~UnionDuplicate() override;
    void initialize() override;

    TeamBoss::TeamBossView* bossView() const { return _boss.get(); }

private:
    void finalize() override;
    void updateBossView();
    void onTouchClose();
    void onTouchReturn();
    /// Asks first while the automatic start is on, which leaving turns off.
    void leave(std::function<void()> then);

    std::unique_ptr<TeamBoss::TeamBossView> _boss;
};

}  // namespace gm::Union
