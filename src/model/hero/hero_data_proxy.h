// The questions about the player's heroes and the hero templates. The roster itself is the player record's.
#pragma once

#include <optional>

#include "framework/data_proxy.h"
#include "model/hero/fighter.h"

namespace tables {
struct CombineSkill;
struct PartnerGrowth;
struct SkillTemplate;
}  // namespace tables

namespace gm::Hero {

inline constexpr int PLAYER_INDEX = 1;
inline constexpr int MAX_SKILL_LEVEL = 10;

struct ExpPreview {
    std::int64_t exp = 0;  ///< inside the level
    int total = 0;         ///< of that level
    double ratio = 0;
    int level = 0;
};

struct AttributeGains {
    int patk = 0, matk = 0, hp = 0, estimate = 0, pdef = 0, mdef = 0, speed = 0;

    bool operator==(const AttributeGains&) const = default;
};

enum class COMBINE_STATE { NONE, DISACTIVE, ACTIVE };

struct CombineSkillState {
    COMBINE_STATE state = COMBINE_STATE::NONE;
    int otherTemplateId = 0;  ///< the other skill of the pair
};

/// An index is a slot of the roster: 1 stands for the player and the heroes follow. It is valid until the roster
/// changes or is sorted. A missing hero or row gives null, nothing, false or 0.
class HeroDataProxy : public fw::DataProxy {
public:
    HeroDataProxy();
    void initialize() override;

    // Lists. The contract filter leaves out bound heroes while the player has chosen to hide them.
    /// Begins with the record that stands for the player.
    HeroList getUserHeroList(bool contractFilter = false) const;
    /// Heroes only; race 0 is every race.
    HeroList getHeroListByRace(int race = 0, bool contractFilter = false) const;
    /// The same with the player in front.
    std::vector<Fighter> getFighterListByRace(int race = 0, bool contractFilter = false) const;
    Fighter getCharacterInfo() const { return {}; }

    // One hero.
    /// For index 1, the empty record that stands for the player.
    HeroPtr getHeroByIndex(int index) const;
    HeroPtr getHeroById(Id64 id) const;
    HeroPtr getHeroInfoById(std::optional<Id64> id) const { return id ? getHeroById(*id) : nullptr; }
    std::optional<int> getHeroIndexById(Id64 id) const;
    std::optional<Fighter> getFighterByIndex(int index) const;
    std::optional<Id64> getHeroIdByIndex(int index) const { return field(index, &HeroVO::id); }
    std::optional<int> getHeroTemplateIdByIndex(int index) const { return field(index, &HeroVO::templateId); }
    std::optional<int> getHeroStarByIndex(int index) const { return field(index, &HeroVO::star); }
    std::optional<BattleAttribute> getHeroBattleAttributeByIndex(int index) const {
        return field(index, &HeroVO::attribute);
    }
    const tables::PartnerTemplate* getHeroAbilitytplByIndex(int index) const;

    // Templates and counts.
    /// "英雄" for an unknown template.
    std::string getHeroNameByTemplateId(int templateId) const;
    const tables::PartnerTemplate* getHeroInfoByTemplateId(int templateId) const;
    int getSystemTotalHerosNum() const;
    int getGatherHerosNum() const;
    /// Sorts the roster, and gives the index of the first hero of that template.
    std::optional<int> checkHeroExitByTemplateId(int templateId) const;

    // Growth rows and speed.
    const tables::PartnerGrowth* getHeroAttributeUp(int templateId, int quality, int star) const;
    const tables::PartnerGrowth* getHeroAttributeUpByIndex(int index) const;
    std::optional<int> getHeroFury(int templateId, int quality, int star) const;
    std::optional<int> getHeroFuryByIndex(int index) const;
    /// "一般(250)", and "一般".
    std::string getHeroSpeedDescribeByValue(int speed) const;
    std::string getOnlySpeedDescribeByValue(int speed) const;

    // Levels and experience.
    std::optional<int> getHeroLevelLimitByStarAndQuality(int star, int quality) const;
    std::optional<int> getHeroLevelLimit(const HeroVO& hero) const;
    std::optional<int> getHeroLevelLimitByIndex(int index) const;
    std::optional<int> getHeroLevelLimitByIndexWithQualityUp(int index) const;
    /// What is missing to the cap; 0 or less there.
    std::optional<std::int64_t> getHeroExpToAddByIndex(int index) const;
    /// All 0 for an empty slot.
    std::optional<ExpPreview> getExpAttributeByIndexWithSomeExp(int index, std::int64_t extraExp = 0) const;
    bool canHeroLevelUp(Id64 id) const;

    // Evolution.
    bool isHeroCanEvolute(const HeroVO& hero) const;
    bool isHeroCanEvolute(int index) const;
    bool isHeroReachEvoluteLevel(const HeroVO& hero) const;
    bool isHeroReachEvoluteLevel(int index) const;
    bool isSomeHeroCanEvolute() const;
    /// The heroes that `heroId` could consume, the most expendable first. Template 0 is any.
    HeroList getHeroMaterialList(int star, int quality, Id64 heroId, int templateId, int level) const;
    /// Announces the skill that an evolution to this star and quality opens, if there is one.
    void showNewSkillAfterEvolute(Id64 id, int toStar, int toQuality) const;

    // Previews of power; the real figure always comes from the server.
    /// Nothing for the hero's own level. Speed does not grow.
    std::optional<AttributeGains> getHeroAttributeUpByLevelUp(int index, int targetLevel) const;
    std::optional<AttributeGains> getHeroAttributeUpByEvolute(int index, int quality, int star) const;
    /// At level 1; the star is the template's own unless given.
    std::optional<int> getTemplateHeroFight(int templateId, int quality = 1, std::optional<int> star = {}) const;

    // Skills.
    const tables::SkillTemplate* getSkillTemplateInfo(int skillId) const;
    /// Puts the hero's own list in display order.
    std::vector<HeroSkill> getHeroActiveSkillsByIndex(int index) const;
    int getHeroActiveSkillExp(int index, int skillId) const;
    /// 0 until the hero has five skills.
    int getHeroMinSkillLevel(Id64 id) const;
    /// Every skill that is not opened yet.
    std::vector<int> getHeroAllDisactiveSkillsByIndex(int index) const;
    int getSkillLevelUpCost(int star, int skillLevel) const;
    bool isHeroSkillCanLevelup(int index, int skillId) const;
    bool canHeroUpgradeSkill(Id64 id) const;

    // Combined skills.
    const tables::CombineSkill* getHeroPalInfo(int templateId) const;
    /// The combination in which that template is the partner.
    const tables::CombineSkill* getHeroPalOwner(int templateId) const;
    CombineSkillState getPalCombineSkillState(int skillId) const;

    // Contracts.
    /// The hero of that template that the owner at this index has bound.
    HeroPtr isContractActivate(int ownerIndex, int templateId) const;
    /// The one with the highest star and quality.
    HeroPtr getHeroContractByTemplate(int templateId, Id64 ownerId) const;
    /// The first that is free to be bound.
    HeroPtr getHeroCanContractByTemplate(int templateId, Id64 ownerId) const;
    /// The candidates of at least that grade, the most fitting first.
    HeroList getHeroListByCondiction(Id64 ownerId, int templateId, int star, int quality) const;
    bool canHeroContract(Id64 id) const;

    // What giving a hero up returns.
    int getHeroSoul(int star, int quality, int level, const std::vector<HeroSkill>& skills = {}) const;
    int getHeroEssenceById(Id64 id) const;
    int getHeroEssenceByIndex(int index) const;

    /// The race that the hero list filtered by last, for the whole run; the hero screen's back button reopens it.
    void setListRace(int race) { _listRace = race; }
    int getListRace() const { return _listRace; }
    /// The race that the hero catalogue showed last, to which the template preview's back button returns.
    void setPreviewRace(int race) { _previewRace = race; }
    int getPreviewRace() const { return _previewRace; }
    /// The hero that a fresh signing has just bound, whose contract row plays the seal; zero when there is none.
    Id64 newContractHeroId{};

private:
    /// Null for the player's index too.
    HeroPtr heroAt(int index) const { return index == PLAYER_INDEX ? nullptr : getHeroByIndex(index); }
    HeroList heroesWhere(const std::function<bool(const HeroVO&)>& test) const;

    template <class T>
    std::optional<T> field(int index, T HeroVO::*member) const {
        const HeroPtr hero = heroAt(index);
        return hero ? std::optional((*hero).*member) : std::nullopt;
    }

    int _listRace = 0;
    int _previewRace = 0;
};

}  // namespace gm::Hero
