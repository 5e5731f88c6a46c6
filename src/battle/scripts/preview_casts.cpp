/*
 * Holds fixed line-ups as model, row and column, and turns one into a preview cast by adding the
 * performer and the handles of those who take part.
 */
#include "battle/scripts/preview_casts.h"

namespace gm::Script {

Lineup Lineup::humans() {
    return {
        {{"800200", 1, 2}, {"800100", 2, 3}},
        {{"800000", 1, 2}, {"800000", 2, 2}, {"800200", 2, 3}, {"800000", 3, 1}, {"800200", 3, 2}, {"800000", 3, 3}}};
}

Lineup Lineup::golems() {
    return {
        {{"820100", 1, 2}, {"820500", 2, 3}},
        {{"900600", 1, 2}, {"841100", 2, 2}, {"841100", 2, 3}, {"841100", 3, 1}, {"841100", 3, 2}, {"841100", 3, 3}}};
}

Lineup Lineup::golemsOnePartner() {
    return {{{"820500", 2, 3}}, golems().monsters};
}

Lineup Lineup::horde() {
    Lineup lineup{golems().heroes, {}};
    // Filled row by row, so positions 4 to 6 are the whole second row here, but the third row in
    // golems.
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col) lineup.monsters.push_back({row == 1 ? "900600" : "841100", row, col});
    }
    return lineup;
}

// The performer's handle comes first; attacked {4, 5} adds "roleMonster_4" and "roleMonster_5".
// Positions are not checked against the line-up.
PreviewCast Lineup::cast(std::string modelId, std::initializer_list<int> attacked, int row, int col) const {
    PreviewCast result{{std::move(modelId), row, col}, heroes, monsters, {"rolePlayer"}};
    for (const int position : attacked) result.handleList.push_back("roleMonster_" + std::to_string(position));
    return result;
}

}  // namespace gm::Script
