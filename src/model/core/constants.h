// Game-wide names and ids: states, unlockable systems, activities, resources and races.
#pragma once

namespace gm {

namespace STATE_NAME {
inline constexpr char STATE_LOGIN[] = "state_login";
inline constexpr char STATE_WORLD[] = "state_world";
inline constexpr char STATE_BATTLE[] = "state_battle";
inline constexpr char STATE_MAIN[] = "state_main";
}  // namespace STATE_NAME

/// One unlockable feature each: the keys of `t_system_open_template_table`, and what the server reports as open.
namespace SYSTEM_ID {
inline constexpr int CRYSTAL_STORE = 10;
inline constexpr int HERO = 101;
inline constexpr int RANK = 203;
inline constexpr int ALTAR = 207;
inline constexpr int HERO_CALL = 208;
inline constexpr int EQUIPMENT = 300;
inline constexpr int DARK_ABYSS = 400;
inline constexpr int CAMPAIGN = 401;
inline constexpr int BURNINGCRUSADE = 402;
inline constexpr int TEAM_DUN = 450;
inline constexpr int TEAMHALL = 450;
inline constexpr int UNION = 501;
inline constexpr int AREN = 502;
inline constexpr int APPLE_GARDEN = 503;
inline constexpr int SOUL_TEMPLE = 800;
inline constexpr int EVOLUTION = 1013;
inline constexpr int SKILL = 1014;
inline constexpr int EXCHANGE_HERO = 2081;
inline constexpr int ALTAR_STORE = 2081;
inline constexpr int HERO_EXCHANGE_PAGE = 2082;
inline constexpr int EQUIP_STRENGTHEN = 3001;
inline constexpr int EQUIP_UPGRADE = 3002;
inline constexpr int EQUIP_INLAY = 3003;
inline constexpr int EQUIP_WEAR = 3004;
inline constexpr int EQUIP_FASHION = 3005;
inline constexpr int CAMPAIGN_STORE = 4011;
inline constexpr int BURN_STORE = 4021;
inline constexpr int FRIENDSHIP_STORE = 4031;
inline constexpr int UNION_STORE = 5000;
inline constexpr int UNION_BATTLE = 5015;
inline constexpr int APPLE_STORE = 5031;
inline constexpr int TOTEM = 6100;
inline constexpr int RETRIEVE_EXP = 6200;
inline constexpr int GIVE_HERO = 6305;
inline constexpr int HANDBOOK = 7000;
inline constexpr int MARRY = 8000;
inline constexpr int LOGINAWARD = 8003;
inline constexpr int WORLDBOSS = 8004;
inline constexpr int TREASURE = 8005;
inline constexpr int MINEWARFARE = 8006;
inline constexpr int RACE_TRIAL = 8007;
inline constexpr int HERO_ALLIANCE = 8008;
inline constexpr int HERO_BOARD = 9001;
}  // namespace SYSTEM_ID

/// Entries of the activity list. 2 to 9 are rows of `t_operation_activity_table`; the rest never leave the client.
namespace ACTIVITY_ID {
inline constexpr int LOGINAWARD = 2;
inline constexpr int WORLDBOSS = 3;
inline constexpr int TREASURE = 4;
inline constexpr int TEAM_DUN = 5;
inline constexpr int ALCHEMY = 6;
inline constexpr int MINEWARFARE = 7;
inline constexpr int RACE_TRIAL = 8;
inline constexpr int RETRIEVE_EXP = 9;
inline constexpr int RESOURCE_GRAB = 10;
inline constexpr int BURNINGCRUSADE = 11;
inline constexpr int AREN = 1001;
inline constexpr int TEAMHALL = 1002;
inline constexpr int RICHDINNER = 1003;
}  // namespace ACTIVITY_ID

/// The totals that the server pushes. A currency's number is also its item template id.
namespace RESOURCE {
inline constexpr int GOLD = 1;
inline constexpr int RECHARGED_CRYSTAL = 2;
inline constexpr int BOUND_CRYSTAL = 3;
inline constexpr int EXP = 4;
inline constexpr int LEVEL = 5;
inline constexpr int HONOR = 8;
inline constexpr int SKILL_POINT = 9;
inline constexpr int GUILD_DONATE = 13;
inline constexpr int BURNING_COIN = 15;
inline constexpr int SOUL = 16;
inline constexpr int BURN_MONEY_1 = 17;
inline constexpr int BURN_MONEY_2 = 18;
inline constexpr int BURN_MONEY_3 = 19;
inline constexpr int BURN_MONEY_4 = 20;
inline constexpr int ADVANCE_FRAGMENT = 21;
inline constexpr int FRIENDSHIP = 22;
inline constexpr int LUCK = 23;
inline constexpr int TRADE_GOLD = 31;
inline constexpr int QUALITY = 32;
inline constexpr int STAR_LEVEL = 33;
inline constexpr int CAREER = 34;
inline constexpr int HERO_LIMIT = 35;
inline constexpr int GM_LEVEL = 36;
inline constexpr int ENLARGE_TIMES = 37;
}  // namespace RESOURCE

/// The stores of the universal shop.
namespace STORETYPE {
inline constexpr int CRYSTAL = 1;
inline constexpr int CAMPAIGN = 2;
inline constexpr int ALTAR = 3;
inline constexpr int BURN = 4;
inline constexpr int APPLE = 5;
inline constexpr int FRIENDSHIP = 6;
inline constexpr int GROUP = 7;  ///< the guild's
}  // namespace STORETYPE

/// The mall's two gold packs.
namespace GOLD_PACK {
inline constexpr int BOUND = 420001;
inline constexpr int TRADE = 420002;
}  // namespace GOLD_PACK

namespace SEX {
inline constexpr int MALE = 1;
inline constexpr int FEMALE = 2;
}  // namespace SEX

/// Races 1 to 5 have a formation each; race 0 stands for the default formation.
inline constexpr int RACE_COUNT = 5;

/// A skill id names one level of a skill template.
constexpr int makeSkillId(int templateId, int level) {
    return templateId * 100 + level;
}
constexpr int skillTemplateOf(int skillId) {
    return skillId / 100;
}
constexpr int skillLevelOf(int skillId) {
    return skillId % 100;
}

}  // namespace gm
