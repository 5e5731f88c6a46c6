#include "gallery/entry.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"

namespace gm {

GALLERY(RETRIEVE_EXP_VIEW) {
    const auto& record = fw::getDataProxy<Activity::ActivityDataProxy>().retrieveExpVo;
    await("the stored experience", [&] { return record.storeExp() > 0; });
    RETRIEVE_EXP_VIEW.open();
}

}  // namespace gm
