#include "gallery/entry.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "tables/t_daily_activity_table.h"

namespace gm {

GALLERY(ACTIVITY_VIEW) {
    ACTIVITY_VIEW.open();
}

GALLERY(ACTIVITY_VIEW, "world_boss") {
    ACTIVITY_VIEW.open({SYSTEM_ID::WORLDBOSS});
}

// A newcomer below level 20: every entry is locked, and reads so above the level that opens it.
GALLERY(ACTIVITY_VIEW, "newcomer") {
    Util::getCharacterVO().level = 12;
    auto& systems = fw::getDataProxy<System::SystemDataProxy>();
    for (const tables::DailyActivity* row : tables::all<tables::DailyActivity>()) {
        systems.updateSystemWithId(row->systemId, false);
    }
    ACTIVITY_VIEW.open();
}

}  // namespace gm
