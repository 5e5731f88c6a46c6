// The player or one of the heroes, for the screens that list both alike. It reads the live records.
#pragma once

#include <string>

#include "model/core/hero_vo.h"

namespace gm::Hero {

/// The race that stands for the player; hero templates use 1 to 8.
inline constexpr int PLAYER_RACE = 9;

class Fighter {
public:
    /// The player.
    Fighter() = default;
    explicit Fighter(HeroPtr hero) : _hero(std::move(hero)) {}

    bool isMe() const { return !_hero; }
    /// Null for the player, whose look follows from the career and sex of `Util::getCharacterVO()`.
    const HeroPtr& hero() const { return _hero; }

    /// The hero's id, or the player's own.
    Id64 id() const;
    /// The id that worn items, line-ups and growth requests use: zero for the player.
    Id64 heroId() const { return _hero ? _hero->id : Id64{}; }
    std::string name() const;
    int style() const;
    int race() const;
    int level() const;
    int quality() const;
    int star() const;
    int estimate() const;
    /// The place on a line-up, or 0.
    int position(int race = 0) const;
    const std::vector<Id64>& contractList() const;
    Id64 contractOwner() const { return _hero ? _hero->contractOwner : Id64{}; }
    bool isWorking() const { return _hero && _hero->isWorking(); }

private:
    HeroPtr _hero;
};

}  // namespace gm::Hero
