// The codes that this server writes into battle set-ups and logs, and the formulas of the hits in the battles that it
// computes. They are stated here and not taken from the client, so that the two ends of the wire are checked against
// each other rather than sharing a mistake.
#pragma once

#include <algorithm>
#include <cmath>

namespace practice::BattleCodes {

// The `type` of a unit record.
inline constexpr int UNIT_TYPE_PLAYER = 1;
inline constexpr int UNIT_TYPE_FRIEND = 2;
inline constexpr int UNIT_TYPE_MONSTER = 3;

// The `type` column of t_combat_table, for the battles that the server plays rather than the client.
inline constexpr int SCENE_TYPE_TREASURE = 1;
inline constexpr int SCENE_TYPE_PVP = 6;
inline constexpr int SCENE_TYPE_TEAM = 7;
inline constexpr int SCENE_TYPE_DARK = 9;

// The `action` of a log detail.
inline constexpr int LOG_ACTION_USESKILL = 1;
inline constexpr int LOG_ACTION_BEATTACK = 2;
inline constexpr int LOG_ACTION_FIGHT_BUFF = 3;

/// The `attack_type` of a physical skill; any other is magical.
inline constexpr int ATK_TYPE_ATT = 1;

/// What a rating is measured against, at the opponent's level.
constexpr double levelCurve(double level) {
    return 0.022 * level * level * level + 1.2 * level * level + 100;
}

/// A hit's damage before a critical; `factor` is drawn from 10000 to 10300.
constexpr double hitDamage(double attack, double defence, double percent, double base, int factor) {
    const double force = attack * 0.9 > defence ? attack - defence : attack / 10;
    return (force * percent / 100 + base) * factor / 10000;
}

/// The chance of a critical hit, out of 10000 and at most 8000.
constexpr double criticalChance(double critical, int victimLevel, double resistance, int attackerLevel) {
    return std::min(8000.0, (critical / levelCurve(victimLevel) - resistance / levelCurve(attackerLevel)) * 10000);
}

/// Whole, never negative, and within what a log carries.
inline int loggedDamage(double damage) {
    return damage > 0 ? static_cast<int>(std::min(std::ceil(damage), 2147483647.0)) : 0;
}

}  // namespace practice::BattleCodes
