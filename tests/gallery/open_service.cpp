#include "gallery/entry.h"
#include "model/open_service/open_service_data_proxy.h"
#include "model/open_service/open_service_routes.h"

namespace gm {

GALLERY(OPEN_SERVICE_VIEW) {
    const auto& contest = fw::getDataProxy<OpenServiceDataProxy>();
    await("the contest", [&] { return contest.state().has_value(); });
    OPEN_SERVICE_VIEW.open();
    awaitText("冲级达人榜");
    settleSeconds = 2;
}

// The power day ranks the teams: the player's own line reads the HUD's figure.
GALLERY(OPEN_SERVICE_VIEW, "power") {
    const auto& contest = fw::getDataProxy<OpenServiceDataProxy>();
    await("the contest", [&] { return contest.state().has_value(); });
    OPEN_SERVICE_VIEW.open();
    awaitText("冲级达人榜");
    tap("战力之王");
    awaitText("战力之王榜");
    settleSeconds = 2;
}

}  // namespace gm
