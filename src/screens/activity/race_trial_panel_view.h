// The challenge panel of one race trial: its difficulties, tries, waiting time, line-up and rules.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/activity/activity_routes.h"
#include "screens/activity/difficulty_list.h"

namespace tables {
struct ActivityRaceTrial;
struct RaceTrial;
}  // namespace tables

namespace gm::Activity {

class RaceTrialPanelView : public fw::View {
public:
    explicit RaceTrialPanelView(const RaceTrialPanelArgs& args);
    void initialize() override;
    /// Whether the race has a trial; a link may name any.
    static bool knows(int race);

    void infoUpdate();
    /// The difficulty chosen, from 1; 0 before the list is there.
    int selectedIndex() const;

protected:
    void finalize() override;

private:
    void buildList();
    void onSelectItem(std::optional<int> difficultyId);
    void challenge();
    void sendChallenge();
    void openFormation();
    void startCountdown(std::int64_t seconds);
    bool isOpen(int index) const { return index <= _maxHardIndex; }

    const tables::ActivityRaceTrial* _config = nullptr;
    bool _hasReturnBtn;
    std::vector<const tables::RaceTrial*> _difficulties;
    int _maxHardIndex = 0;
    std::unique_ptr<DifficultyList> _list;
    fw::Timer _countdown;
};

}  // namespace gm::Activity
