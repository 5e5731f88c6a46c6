/*
 * Builds the world's players and handles their entry into the game. `addRole` lays the common base
 * for new roles, veterans and residents; veterans and residents then get a raised team, and each
 * path ends by opening what is due. Veterans and residents are made on first demand and afterwards
 * found again, so their names have to be reserved before they exist. `welcome` sends an entering
 * player's state, and `beginDayIfNew` carries him over a change of date.
 */
#include "practice_server/rules/roles.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "practice_server/core/world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/veteran.h"
#include "protocol/p10.pb.h"
#include "protocol/p12.pb.h"

namespace practice {
namespace {

constexpr std::string_view DEMO_ACCOUNT = "demo";
constexpr std::string_view DEMO_NAME = "星岚旅人";
/// A second veteran, to play together with the first from another client.
constexpr std::string_view SECOND_ACCOUNT = "demo2";
constexpr std::string_view SECOND_NAME = "星岚旅伴";
constexpr int DEMO_LEVEL = 60;

constexpr std::array<std::string_view, 12> RESIDENT_NAMES{"青石小径", "晚风铃", "铁砧老陈", "白露未晞",
                                                          "孤舟客",   "林间鹿", "赤焰行者", "月下弦",
                                                          "北境守望", "云深处", "千山雪",   "苍穹之翼"};
/// The guilds' made-up members, one name each; no resident, veteran or new role may take one of them.
constexpr std::array<std::string_view, 120> MADE_UP_NAMES{
    "风间", "叶知秋", "墨染", "南风", "拾光", "听雨", "半夏", "清欢", "归晚", "长歌", "沐白", "秋水", "星河", "寒江",
    "落霞", "望舒",   "青衫", "流云", "松间", "鹤鸣", "竹影", "野渡", "疏桐", "远山", "晴川", "照影", "碧落", "浮生",
    "若水", "知微",   "临渊", "惊鸿", "扶摇", "凌霄", "问心", "听风", "观澜", "怀瑾", "握瑜", "长安", "云舒", "念安",
    "初晴", "暮雪",   "朝露", "霜降", "小满", "谷雨", "白鹭", "苍梧", "紫陌", "青芜", "桃夭", "蒹葭", "采薇", "静姝",
    "子衿", "溯洄",   "鸿雁", "燕归", "莺时", "春山", "夏至", "秋声", "冬青", "寒烟", "暖阳", "晓星", "残月", "孤鸿",
    "断桥", "渔歌",   "烟雨", "江南", "北辰", "南乔", "西楼", "东篱", "兰亭", "竹溪", "梅坞", "松风", "柳岸", "桐语",
    "枫桥", "荷塘",   "菊隐", "梨落", "杏雨", "芷兰", "蘅芜", "杜若", "辛夷", "忍冬", "无忧", "长宁", "安歌", "清和",
    "明月", "疏影",   "暗香", "浅笑", "微澜", "轻舟", "扁舟", "渡口", "归舟", "远帆", "沧浪", "清泉", "石上", "林下",
    "山月", "溪云",   "川上", "天青", "雨霁", "晚晴", "雁回", "鹿鸣"};
constexpr int WEAKEST_RESIDENT_LEVEL = 20;
constexpr int LEVELS_BETWEEN_RESIDENTS = 4;

constexpr int FIRST_SKILL = 10000101;
constexpr int DEFAULT_PLACE = 6;  // the middle of the board: the first drag guide brings a hero to place 2
constexpr int RACE_PLACE = 5;
constexpr int STARTING_GOLD = 5000;
constexpr int STARTING_CRYSTAL = 100;

// Kept in the world's state, so the residents are created once per world.
struct Residents {
    std::vector<Player*> players;
};

Player& addRole(World& world, std::string_view account, std::string_view name, int sex) {
    Player& player = world.addPlayer();
    player.account = account;
    player.name = name;
    player.sex = sex;
    player.purse = {{GOLD, STARTING_GOLD}, {BOUND_CRYSTAL, STARTING_CRYSTAL}};
    player.self.skills = {{FIRST_SKILL}};
    player.skillBar[0] = FIRST_SKILL;
    // The id 0/0 stands for the protagonist. Every line-up starts with him alone on the racing
    // place, then the default one is overwritten to put him on its own place.
    player.lineUps.fill({{Id64{}, RACE_PLACE}});
    player.lineUps[DEFAULT_LINE_UP] = {{Id64{}, DEFAULT_PLACE}};
    return player;
}

// The features are opened before the hook, so that handlers of `created` see them. It returns the
// player to let creation end in one expression.
Player& finishRole(Player& player) {
    openWhatIsDue(player);
    player.world.hooks.created(player);
    return player;
}

Player& createVeteran(World& world, std::string_view account, std::string_view name, int variety) {
    Player& player = addRole(world, account, name, 1);
    // Has to be set before `finishRole`, because `openSystems` and `openSkills` waive conditions
    // for a veteran.
    player.isVeteran = true;
    raiseTeam(player, DEMO_LEVEL, variety);
    furnishVeteran(player);
    return finishRole(player);
}

void writePurse(Player& player, p10::sc_10007& record) {
    // These currencies travel as plain ints, so larger amounts would not fit; the two kinds of
    // gold below are sent as an `Id64` made from the full number.
    const auto amount = [&](Currency currency) { return static_cast<int>(player.purse[currency]); };
    Id64::fromNumber(player.purse[GOLD]).writeTo(*record.mutable_copper());
    Id64::fromNumber(player.purse[TRADE_GOLD]).writeTo(*record.mutable_tradegold());
    record.set_diamond(amount(CRYSTAL));
    record.set_bind_dm(amount(BOUND_CRYSTAL));
    record.set_honor(amount(HONOUR));
    record.set_skillpoint(amount(SKILL_POINTS));
    record.set_guild_contribute(amount(GUILD_CONTRIBUTION));
    record.set_soul(amount(SOUL));
    record.set_yz_copper1(amount(CRUSADE_TOKEN_1));
    record.set_yz_copper2(amount(CRUSADE_TOKEN_2));
    record.set_yz_copper3(amount(CRUSADE_TOKEN_3));
    record.set_yz_copper4(amount(CRUSADE_TOKEN_4));
    record.set_adv_fragment(amount(ADVANCED_FRAGMENTS));
    record.set_friendship(amount(KINDNESS));
    record.set_luck_value(amount(LUCK));
}

void writeProtagonist(Player& player, p10::sc_10007& record) {
    const Hero& self = player.self;
    record.set_lev(self.level);
    Id64::fromNumber(self.exp).writeTo(*record.mutable_exp());
    record.set_star_lev(self.star);
    record.set_quality(self.quality);
    // The power figures and attributes are computed as the record is written, so it has to be
    // built after all changes to the heroes it describes.
    record.set_estimate(powerOf(player, self));
    record.set_base_estimate(basePower(player, self));
    record.set_team_estimate(teamPower(player));
    attributesOf(player, self).writeTo(*record.mutable_attribute());
    self.trained.writeTo(*record.mutable_train_attr());
    self.unsavedTraining.writeTo(*record.mutable_train_result());
    for (const Id64 bound : self.contracts) bound.writeTo(*record.add_contract());
    for (const Skill& skill : self.skills) record.add_skill_list()->set_skill_id(skill.id);
    for (const int skillId : player.skillBar) record.add_skill_bar()->set_skill_id(skillId);
}

p10::sc_10007 recordOf(Player& player) {
    p10::sc_10007 record;
    player.id.writeTo(*record.mutable_user_id());
    record.set_nick_name(player.name);
    record.set_sex(player.sex);
    record.set_career(player.career);
    record.set_server_now(player.world.now());
    record.set_server_start(player.world.openedAt());
    record.set_partner_limit(player.heroLimit);
    record.set_enlarge_times(player.heroLimitPurchases);
    writePurse(player, record);
    writeProtagonist(player, record);
    return record;
}

}  // namespace

Player& createRole(World& world, const std::string& account, const std::string& name, int sex) {
    return finishRole(addRole(world, account, name, sex));
}

// The lookup by account comes first, so a veteran is created on the first request and the same
// player is returned from then on. Any other account without a role gives null.
Player* roleOf(World& world, const std::string& account) {
    Player* player = world.findByAccount(account);
    if (player) return player;
    if (account == DEMO_ACCOUNT) return &createVeteran(world, DEMO_ACCOUNT, DEMO_NAME, 0);
    if (account == SECOND_ACCOUNT) return &createVeteran(world, SECOND_ACCOUNT, SECOND_NAME, 1);
    return nullptr;
}

// The fixed names are checked besides the world's players because their owners may not have been
// created yet: without that, a new role could take a resident's name before the first call of
// `residents`.
bool isNameTaken(World& world, const std::string& name) {
    return world.findByName(name) || name == DEMO_NAME || name == SECOND_NAME ||
           std::ranges::find(RESIDENT_NAMES, name) != RESIDENT_NAMES.end() ||
           std::ranges::find(MADE_UP_NAMES, name) != MADE_UP_NAMES.end();
}

// With 120 names, index 5 gives the sixth name as it is, 125 gives it with a 2 and 245 with a 3.
// The index must not be negative, as the remainder would then point outside the list.
std::string madeUpName(int index) {
    const auto count = static_cast<int>(MADE_UP_NAMES.size());
    const std::string name{MADE_UP_NAMES[static_cast<std::size_t>(index % count)]};
    // Past the list a number keeps the names apart, as a player would who found his name taken.
    return index < count ? name : name + std::to_string(index / count + 1);
}

// Returns a reference to the shared list, filled on the first call and handed out unchanged later.
const std::vector<Player*>& residents(World& world) {
    std::vector<Player*>& players = world.state<Residents>().players;
    if (!players.empty()) return players;
    for (const std::string_view name : RESIDENT_NAMES) {
        // The size before the insertion numbers the residents from 0 to 11. The sex alternates
        // between 1 and 2, and the levels run from 20 in steps of 4 up to 20 + 11 * 4 = 64, which
        // keeps the list sorted from weakest to strongest.
        const int index = static_cast<int>(players.size());
        players.push_back(&addRole(world, "", name, 1 + index % 2));
        raiseTeam(*players.back(), WEAKEST_RESIDENT_LEVEL + index * LEVELS_BETWEEN_RESIDENTS, index + 1);
        // Not `finishRole`: residents get their features and skills without raising the `created`
        // hook.
        openWhatIsDue(*players.back());
    }
    return players;
}

// The order counts: the record introduces the player to the client, then come the open features,
// then the other pushes. The hook is last, so whatever its handlers send arrives after all of
// these.
void welcome(Player& player) {
    player.send(recordOf(player));
    p20::sc_12003 unlocks;
    for (const int system : player.openSystems) unlocks.add_opened_list(system);
    player.send(unlocks);
    player.world.sendSignInPushes(player);
    player.world.hooks.signedIn(player);
}

void beginDayIfNew(Player& player) {
    const int today = player.world.dayNumber();
    // The new day is stored before anything else happens, so a second call on the same day, even
    // from within a `newDay` handler, returns at once. Any difference counts as a new day, not
    // just a later number.
    if (std::exchange(player.lastDay, today) == today) return;
    // Cleared before the hook, so that its handlers start from empty daily states and what they
    // store is not lost. `DailyCounts` in progress.cpp is not among these states; it compares
    // `lastDay` and zeroes itself.
    player.dailyState.clear();
    player.world.hooks.newDay(player);
}

}  // namespace practice
