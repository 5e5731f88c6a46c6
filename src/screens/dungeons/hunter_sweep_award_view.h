// What a campaign sweep brought, run by run, with the offer to double the cards of the runs that are ticked.
#pragma once

#include "framework/view.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/dungeons/sweeps.h"
#include "platform/widgets/check_box.h"

namespace gm::HuntersHall {

inline constexpr char LEVEL_UP_DIALOG_NAME[] = "Levelup.LevelupDialogView";

/// It claims the awards as it opens, and shows nothing until RESPONSE_HUNTER_SWEEP_INFO_UPDATE.
class HunterSweepAwardView : public fw::View {
public:
    explicit HunterSweepAwardView(SweepAwardArgs args);
    void initialize() override;

private:
    void finalize() override;
    void onHunterSweepInfoUpdate();
    void addRow(int number, Dungeons::SweepRun run);
    void toggleOpenCondition();

    std::vector<int> tickedRows() const;
    double cost() const;
    void showCost();
    void onClickDoubleBtn();
    void buyDouble();
    void onResponseFpDouble(int result);

    void showExpEffect(Dungeons::Experience target);
    void showExp();

    int _chapterId;
    std::vector<std::shared_ptr<pf::CheckBox>> _checkBoxes;
    bool _awaitsDouble = false;
    int _shownLevel = 0;
    double _fill = 0;
    fw::Timer _expTimer;
};

}  // namespace gm::HuntersHall
