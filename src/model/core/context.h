// The game's vocabulary: the words, numerals and picture names for its codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gm {

/// Bit numbers of the status word of a role on the map.
enum class ROLE_STATUS { FIGHT = 0, INSPIRE, HIDDEN, KING, PROTECT, COLLECT };

}  // namespace gm

namespace gm::Context {

/// Empty for an unknown key.
std::string getAttrTxt(std::string_view key);
/// "属性" for an unknown key.
std::string getAttrName(std::string_view key);
std::string getQualityName(int quality);
std::string getSexName(int sex);
/// One blank for an unknown career.
std::string getCareerName(int career);
/// One blank for an unknown race.
std::string getRaceName(int race);
/// Empty for an unknown race.
std::string getRaceNameByType(int race);

struct RestrainRelation {
    int restrains;
    int restrainedBy;
};
RestrainRelation getRestrainRelation(int race);

std::optional<std::string> getHeroRaceIcon(int race);
std::string getHeroTypePath(int roleType);
std::string getHeroTypeDesc(int roleType);

/// "Ⅰ" to "Ⅹ".
std::optional<std::string> getTxtByNum(int number);
/// "一" to "十".
std::optional<std::string> getChinaNum(int number);
/// "零" to "九"; any other number counts as 0.
std::string toChineseNum(int digit);
/// The whole number in words up to 99 ("十二", "二十"); larger or negative ones in digits.
std::string toChineseNumeral(int number);
/// "1,000,000".
std::string formatNumber(std::int64_t number);

std::string getAppleIdentity(int identity);
std::optional<std::string> getBurningcrusadeMoney(int currencyIndex);
std::optional<std::string> getEffectIdByRate(int criticalMultiple);

struct WorkArmature {
    std::string model;
    std::string action;
};
WorkArmature getWorkArmatureName(int sex, int workId);

bool checkStatus(std::uint32_t status, ROLE_STATUS bit);

/// The path of a hero's full-body picture, or of the default hero's when there is no such file.
std::string getDrawTextureById(int id);
/// The picture of a hero's name, or the default hero's when there is no such picture.
std::string getHeroNameTextureById(int templateId);

struct FormulaValues {
    double patk = 0, matk = 0, hp = 0, pdef = 0, mdef = 0, cri = 0, rcri = 0, block = 0, rblock = 0;
};
/// A power formula with numbers in place of its attribute names.
std::string attrNameToValue(std::string formula, const FormulaValues& values);
/// What a skill adds to the power of an owner with these attributes.
double getSkillEstimate(int skillId, const FormulaValues& values);

}  // namespace gm::Context

namespace gm::Util {

/// "白色" to "金色" for the qualities 1 to 7.
std::optional<std::string> colorStringWithQualityID(int quality);
/// The small frame picture of the qualities 1 to 6.
std::optional<std::string> getQualityResourceById(int quality);

}  // namespace gm::Util
