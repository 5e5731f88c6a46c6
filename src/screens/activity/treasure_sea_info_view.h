// The treasure bay: its two modes with today's tries.
#pragma once

#include <optional>

#include "framework/view.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"

namespace gm::Activity {

// Declares a view fed through onUpdateInfo, whose list is optional, so that having no data is a
// case of its own. showMode and onTouchMode take one mode by number, and _list can hold a list
// between calls.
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

}  // namespace gm::Activity
