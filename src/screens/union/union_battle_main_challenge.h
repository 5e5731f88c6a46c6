// The guild battle map's challenge box: the enemies near a place of the map that the player may fight.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "protocol/id64.h"

namespace pf {
class Widget;
}

namespace gm::Union {

/// A player by his id, or one of the king guild's guards by its id on the map.
struct BattleTarget {
    std::variant<Id64, int> id;
    std::string name;
};

/// The players of hostile guilds who neither fight nor are protected, then, unless the player's guild is the king
/// guild, the guards that do not fight, all within 100 points of `mapX`, both ends included.
std::vector<BattleTarget> challengeCandidates(double mapX);

class UnionBattleChallengeBox {
public:
    /// `box` is the layout's "challengeBox"; it starts hidden.
    explicit UnionBattleChallengeBox(pf::Widget& box);

    /// Shows the box above that place of the map, with a row for each candidate there.
    void showAt(double mapX, double mapY);
    void hide();

private:
    void keepClearOfTheLeftPanels();
    void addRow(const BattleTarget& target);
    void challenge(const BattleTarget& target);

    pf::Widget& _box;
    std::shared_ptr<pf::Widget> _template;
};

}  // namespace gm::Union
