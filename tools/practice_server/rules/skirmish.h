// A plain fight that the server works out itself, for replays and for the battles that it controls.
// It knows damage, fury and cool-downs, and no other buff.
#pragma once

#include <map>

#include "practice_server/rules/teams.h"

namespace tables {
struct SkillTemplate;
}

namespace practice {

class Skirmish {
public:
    static constexpr int OWN_CAMP = 1;
    static constexpr int ENEMY_CAMP = 2;

    /// The units must have their ids and camps. `leaderId` is the player, who acts first.
    Skirmish(World& world, const Team& own, int leaderId);

    /// Takes the place of the enemies before.
    void bringWave(const Team& enemies);
    /// Every living unit acts once, the leader as it has chosen.
    p13::LogRound playRound(int round, const p13::SyncSkill& choice = {});

    bool isDown(int camp) const;
    bool isDecided() const { return isDown(OWN_CAMP) || isDown(ENEMY_CAMP); }

private:
    using SkillRow = tables::SkillTemplate;

    struct Fighter {
        p13::BattleUnit unit;
        std::map<int, int> readyInRound{};
    };

    const SkillRow* pickSkill(Fighter& fighter, int round, int chosenId);
    std::vector<Fighter*> pickTargets(const Fighter& fighter, const SkillRow& skill, const p13::SyncSkill& choice);
    void act(Fighter& fighter, const SkillRow& skill, const std::vector<Fighter*>& targets, p13::LogAction& log);

    World* _world;
    int _leaderId;
    std::vector<Fighter> _fighters;
};

}  // namespace practice
