/*
 * Finds the part file that holds an action. The model id gives a load style, style and action give
 * a key, and id and key give the path. Nothing here keeps state, and only `hasModel` asks the file
 * system.
 */
#include "ui/models/model_parts.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/runtime.h"
#include "platform/io/file_system.h"

namespace gm::Plugin {
namespace {

constexpr std::string_view USER_ID_LIST[] = {"811600", "811601", "811602", "811603", "811604", "811605",
                                             "811606", "811607", "811700", "811701", "811702", "811703",
                                             "811704", "811705", "811706", "811707"};

constexpr std::string_view BATTLE_ACTIONS[] = {
    "suffer",    "die",       "attack1",   "attack2",   "attack2_1", "attack2_2", "attack3",
    "attack3_1", "attack3_2", "attack3_3", "attack3_4", "attack3_5", "attack3_6", "attack4",
    "attack4_1", "attack4_3", "attack5",   "attack5_1", "attack5_2", "attack6",   "stand2"};

}  // namespace

LoadStyle loadStyleOf(std::string_view modelId) {
    // The match is on the whole id: "811608" is not in the list and does not start with 6, so it
    // is small.
    if (std::ranges::count(USER_ID_LIST, modelId) > 0) return LoadStyle::LOAD_STYLE_USER;
    return modelId.starts_with('6') ? LoadStyle::LOAD_STYLE_BIG : LoadStyle::LOAD_STYLE_SMALL;
}

std::string actionPathKey(LoadStyle style, std::string_view action) {
    // A user model has its standing and walking apart from its battle actions: "stand" is in "_b",
    // "attack1" in "_a".
    if (action == "stand" || action == "move") return style == LoadStyle::LOAD_STYLE_USER ? "_b" : "_a";
    if (std::ranges::count(BATTLE_ACTIONS, action) > 0) return "_a";
    if (action == "mine" && style == LoadStyle::LOAD_STYLE_SMALL) return "_b";
    // Actions not caught above have a part of their own: "mine" gives "_mine" for a user or big
    // model.
    return fmt::format("_{}", action);
}

std::string partPath(std::string_view modelId, std::string_view key) {
    return fmt::format("character/{0}/{0}{1}/{0}{1}.ExportJson", modelId, key);
}

std::string standingPartPath(std::string_view modelId) {
    return partPath(modelId, actionPathKey(loadStyleOf(modelId), "stand"));
}

bool hasModel(std::string_view modelId) {
    return fw::Runtime::current().files().exists(standingPartPath(modelId));
}

}  // namespace gm::Plugin
