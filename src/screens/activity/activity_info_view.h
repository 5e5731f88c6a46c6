// The popup that holds an activity's entry panel, with its title and a close button. The daily list's info buttons
// open it.
#pragma once

#include "framework/view.h"
#include "model/activity/activity_routes.h"

namespace gm::Activity {

class ActivityInfoView : public fw::View {
public:
    explicit ActivityInfoView(const ActivityInfoArgs& args);
    void initialize() override;

    /// The systems whose entry panel this popup can hold.
    static bool hasPanel(int systemId);
    /// Opens nothing for a system without one.
    static void open(ActivityInfoArgs args);

private:
    int _systemId;
};

}  // namespace gm::Activity
