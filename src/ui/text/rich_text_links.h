// What a tap on a rich-text link does. A link id is fields joined by "_", of which the first is the kind.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "protocol/id64.h"

namespace gm {

enum class LinkKind { PANEL = 1, JOIN_TEAM, PLAYER, HERO, ITEM, NPC, WEB_PAGE };

/// The last step of the kinds that end in a feature, which fills its own entries where it registers its screens.
/// The checks and questions before that step are the toolkit's. Reaching an entry that is not filled is reported.
struct LinkHandlers {
    // PANEL, for a redirect row that leads by the guide.
    std::function<void(int guideId)> startNavigationGuide{};
    // JOIN_TEAM.
    std::function<bool()> isInTeam{};
    std::function<void(std::int64_t teamId)> joinTeam{};
    // HERO. Each replaces its open view.
    std::function<void(Id64 playerId)> showHeroesOfPlayer{};
    std::function<void(int templateId, int quality)> showHeroTemplate{};
};

LinkHandlers& linkHandlers();

/// Does what the link says; a malformed or unknown one does nothing.
void followLink(std::string_view linkId);

}  // namespace gm
