// A row of the forge's tabs that sets a value now beside its value after a change, with an arrow between them.
#pragma once

#include <optional>
#include <string>

#include "platform/widgets/label.h"

namespace gm::Equipment {

struct CompareRow {
    explicit CompareRow(pf::Node& row);

    /// Without a value after, the arrow hides.
    void show(const std::string& caption, const std::string& now, const std::optional<std::string>& after = {}) const;
    void clear() const { show(" ", " "); }

    std::shared_ptr<pf::Label> caption, now, after;
    pf::NodePtr arrow;
};

}  // namespace gm::Equipment
