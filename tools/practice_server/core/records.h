// What a player owns: heroes, items and their attributes, as the practice server keeps them.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/id64.h"

namespace practice {

using gm::Id64;

/// Currencies and counters, by their item template ids, so they are given and taken like any item.
enum Currency : int {
    GOLD = 1,
    CRYSTAL = 2,
    BOUND_CRYSTAL = 3,
    EXPERIENCE = 4,
    HONOUR = 8,
    SKILL_POINTS = 9,
    GUILD_CONTRIBUTION = 13,
    CRUSADE_COIN = 15,
    SOUL = 16,
    CRUSADE_TOKEN_1 = 17,
    CRUSADE_TOKEN_2 = 18,
    CRUSADE_TOKEN_3 = 19,
    CRUSADE_TOKEN_4 = 20,
    ADVANCED_FRAGMENTS = 21,
    KINDNESS = 22,
    LUCK = 23,
    TRADE_GOLD = 31,
};

/// An amount of one item, currency or hero fragment.
struct Goods {
    int templateId = 0;
    int64_t count = 1;
};

struct Attributes {
    int patk = 0;
    int matk = 0;
    int pdef = 0;
    int mdef = 0;
    int hp = 0;
    int crit = 0;
    int critResistance = 0;
    int block = 0;
    int blockBreak = 0;
    int speed = 0;

    /// Fills the `battle_attribute` of any message group.
    template <class Wire>
    void writeTo(Wire& wire) const {
        wire.set_patk(patk);
        wire.set_matk(matk);
        wire.set_pdef(pdef);
        wire.set_mdef(mdef);
        wire.set_hp(hp);
        wire.set_cri(crit);
        wire.set_re_cri(critResistance);
        wire.set_block(block);
        wire.set_re_block(blockBreak);
        wire.set_speed(speed);
    }
};

struct Training {
    int hp = 0;
    int attack = 0;
    int pdef = 0;
    int mdef = 0;

    /// Fills the `train_attribute` of any message group.
    template <class Wire>
    void writeTo(Wire& wire) const {
        wire.set_hp(hp);
        wire.set_attack(attack);
        wire.set_pdef(pdef);
        wire.set_mdef(mdef);
    }
};

struct Skill {
    int id = 0;  ///< the template id times 100, plus the level
    int exp = 0;

    int templateId() const { return id / 100; }
    int level() const { return id % 100; }
};

/// A hero, or the protagonist, whose id and template are 0.
struct Hero {
    Id64 id;
    int templateId = 0;
    int level = 1;
    int64_t exp = 0;  ///< gathered since the last level
    int star = 1;
    int quality = 1;
    std::vector<Skill> skills;
    Training trained;
    Training unsavedTraining;
    std::vector<Id64> contracts;
    Id64 contractOwner;  ///< zero for none, 0/1 for the protagonist

    bool isProtagonist() const { return id.isZero(); }
};

/// One fighter on a line-up.
struct Placement {
    Id64 heroId;
    int place = 0;  ///< 1-3 are the front row, 5-7 the middle and 9-11 the back
};

enum class ItemPlace { Bag = 1, WornByProtagonist = 10, WornByHero = 11 };

struct Gem {
    int slot = 0;
    int templateId = 0;
};

/// A stack in the bag, or a worn piece of equipment.
struct Item {
    Id64 id;
    int templateId = 0;
    int amount = 1;
    int quality = 1;
    int strengthenLevel = 0;
    int createTime = 0;
    bool bound = true;
    ItemPlace place = ItemPlace::Bag;
    Id64 wearer;
    std::vector<Gem> gems;
};

}  // namespace practice
