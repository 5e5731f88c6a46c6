// The list of the main view's feature buttons: what unlocks each, what it opens, and when it asks for attention.
#pragma once

#include <string_view>
#include <vector>

#include "framework/events/event.h"

namespace gm::Main {

struct FeatureEntry {
    /// The button's name in the layout, whose order is that of the buttons on the screen.
    std::string_view name;
    /// The system that unlocks it; 0 for none.
    int systemId = 0;
    void (*open)() = nullptr;
    /// The red mark shows while `hasNotice` says so, or while the last `noticeEvent` did.
    bool (*hasNotice)() = nullptr;
    const fw::Key<bool>* noticeEvent = nullptr;
    /// A further condition for showing the button.
    bool (*isOffered)() = nullptr;
};

std::vector<FeatureEntry> featureEntries();

}  // namespace gm::Main
