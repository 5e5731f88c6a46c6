// Opens features that tables, links and NPCs name, after the battle check and the feature's own gate. A refusal is a
// toast. Code that knows its target and needs no gate uses the feature's route instead.
#pragma once

#include <optional>
#include <string_view>

#include "model/core/view_options.h"

namespace gm::GlobalViewCtl {

/// False while a battle is being fought, except for the item popup.
bool enableOpenView(std::string_view viewName);

/// By view name. The first three options reach the screen's route.
void openViewByName(std::string_view viewName, const ViewOptions& options = {});
/// Whether tables and links may name that screen.
bool isMappedView(std::string_view viewName);

/// By the alias that an NPC or a task carries; the parameter reaches only the campaign and the dark abyss.
/// False when nothing came of it: refused, unknown, or open already.
bool openViewByNameInCondition(std::string_view alias, std::optional<int> parameter = {});

/// Goes to an activity: walks to its NPC, opens its screen or enters its map.
void openViewBySytemId(int systemId);

}  // namespace gm::GlobalViewCtl
