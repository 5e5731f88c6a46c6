// The small popup that lists the awards behind a chest or a button. Any touch closes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pf {
class Node;
}

namespace gm::HeroRoad::SuperAwardPreview {

struct Award {
    int templateId = 0;
    std::int64_t count = 0;
    std::string countText{};  ///< in place of the count, such as "5~10"
};

/// Shows it beside the anchor, in place of the one that shows.
void show(const std::string& title, const std::vector<Award>& awards, const pf::Node& anchor);
void hide();

}  // namespace gm::HeroRoad::SuperAwardPreview
