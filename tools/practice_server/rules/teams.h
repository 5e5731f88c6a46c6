// The units that stand on one side of a battle: a player's line-up, or monsters of the combat tables.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "practice_server/core/player.h"
#include "protocol/p13.pb.h"

namespace practice {

/// Ids and camps are given when the battle starts.
using Team = std::vector<p13::BattleUnit>;

/// A hero or the protagonist at full health, not yet placed.
p13::BattleUnit fighterUnit(Player& player, const Hero& fighter);
/// Throws when the table has no such monster.
p13::BattleUnit monsterUnit(World& world, int monsterId);
/// The free place of the server's grid, {line, column}, where a newcomer would crowd the team least; among equals the
/// first free place, the front first, the fourth row and column last. None when the grid is full.
std::optional<std::pair<int, int>> freestPlace(const Team& team);
/// Puts the unit on the `freestPlace`.
void join(Team& team, p13::BattleUnit unit);

/// How tall a figure of the model stands, as the model height table says.
int heightOfModel(World& world, const std::string& model);
/// A wave of monsters, which stands on three rows, moved onto the grid of the battles that the server computes, whose
/// rows stand closer: its bottom row stands on the grid's fourth, as far from the top row as on the client's grid.
void toServersGrid(Team& wave);

Team teamOf(Player& player, int lineUp = 0);
/// The waves that the tables hold for a stage, an abyss combat or the world boss; none for other combats.
std::vector<Team> wavesOf(World& world, int combatId);
/// That many monsters, up to nine, of about that level; with `boss` the last is one.
Team monstersOfLevel(World& world, int level, int count, bool boss = false);

}  // namespace practice
