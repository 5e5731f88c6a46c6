// A unit's skills, and the buff templates that skills and units carry.
#pragma once

#include <string_view>

#include "battle/rules/fwd.h"
#include "framework/binding/property.h"

namespace tables {
class Cell;
struct BuffTemplate;
struct SkillTemplate;
}  // namespace tables

namespace gm::FightVo {

/// One row of the buff table. Every skill and unit makes its own.
class FightUnitBuffVo {
public:
    /// Throws for an unknown id.
    explicit FightUnitBuffVo(int buffId);
    /// The row must outlive the record.
    explicit FightUnitBuffVo(const tables::BuffTemplate& row);

    int id;
    int templateId;
    std::vector<int> replaceIds;
    std::string name;
    std::string type;
    bool isAddBuff;  ///< A benefit, not a harm.
    std::string triggerType;
    double triggerCond;
    std::string triggerCondState;
    int race;
    const tables::Cell& value;
    std::string effect;
    bool enableToFighter;
    bool enableToBeAttacker;
    int maxRound;

    /// It has had its turn at entering the field.
    bool hasCallEnterScene = false;
};

/// Which units a skill strikes.
struct TargetRule {
    std::string choiceFun{};
    int targetCount = 0;       ///< -n: a random number from 1 to n.
    int targetCountLimit = 0;  ///< The fewest targets; with 0 the first is repeated up to the count.
};

class FightUnitSkillVo : public TargetRule {
public:
    static constexpr int ESCAPE_ID = 0;

    /// The escape, which a log names as skill 0.
    FightUnitSkillVo() = default;
    /// Throws for an unknown skill or buff.
    FightUnitSkillVo(int skillId, int skillIndex);
    /// Throws for an unknown buff.
    FightUnitSkillVo(const tables::SkillTemplate& row, int skillIndex);

    int id = ESCAPE_ID;
    int index = 0;  ///< Its place in the skill bar.
    int templateId = 0;
    std::string name = "逃跑";
    std::string scriptId = "0";
    int attackType = 0;
    double paramPercent = 0;
    double paramBase = 0;
    int costFury = 0;
    std::string iconID;
    int iconType = 0;
    bool isPassive = false;
    int cdCount = 0;
    /// The templates of the active skills with which this passive one works; empty for all.
    std::vector<int> reqSkill;
    bool isUnion = false;
    /// The hero templates that must stand alive beside the user of a combined skill.
    std::vector<int> unionFriendIds;
    std::vector<BuffVoPtr> buffList;

    /// Rounds of cool-down left. Write it through `setCd`.
    fw::Property<int> cd;
    void setCd(int rounds) { cd = rounds < 0 ? 0 : rounds; }

    /// The player may pick its targets by hand.
    bool enableManual() const { return costFury > 15; }
};

}  // namespace gm::FightVo
