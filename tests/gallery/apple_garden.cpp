// The worker's garden, the free player's and the help list with rows are pictured by tests/screens/apple_garden,
// which can hand the client any garden.
#include "gallery/entry.h"
#include "model/apple_garden/apple_garden_routes.h"

namespace gm {

GALLERY(APPLE_GARDEN_VIEW) {
    APPLE_GARDEN_VIEW.open();
    awaitText("停止打工");
}

GALLERY(APPLE_GARDEN_VIEW, "rules") {
    APPLE_GARDEN_VIEW.open();
    awaitText("停止打工");
    tap("Lab_Up_Way");
    closes = false;
}

GALLERY(APPLE_SOS_VIEW) {
    APPLE_SOS_VIEW.open();
}

}  // namespace gm
