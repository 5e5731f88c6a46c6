/*
 * Reads joined texts, rewards and suits out of a target's row; a lookup that finds nothing gives
 * an empty result, so callers need no null test.
 */
#include "screens/target/target_rows.h"

#include "framework/util/lists.h"
#include "framework/util/strings.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"

namespace gm::Target {

std::string pieceOf(const std::string& joined, int position) {
    const auto pieces = fw::split(joined, "|");
    // For "a|b", position 2 gives b, and position 3 gives null, which is returned as an empty
    // text.
    const auto* piece = fw::elementAt(pieces, position);
    return piece ? *piece : "";
}

std::vector<tables::DisplayDrop> rewardsOf(const tables::Target& target) {
    const auto* drop = tables::find(&tables::DropTemplate::id, target.drop_id);
    return drop ? drop->extra_client_display : std::vector<tables::DisplayDrop>();
}

std::vector<int> suitsOf(const tables::Target& target) {
    for (const auto& outfit : target.special_drop_id) {
        // The first outfit of the player's sex decides; later ones are not merged in.
        if (outfit.sex == Util::getCharacterVO().sex) return outfit.items;
    }
    return {};
}

}  // namespace gm::Target
