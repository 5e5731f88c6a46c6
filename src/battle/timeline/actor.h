// What a timeline knows of a unit. Battle units, story units, and temporary and preview units are all actors.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/geometry/geometry.h"

namespace gm::Role {
class RoleBase;
}

namespace gm::FightData {
class FightHandle;
}

namespace gm::FightUnit {

/// Held by `shared_ptr`. The defaults are those of a story unit, which has no side, slot or record.
class Actor {
public:
    static constexpr int NO_SIDE = 0;

    struct Slot {
        int row;
        int col;
    };

    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

    /// May be null.
    virtual Role::RoleBase* role() const = 0;
    virtual bool hasFinal() const = 0;
    virtual void finalize() = 0;

    /// Offsets from a unit of the right side are mirrored.
    virtual int side() const { return NO_SIDE; }
    /// The way effects on it face: toward the enemy, or without a side the way its model faces.
    virtual int reverseSide() const;
    /// Where a move without a destination goes; by default where it stands.
    virtual pf::Vec2 birthPos() const;
    virtual int defaultZOrder() const;
    /// Sets the perspective scale for where it stands, after each move.
    virtual void resetOftScale() {}

    /// The model that an interrupted model swap gives back; empty for none.
    virtual std::string ownModelId() const { return {}; }
    /// The template whose portrait stands for it: the low half of its record's `protoId`.
    virtual int portraitId() const { return 0; }
    virtual std::optional<Slot> slot() const { return std::nullopt; }

    /// A handle with this attacker starts to play: the unit uses the skill and its round is synchronised.
    virtual void beginSkill(FightData::FightHandle& /*handle*/) {}
    /// Applies the unit's result, once a handle, and gives the change of hit points made.
    virtual double beAttack(FightData::FightHandle& /*handle*/) { return 0; }
    /// A story NPC starts its battle.
    virtual void callFight() {}
};

using ActorPtr = std::shared_ptr<Actor>;

}  // namespace gm::FightUnit
