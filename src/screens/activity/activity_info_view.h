// The popup that holds an activity's entry panel, with its title and a close button. The daily list's info buttons
// open it; the stamina prayer's panel, which has no system and no list entry, opens by its own route.
#pragma once

#include <memory>
#include <optional>

#include "framework/view.h"
#include "model/activity/activity_routes.h"

namespace gm::Activity {

class ActivityInfoView : public fw::View {
public:
    /// No system holds the prayer's panel.
    explicit ActivityInfoView(std::optional<int> systemId);
    void initialize() override;

    /// The systems whose entry panel this popup can hold.
    static bool hasPanel(int systemId);
    /// Opens nothing for a system without one.
    static void open(ActivityInfoArgs args);
    static void openPrayer();

private:
    std::shared_ptr<fw::View> addPanel();

    std::optional<int> _systemId;  ///< none for the prayer
};

}  // namespace gm::Activity
