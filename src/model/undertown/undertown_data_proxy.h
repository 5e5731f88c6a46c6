// The model of the underground city, the dungeon that a team fights from the main town.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/data_proxy.h"
#include "model/team/team_dungeon.h"

namespace tables {
struct Dungeon;
}

namespace gm::Undertown {

struct Tier {
    std::string name{};
    int level = 0;  ///< its number, from 1
};

class UndertownDataProxy : public fw::DataProxy, public TeamDungeon {
public:
    UndertownDataProxy();
    void initialize() override;

    /// The tiers that the player's level opens, by number.
    std::map<int, Tier> getOpenDungeonList() const;
    /// A tier's bosses.
    static std::vector<const tables::Dungeon*> getDungeonCfgInfoByLvl(int level);
    /// Opens the screen if the system is open and the player is in the main town; else says why not.
    static void addUndertownView();
};

}  // namespace gm::Undertown
