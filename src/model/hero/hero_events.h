// The events of the hero feature: what its screens ask for, and the answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/core/character_events.h"

namespace p17 {
class sc_17006;
class sc_17007;
class sc_17011;
class sc_17012;
class sc_17016;
class sc_17017;
class sc_17024;
class sc_17025;
}  // namespace p17

namespace p20 {
class sc_12100;
class sc_12200;
class sc_12201;
}  // namespace p20

namespace gm {

/// The player as the hero of a growth request, and as the owner of a contract.
inline constexpr Id64 PLAYER_AS_HERO{0, 0};
inline constexpr Id64 PLAYER_AS_CONTRACT_OWNER{0, 1};

/// What `GLOBAL_EVENT.HEROS_UPDATE_INFO` carries: the last change of the roster's length.
namespace ROSTER_UPDATE {
inline constexpr int CHANGED = 0;
inline constexpr int ADDED = 1;
inline constexpr int REMOVED = 2;
}  // namespace ROSTER_UPDATE

struct HeroUpgrade {
    struct Potion {
        int id = 0;  ///< item template
        int amount = 0;
    };

    Id64 id{};
    std::vector<Potion> item{};
};

struct HeroEvolution {
    Id64 id{};
    std::optional<Id64> selectHeroID{};  ///< the material hero
};

struct HeroContract {
    Id64 owner_id{};
    Id64 contract_id{};
};

struct HeroTraining {
    Id64 id{};
    int type = 1;
    int useCrystal = 0;  ///< 1 when crystals make up for missing essence
};

struct HeroSkillLearning {
    Id64 id{};
    int skillid = 0;
};

struct SkillBarChange {
    int position = 0;
    int skill_id = 0;  ///< 0 empties the slot
};

struct HerosEvents : fw::EventTable {
    constexpr HerosEvents() : EventTable("HEROS_STATE_EVENT") {}

    // Requests (global).
    Key<> INITIALIZE{this, "INITIALIZE"};
    Key<Id64> GET_OTHER_USER_HERO_INFO{this, "GET_OTHER_USER_HERO_INFO"};  ///< a friend
    const Key<std::vector<Id64>>& HEROS_GROUP_DISMISS = CHARACTER_EVENT.HEROS_GROUP_DISMISS;
    const Key<>& ADD_HERO_NUM_LIMIT = CHARACTER_EVENT.ADD_HERO_NUM_LIMIT;

    // Requests of the hero screen (state).
    Key<Id64> HEROS_DISMISS{this, "HEROS_DISMISS"};
    Key<HeroUpgrade> HEROS_UPGRADE{this, "HEROS_UPGRADE"};
    Key<HeroEvolution> HEROS_EVOLUTION{this, "HEROS_EVOLUTION"};
    Key<HeroContract> HEROS_SIGN_CONTRACT{this, "HEROS_SIGN_CONTRACT"};
    Key<HeroContract> HEROS_CANCEL_CONTRACT{this, "HEROS_CANCEL_CONTRACT"};
    Key<HeroTraining> HEROS_TRAIN{this, "HEROS_TRAIN"};
    Key<Id64> HEROS_TRAIN_SAVE{this, "HEROS_TRAIN_SAVE"};
    Key<HeroSkillLearning> HEROS_SKILL_LEARN{this, "HEROS_SKILL_LEARN"};
    Key<HeroSkillLearning> HEROS_SKILL_LEARN_FIVE{this, "HEROS_SKILL_LEARN_FIVE"};
    Key<SkillBarChange> CHARACTER_SKILL_SET_POSITION{this, "CHARACTER_SKILL_SET_POSITION"};
    Key<int> CHARACTER_SKILL_UPGRADE{this, "CHARACTER_SKILL_UPGRADE"};  ///< skill id

    // Answers (state).
    Key<p17::sc_17006> HEROS_DISMISS_RESPOND{this, "HEROS_DISMISS_RESPOND"};
    Key<p17::sc_17007> HEROS_UPGRADE_RESPOND{this, "HEROS_UPGRADE_RESPOND"};
    Key<p17::sc_17011> HEROS_EVOLUTION_RESPOND{this, "HEROS_EVOLUTION_RESPOND"};
    Key<p17::sc_17025> HEROS_SIGN_CONTRACT_RESPOND{this, "HEROS_SIGN_CONTRACT_RESPOND"};
    Key<p17::sc_17024> HEROS_CANCEL_CONTRACT_RESPOND{this, "HEROS_CANCEL_CONTRACT_RESPOND"};
    Key<p20::sc_12100> HEROS_TRAIN_RESPOND{this, "HEROS_TRAIN_RESPOND"};
    Key<p20::sc_12200> HEROS_SKILL_LEARN_RESPOND{this, "HEROS_SKILL_LEARN_RESPOND"};
    Key<p20::sc_12201> HEROS_SKILL_LEARN_FIVE_RESPOND{this, "HEROS_SKILL_LEARN_FIVE_RESPOND"};
    Key<p17::sc_17016> CHARACTER_SKILL_SET_POSITION_RESPOND{this, "CHARACTER_SKILL_SET_POSITION_RESPOND"};
    Key<p17::sc_17012> CHARACTER_SKILL_UPGRADE_RESPOND{this, "CHARACTER_SKILL_UPGRADE_RESPOND"};
    Key<p17::sc_17017> CHARACTER_SKILL_UPDATE{this, "CHARACTER_SKILL_UPDATE"};
    const Key<p17::sc_17031>& HEROS_GROUP_DISMISS_RESPOND = CHARACTER_EVENT.HEROS_GROUP_DISMISS_RESPOND;
    const Key<bool>& HERO_NOTE = CHARACTER_EVENT.HERO_NOTE;

    // To the hero screen (state).
    Key<std::string> HERO_CHANGE_TAB{this, "HERO_CHANGE_TAB"};
    Key<int> GOTO_HERO_INDEX{this, "GOTO_HERO_INDEX"};  ///< roster index
    Key<> CLOSE_MAIN_PANEL{this, "CLOSE_MAIN_PANEL"};

    // Reserved: nothing sends these.
    Key<> UPDATE{this, "UPDATE"};
    Key<> UPDATE_RESPOND{this, "UPDATE_RESPOND"};
    Key<> HEROS_SKILL_GRADEUP{this, "HEROS_SKILL_GRADEUP"};
    Key<> HEROS_SKILL_GRADEUP_RESPOND{this, "HEROS_SKILL_GRADEUP_RESPOND"};
    Key<> GOTO_HERO_NEXT_OR_PRE{this, "GOTO_HERO_NEXT_OR_PRE"};
};

inline const HerosEvents HEROS_EVENT;

}  // namespace gm
