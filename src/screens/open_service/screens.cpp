// Fills the route of the server-opening contest.
#include "model/core/screen_registry.h"
#include "model/open_service/open_service_routes.h"
#include "screens/open_service/open_service_view.h"

namespace gm {

void registerOpenServiceScreens() {
    screens().add<OpenService::OpenServiceView>(OPEN_SERVICE_VIEW);
}

}  // namespace gm
