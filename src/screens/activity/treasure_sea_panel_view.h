// The challenge panel of one treasure bay mode: its difficulties, tries, details and rules.
#pragma once

#include <memory>
#include <optional>

#include "framework/view.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "screens/activity/difficulty_list.h"

namespace tables {
// Declares the panel of a single mode, fixed at construction. Selection and list updates come in
// through separate handlers, and _selectedId carries the choice from showDetails to challenge. The
// forward declaration is enough for the row pointer.
struct ActivityTreasure;
}

namespace gm::Activity {

class TreasureSeaPanelView : public fw::View {
public:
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
    // Not owned: it points at a table row found in initialize and is null until then.
    const tables::ActivityTreasure* _row = nullptr;
    int _maxHardIndex = 0;
    // 0 until showDetails has run for the first time.
    int _selectedId = 0;
    std::unique_ptr<DifficultyList> _list;
};

}  // namespace gm::Activity
