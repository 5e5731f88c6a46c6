// The three rows of feature buttons. A button shows once its feature is open, and its row closes up around it.
#pragma once

#include <set>

#include "app/town/hud/feature_entries.h"
#include "app/town/hud/hud_part.h"

namespace gm::Main {

/// Its root is the whole layout. Each button stands alone in a slot: this part shows and moves the slots, so the
/// announcement of a new feature is free to hide the button itself.
class FeatureButtons : public HudPart {
public:
    using HudPart::HudPart;

    void initialize() override;
    void refresh();
    /// Throws for a name that the layout lacks.
    pf::WidgetPtr button(std::string_view name) const;

private:
    void showLevelRace();
    void showBar(bool extended);

    std::vector<FeatureEntry> _entries;
    std::set<std::string_view> _noticed;
    std::int64_t _raceEndTime = 0;
};

}  // namespace gm::Main
