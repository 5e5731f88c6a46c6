// The player's model: owns the record and the activity state, and answers the rules of the player's growth.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data_proxy.h"
#include "model/core/character_vo.h"

namespace tables {
struct PlayerGrowup;
}

namespace gm::Character {

inline constexpr int MAX_LEVEL = 100;
inline constexpr int EXP_ID = RESOURCE::EXP;

/// The activity that the player is in.
enum class STATE_TYPE {
    NONE,
    UNION_BOSS,
    WORLD_BOSS,
    PRAY_ACT,
    MINE_WARFARE,
    UNION_BATTLE,
    RESOURCE_GRAB,
    WORLD_STORY
};

struct MapEntry {
    bool allowed = true;
    std::string chapterName{};  ///< of the stage that must be passed
    int level = 0;              ///< required
};

struct Evolution {
    enum class Kind { NONE, EVOLVE, STAR_UP };

    bool possible = false;
    Kind kind = Kind::NONE;
};

struct UpgradableSkill {
    int templateId;
    int skillId;  ///< of the present level
};

struct EvolutionGains {
    int attack, hp, estimate, skillPoint, pdef, mdef;
};

struct CharacterModule {
    std::string modelId;
    bool isFashion = false;
};

class CharacterDataProxy : public fw::DataProxy {
public:
    CharacterDataProxy();

    CharacterVO& getUserCharacterVO() { return _player; }

    /// Takes the sign-in answer: fills the record, sets the server clock, and selects the player's local cache.
    void signIn(const p10::sc_10007& answer);

    /// Activity screens set it on entry and reset it when they are left.
    fw::Property<STATE_TYPE> actState;
    /// Once for each level that a resource push passes, in rising order.
    fw::Signal<int> levelReached;

    /// Whether other players show on the map. The first setter also remembers the choice for this player.
    bool getOtherCharacterVisible() const { return _othersVisible; }
    void setOtherCharacterVisible(bool visible);
    void setOtherCharacterVisibleUnwrite(bool visible) { _othersVisible = visible; }

    /// Recharged and bound crystals together.
    std::int64_t getDiamondCount() const;
    void onUpdateVipLevel(int level) { _player.vipLv = level; }
    /// The experience with the world-level bonus.
    double getWorldLevelExp(double exp) const;
    /// The experience that a stage's drop list shows at the player's level, with the world-level bonus. Absent when
    /// the stage experience table has no row for the level.
    std::optional<std::int64_t> getStageFightExp() const;
    int getMaxLevel() const { return MAX_LEVEL - 1; }

    // Maps. An id without a row throws.
    MapEntry checkMapCanIn(int mapId) const;
    std::string getMapNameById(int mapId) const;
    /// Asks the server to move the player there; false when refused.
    bool transferMap(int mapId);

    // Heroes. Race 0 is the default formation.
    /// The power of the player and the placed heroes; `base` leaves equipment out.
    int getTeamEstimate(bool base = false, int race = 0) const;
    /// Placed heroes first, then the stronger; the player's entry stays in front.
    void sortUserHeros(int race = 0);
    bool isHerosFull() const;
    void showCharacterHeroLimitTip();
    /// Offers one purchase of hero slots.
    void addCharacterHeroLimit();
    /// Whether the hero button shows its red dot: a hero or the player can evolve, or a skill can be raised.
    bool hasHeroNote() const;

    // Evolution.
    const tables::PlayerGrowup* getCharacterLevelUpAttribute() const;
    const tables::PlayerGrowup* getCharacterAttribute(int star, int quality) const;
    Evolution isCharacterCanEvolute() const;
    bool isCharacterReachEvoluteLevel() const;
    EvolutionGains getAttributeUpByEvolute(int toStar, int toQuality) const;

    // Skills.
    const std::vector<int>& getCharacterSkills() const { return _player.skillbar; }
    bool checkSkillIsEquip(int skillId) const { return getBarPositionBySkillId(skillId) > 0; }
    /// From 1; 0 when the skill is not on the bar.
    int getBarPositionBySkillId(int skillId) const;
    std::vector<int> getEquipSkillList() const;
    double getEquipSKillEstimate() const;
    std::optional<UpgradableSkill> isCharacterHasCanLevelUpSkill() const;
    /// `skillId` is that of the level to reach.
    bool isCharacterSkillCanLevelUp(int skillId) const;
    /// Notes a newly opened skill, and announces it once no story or battle runs.
    void checkNewSkill(int skillId);
    std::vector<int> getUnOpenSkillList() const;

    // Looks.
    CharacterModule getCharacterModule() const;
    std::optional<int> getCharacterBgEffectId() const;

private:
    CharacterVO _player;
    bool _othersVisible = true;
};

}  // namespace gm::Character
