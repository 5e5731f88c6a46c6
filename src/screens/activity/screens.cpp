// Fills the routes of the daily activities.
#include "model/core/screen_registry.h"
#include "screens/activity/activity_view.h"

namespace gm {

void registerActivityScreens() {
    screens().add<Activity::ActivityView>(ACTIVITY_VIEW);
}

}  // namespace gm
