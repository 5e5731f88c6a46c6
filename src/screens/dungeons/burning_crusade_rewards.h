// The two views of the crusade's reward table: the whole list for a copy, and the box that confirms an automatic
// battle.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_routes.h"

namespace tables {
struct BurnCrusadeReward;
}

namespace gm {

class BurningCrusadeRewardView : public fw::View {
public:
    explicit BurningCrusadeRewardView(CrusadeCopyArgs args);
    void initialize() override;

private:
    /// Entries beyond the row's slots do not show.
    void addRow(const tables::BurnCrusadeReward& step);

    int _copyType;
    pf::NodePtr _rowTemplate;
};

class BurningCrusadeAutoBattleMessageBox : public fw::View {
public:
    explicit BurningCrusadeAutoBattleMessageBox(CrusadeCopyArgs args);
    void initialize() override;

private:
    void showAward();

    int _copyType;
};

}  // namespace gm
