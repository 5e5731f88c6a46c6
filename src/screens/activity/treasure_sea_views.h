// The treasure bay: the two modes with today's tries, the challenge panel of one mode, and a difficulty's awards.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "screens/activity/difficulty_list.h"
#include "screens/activity/drop_rows_view.h"

namespace tables {
// Declares three views that go from the modes to one mode and on to one difficulty. The info and
// panel views each take an optional list through onUpdateInfo, while the reward view works from a
// single id. The forward declaration serves the panel's row pointer.
struct ActivityTreasure;
}

namespace gm::Activity {

class TreasureSeaInfoView : public fw::View {
public:
    static constexpr char DI_JING_IMG[] = "tanlandedidijingtu.png";
    static constexpr char HAI_DAO_IMG[] = "xiongcandehaidaotu.png";

    TreasureSeaInfoView();
    void initialize() override;

private:
    void onUpdateInfo(const std::optional<TreasureInfoList>& list);
    void showMode(int mode, const TreasureInfoList& list);
    void onTouchMode(int mode);

    std::optional<TreasureInfoList> _list;
};

class TreasureSeaPanelView : public fw::View {
public:
    // Highest difficulty index; indices count from 1.
    static constexpr int DIFFICULTIES = 5;

    explicit TreasureSeaPanelView(const TreasureModeArgs& args);
    void initialize() override;
    static bool knows(int mode);

    int selectedId() const { return _selectedId; }

protected:
    void finalize() override;

private:
    void onUpdateInfo(const std::optional<TreasureInfoList>& list);
    void initPanelInfo();
    void onSelectItem(std::optional<int> difficultyId);
    void showDetails(int index);
    void challenge();
    void closeWithList();

    int _mode;
    TreasureSeaVo _record;
    // Not owned, and null until initialize has looked up the row of _mode.
    const tables::ActivityTreasure* _row = nullptr;
    int _maxHardIndex = 0;
    int _selectedId = 0;
    // Owned by the panel and released in finalize, ahead of the destructor.
    std::unique_ptr<DifficultyList> _list;
};

class TreasureSeaRewardView : public DropRowsView {
public:
    explicit TreasureSeaRewardView(const DifficultyArgs& args);
    void initialize() override;

private:
    // The difficulty whose rewards are shown, never below 1, as the constructor replaces such ids.
    int _id;
};

}  // namespace gm::Activity
