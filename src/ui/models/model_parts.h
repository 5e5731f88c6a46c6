// Which of a model's part files holds an action.
#pragma once

#include <string>
#include <string_view>

namespace gm::Plugin {

enum class LoadStyle { LOAD_STYLE_USER, LOAD_STYLE_BIG, LOAD_STYLE_SMALL };

LoadStyle loadStyleOf(std::string_view modelId);
/// "_a", "_b", or "_" and the action's name.
std::string actionPathKey(LoadStyle style, std::string_view action);
/// "character/811600/811600_b/811600_b.ExportJson" for the key "_b".
std::string partPath(std::string_view modelId, std::string_view key);
/// The part that holds standing and walking.
std::string standingPartPath(std::string_view modelId);
/// Whether the files hold the model's standing part: a model id that a server names may be any number.
bool hasModel(std::string_view modelId);

}  // namespace gm::Plugin
