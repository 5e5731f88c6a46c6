// The record of a unit on the field: who it is, where it stands, its hp, fury, attributes and skills.
#pragma once

#include <cstdint>
#include <optional>

#include "battle/rules/fight_config.h"
#include "battle/rules/skill_vo.h"
#include "platform/geometry/geometry.h"
#include "protocol/id64.h"

namespace gm::FightVo {

struct FightUnitBaseAttrVo {
    double patk = 0;
    double matk = 0;
    double pdef = 0;
    double mdef = 0;
    double hp = 0;
    double cri = 0;
    double reCri = 0;
    double block = 0;
    double reBlock = 0;
    double order = 0;  ///< Speed.
    double damageDesc = 0;
    double damageInc = 0;
    /// A stun has just been refused by the unit's immunity.
    bool dizzmmTriggered = false;
};

struct BeastInfo {
    std::int64_t hireStamp = 0;
    int beastLv = 0;
};

/// A buff that the server reports on a unit.
struct TeamBuff {
    BuffVoPtr buff;
    int targetRound = 0;
};

class FightUnitBaseVo {
public:
    static constexpr int PLAYER_RACE = 9;

    /// Throws `Fight::BadBattleValue` for a type, hero, monster, skill, buff or slot of the message that it cannot
    /// place, and `fw::Error` for a fault of the tables.
    FightUnitBaseVo(const p13::BattleUnit& detail, Fight::Config::Style formation);
    virtual ~FightUnitBaseVo() = default;

    int id;
    int type;
    Id64 protoId;  ///< A player's id; for the others, `low` is the template.
    Id64 heroId;
    int camp;
    int side;
    int row;
    int col;
    int lvl;
    int atkType;
    int career;
    int star;
    int quality;
    bool isMirrorImage;

    std::string templateId;  ///< The model.
    std::string name;
    int sex = 0;
    int race = PLAYER_RACE;
    int style = 1;
    bool isBoss = false;
    /// Its slot on the first screen of the battle.
    pf::Vec2 birthPos;

    // Write these four through the setters, which keep them in range.
    fw::Property<double> curHp;
    fw::Property<double> maxHp;
    fw::Property<double> curFury;
    fw::Property<double> maxFury;
    /// The round in which it last acted.
    fw::Property<int> curRound;
    bool escape = false;

    FightUnitBaseAttrVo baseAttr;
    /// Combined skills first, then by fury cost, highest first.
    std::vector<SkillPtr> skillList;
    std::vector<SkillPtr> passiveSkillList;
    std::vector<BuffVoPtr> initBuffList;
    std::vector<TeamBuff> teamBuffList;
    std::vector<int> totemList;
    BeastInfo beastInfo;

    void setCurHp(double hp);
    /// Adds to the hp of a living unit. Only a revival brings back the dead.
    void changeHp(double amount);
    /// Moves the hp by as much, but neither kills nor revives.
    void setMaxHp(double hp);
    void setCurFury(double fury);
    /// A cap above the fury also fills it.
    void setMaxFury(double fury);
    double hpRate() const { return maxHp() > 0 ? curHp() / maxHp() : 0; }

    /// A number by the name that the tables use: the record's own ("curHp", "lvl"...), else its attribute record's
    /// ("patk"...). Nothing for an unknown name.
    std::optional<double> attribute(std::string_view attributeName) const;
    void setAttribute(std::string_view attributeName, double value);

private:
    void readTemplate(const p13::BattleUnit& detail);
    void readSkills(const p13::BattleUnit& detail);

    bool _maxHpWritten = false;
};

/// The own player's record also holds what the player has chosen on the skill bar.
class FightUnitPlayerVo : public FightUnitBaseVo {
public:
    FightUnitPlayerVo(const p13::BattleUnit& detail, Fight::Config::Style formation);

    fw::Property<bool> autoFight;
    /// The screen shows automatic play as on.
    fw::Property<bool> viewInAutoFight;
    fw::Property<SkillPtr> selectSkill;
    /// The count-down has run out: the cheapest skill is used.
    fw::Property<bool> autoTimeUp;

    /// From before the battle.
    int oldLevel;
    std::int64_t oldExp;
};

}  // namespace gm::FightVo
