/*
 * Turns numeric codes and attribute keys into words, numerals and picture names, and fills power
 * formulas with numbers so that they can be evaluated. Many functions send a position that counts
 * from 1 through `nth`, or a key through `lookUp`, and then decide for themselves what an unknown
 * code gives: a default word, an empty text or no value. The words come from literals here, from
 * the text table by a composed id, or from table rows. Between calls it keeps no state but
 * constant word maps.
 */
#include "model/core/context.h"

#include <initializer_list>
#include <map>

#include "framework/runtime.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "model/core/constants.h"
#include "model/core/texts.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/render/pictures.h"
#include "tables/formula.h"
#include "tables/t_career_template_table.h"
#include "tables/t_race_template_table.h"
#include "tables/t_skill_template_table.h"

namespace gm {
namespace {

using Words = std::map<std::string_view, std::string_view>;

/// The word at a position that counts from 1.
std::optional<std::string> nth(int position, std::initializer_list<const char*> words) {
    // The check must come first, because the access below has no bounds check of its own. Zero, a
    // negative position or one past the list gives no value.
    if (position < 1 || position > std::ssize(words)) return std::nullopt;
    return words.begin()[position - 1];
}

std::optional<std::string> lookUp(const Words& words, std::string_view key) {
    const auto found = words.find(key);
    return found == words.end() ? std::nullopt : std::optional<std::string>(found->second);
}

/// The role types 11 to 13 show like 1 to 3.
int shownRoleType(int roleType) {
    // 12 becomes 2, while 10 and 14 pass unchanged and so fall outside the three-word lists of the
    // callers.
    return roleType >= 11 && roleType <= 13 ? roleType - 10 : roleType;
}

}  // namespace

namespace Context {

std::string getAttrTxt(std::string_view key) {
    static const Words FIXED = {{"fury_base", "怒气"}, {"fury_up", "怒气累计速度"}, {"damage_percent_inc", "伤害"}};
    // Several spellings of one attribute share a text id: "matk" and "attack_ap" both read
    // TEXT_COMMON_ATTRIBUTE_ATK_P. A new spelling needs only a new entry here.
    static const Words TEXT_IDS = {{"attack", "ATK"},
                                   {"attack_ap", "ATK_P"},
                                   {"matk", "ATK_P"},
                                   {"attack_ad", "ATK_D"},
                                   {"patk", "ATK_D"},
                                   {"physical_defence", "PHYDEF"},
                                   {"pdef", "PHYDEF"},
                                   {"magical_defence", "MAGDEF"},
                                   {"mdef", "MAGDEF"},
                                   {"hp", "HP"},
                                   {"critical", "CRI"},
                                   {"crit", "CRI"},
                                   {"re_crit", "CRIRES"},
                                   {"reduce_critical", "CRIRES"},
                                   {"block", "BLOCK"},
                                   {"re_block", "BLOCKPENE"},
                                   {"reduce_block", "BLOCKPENE"},
                                   {"speed", "HASTE"}};
    if (const auto id = lookUp(TEXT_IDS, key)) return Util::textWithStringID("TEXT_COMMON_ATTRIBUTE_" + *id);
    return lookUp(FIXED, key).value_or("");
}

std::string getAttrName(std::string_view key) {
    static const Words NAMES = {{"patk", "物攻"},    {"matk", "法攻"},  {"hp", "生命"},
                                {"pdef", "物防"},    {"mdef", "法防"},  {"crit", "暴击"},
                                {"re_crit", "抗暴"}, {"block", "格挡"}, {"re_block", "破击"}};
    return lookUp(NAMES, key).value_or("属性");
}

std::string getQualityName(int quality) {
    // Only 1 to 4 are listed, so 5 and above, but also 0 and negative qualities, get the fallback
    // word.
    return nth(quality, {"白色", "绿色", "蓝色", "紫色"}).value_or("橙色");
}

std::string getSexName(int sex) {
    return sex == SEX::MALE ? "男" : "女";
}

std::string getCareerName(int career) {
    const auto* row = tables::find(&tables::CareerTemplate::career, career);
    // A row with an empty name is treated like a missing row, so the result is never an empty
    // string.
    return row && !row->career_name.empty() ? row->career_name : " ";
}

std::string getRaceName(int race) {
    const std::string name = getRaceNameByType(race);
    return name.empty() ? " " : name;
}

std::string getRaceNameByType(int race) {
    const auto* row = tables::find(&tables::RaceTemplate::cfg_race, race);
    return row ? row->cfg_racename : "";
}

RestrainRelation getRestrainRelation(int race) {
    if (race < 1 || race > RACE_COUNT) return {1, 1};
    // The races form a ring in which each restrains the one before it and is restrained by the one
    // after it. Race 3 gives {2, 4}; at the ends the ring closes, so race 1 gives {5, 2} and race
    // 5 gives {4, 1}. Any other race gets {1, 1} above.
    return {race == 1 ? RACE_COUNT : race - 1, race % RACE_COUNT + 1};
}

std::optional<std::string> getHeroRaceIcon(int race) {
    return nth(race, {"skill_ren.png", "skill_shou.png", "skill_an.png", "skill_xue.png", "skill_mo.png", "skill_e.png",
                      "skill_long.png", "skill_shou.png"});
}

std::string getHeroTypePath(int roleType) {
    // Role type 0 and any code without a picture of its own end at the magic icon.
    // `getHeroTypeDesc` is stricter: it has a word for 0 but gives an empty text for the other
    // unlisted codes.
    return nth(shownRoleType(roleType), {"icon_att.png", "icon_def.png", "icon_sup.png"}).value_or("icon_mag.png");
}

std::string getHeroTypeDesc(int roleType) {
    return roleType == 0 ? "法攻型" : nth(shownRoleType(roleType), {"物攻型", "防御型", "辅助型"}).value_or("");
}

std::optional<std::string> getTxtByNum(int number) {
    return nth(number, {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"});
}

std::optional<std::string> getChinaNum(int number) {
    return nth(number, {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"});
}

std::string toChineseNum(int digit) {
    // A number of two digits is not split: 12 gives the word for 0. `toChineseNumeral` therefore
    // passes its digits one at a time.
    return Util::textWithStringID("TEXT_COMMON_NUM_" + std::to_string(digit < 0 || digit > 9 ? 0 : digit));
}

std::string toChineseNumeral(int number) {
    if (number < 0 || number > 99) return std::to_string(number);
    if (number < 10) return toChineseNum(number);
    const int tens = number / 10;
    const int ones = number % 10;
    const std::string ten = Util::textWithStringID("TEXT_COMMON_NUM_10");
    // A single ten is not spoken, and neither is a zero at the end: 12 is ten and two, 20 is two
    // and ten, 35 is three, ten and five.
    return (tens > 1 ? toChineseNum(tens) : "") + ten + (ones > 0 ? toChineseNum(ones) : "");
}

std::string formatNumber(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid after each insertion. For
    // -123456 the comma goes in at 4, and the loop stops at 1, since otherwise a comma would
    // follow the minus sign.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string getAppleIdentity(int identity) {
    return nth(identity, {"自由身", "主人", "奴隶"}).value_or("");
}

std::optional<std::string> getBurningcrusadeMoney(int currencyIndex) {
    return nth(currencyIndex, {"sand_green.png", "sand_blue.png", "sand_red.png", "sand_orange.png"});
}

std::optional<std::string> getEffectIdByRate(int criticalMultiple) {
    if (criticalMultiple == 2) return "50018_a";
    if (criticalMultiple == 4) return "50019_a";
    if (criticalMultiple == 10) return "50020_a";
    return std::nullopt;
}

// Lumbering and mining share one action.
WorkArmature getWorkArmatureName(int sex, int /*workId*/) {
    return {sex == SEX::MALE ? "811600" : "811700", "attack2"};
}

bool checkStatus(std::uint32_t status, ROLE_STATUS bit) {
    // The enum value is a bit number, not a mask: a status of 5 has bits 0 and 2 set, so FIGHT and
    // HIDDEN hold and INSPIRE does not.
    return (status >> static_cast<int>(bit) & 1) != 0;
}

std::string getDrawTextureById(int id) {
    const std::string path = "res/draw/draw_" + std::to_string(id) + ".png";
    if (fw::Runtime::current().files().exists(path)) return path;
    pf::log("Context", "no such picture: " + path);
    return "res/draw/draw_601003.png";
}

std::string getHeroNameTextureById(int templateId) {
    const std::string name = "heroname_" + std::to_string(templateId) + ".png";
    // The lookup goes to the engine's pictures by bare name, not to the file system by path as in
    // `getDrawTextureById`, so the result is a picture name and not a path.
    if (fw::Runtime::current().engine().pictures().find(name)) return name;
    pf::log("Context", "no such picture: " + name);
    return "heroname_601003.png";
}

std::string attrNameToValue(std::string formula, const FormulaValues& values) {
    // "re_crit" and "re_block" go before the names inside them.
    const std::pair<const char*, double> names[] = {
        {"patk", values.patk}, {"matk", values.matk},       {"hp", values.hp},
        {"pdef", values.pdef}, {"mdef", values.mdef},       {"re_crit", values.rcri},
        {"crit", values.cri},  {"re_block", values.rblock}, {"block", values.block}};
    // Splitting at a name and joining with its value replaces every occurrence. With patk 100 and
    // hp 50, "patk*2+hp" becomes "100*2+50".
    for (const auto& [name, value] : names) formula = fw::join(fw::split(formula, name), fw::numberToText(value));
    return formula;
}

double getSkillEstimate(int skillId, const FormulaValues& values) {
    const tables::Cell& estimate = tables::get(&tables::SkillTemplate::id, skillId).estimate_calc;
    // Only a formula depends on the owner's attributes, and only its result is rounded. A plain
    // number in the cell is returned as it stands, and a cell that gives no number adds 0.
    if (estimate.isText()) return fw::round(tables::evaluateArithmetic(attrNameToValue(estimate.text(), values)));
    return estimate.toNumber().value_or(0);
}

}  // namespace Context

namespace Util {

std::optional<std::string> colorStringWithQualityID(int quality) {
    const auto color = nth(quality, {"WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED", "GOLDEN"});
    // An unlisted quality must stop here, before a text id is composed from a missing color.
    return color ? std::optional(textWithStringID("TEXT_COMMON_COLOR_" + *color)) : std::nullopt;
}

std::optional<std::string> getQualityResourceById(int quality) {
    return nth(quality, {"22_22_white.png", "22_22_green.png", "22_22_blue.png", "22_22_purple.png", "22_22_orange.png",
                         "22_22_gold.png"});
}

}  // namespace Util
}  // namespace gm
