// Starts a player's battle, leads it through its waves, and tells the feature that asked for it how it ended.
//
//     startBattle(player, {.combatId = stageId, .onEnd = [](Player& player, const BattleOutcome& outcome) {
//         return outcome.won ? giveDrop(player, 930011) : std::vector<Goods>();
//     }});
#pragma once

#include <functional>

#include "practice_server/core/hooks.h"
#include "practice_server/rules/teams.h"

namespace practice {

/// The combat's row decides who computes: the server in team, abyss, treasure and PvP battles, and else the client.
struct Battle {
    int combatId = 0;
    /// Empty for the player's default line-up.
    Team own{};
    /// Empty for the combat's own monsters or, if it has none, one wave of the player's level.
    std::vector<Team> waves{};
    /// The number that the first of `waves` bears.
    int firstWave = 1;
    /// The server fights it at once and sends its log to watch.
    bool isReplay = false;
    /// Shown as a gift box when the last wave has been won. Give the goods in `onEnd`.
    std::vector<Goods> bossGift{};
    /// The encouragement to show: how often, and the percent that it adds to the own side's damage.
    int encouragedTimes = 0;
    int encouragedPercent = 0;

    /// With the number of the wave, before the next one or the end is sent.
    std::function<void(Player&, int wave)> onWaveWon{};
    /// After a won wave, with its number and the rounds of the client's log of it (0 when it sent none): how many of
    /// the waves after it to leave out. They count as won; the last wave is never left out.
    std::function<int(Player&, int wave, int rounds)> wavesSkipped{};
    /// After the last wave is won. It may send a merchant, a slot machine or `sendBossWave` and answer true: the end
    /// then waits for the client's 13011.
    std::function<bool(Player&)> extra{};
    /// Whatever it sends goes out before the verdict. It answers the rewards to show, which it has given itself.
    /// It also runs for a player who flees, who gets no verdict.
    std::function<std::vector<Goods>(Player&, const BattleOutcome&)> onEnd{};
    /// After the verdict: the place to start the next battle.
    std::function<void(Player&, const BattleOutcome&)> afterEnd{};
};

/// Takes the place of a battle that is still running, which is forgotten.
void startBattle(Player& player, Battle battle);
bool isInBattle(Player& player);
/// An extra wave, for `Battle::extra`.
void sendBossWave(Player& player, Team boss, const std::vector<Goods>& gift);

/// The client's reports, for features/battle.cpp.
namespace battle_reports {
void waveResult(Player& player, const p13::cs_13002& report);
void skillChoice(Player& player, const p13::cs_13008& report);
void roundReached(Player& player, const p13::cs_13009& report);
void extraEnded(Player& player, const p13::cs_13011& report);
void escape(Player& player, const p13::cs_13013& report);
void leave(Player& player);
}  // namespace battle_reports

}  // namespace practice
