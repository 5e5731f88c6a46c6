// What the hero template screens read of the tables: the catalogue's templates, level-1 values and picture names.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tables {
struct PartnerGrowth;
struct PartnerTemplate;
}  // namespace tables

namespace gm::Hero {

/// `recommend` 2 keeps a template out of the catalogue and the preview.
inline constexpr int HIDDEN_TEMPLATE = 2;
inline constexpr int RECOMMENDED_TEMPLATE = 1;

/// The templates of a race (0: all) in table order, less the hidden ones; with a star, only those of that first star.
std::vector<const tables::PartnerTemplate*> catalogueTemplates(int race, int star = 0);

/// Whether the preview may show that template at that quality: one of the catalogue, at a quality of 1 to 5.
bool isPreviewable(int templateId, int quality);

/// The attributes of a growth row at level 1, as the preview shows them.
struct LevelOneValues {
    std::string attackCaption;  ///< "物攻：" or "法攻："
    int hp = 0, attack = 0, pdef = 0, mdef = 0, speed = 0;
    std::string hpAptitude, attackAptitude, pdefAptitude, mdefAptitude;  ///< "(资质2.0)"
    std::string speedWord;                                               ///< "(一般)"
};
LevelOneValues levelOneValues(const tables::PartnerTemplate& hero, const tables::PartnerGrowth& growth);
/// Each value beside the name of the label that shows it in the detail panes ("hpValue1", "hpValue2", ...).
std::vector<std::pair<std::string, std::string>> levelOneTexts(const LevelOneValues& values);

/// The template's name; empty for an id that the table lacks.
std::string templateName(int templateId);

/// The race names of the option groups, "全部" first, with the race of each.
struct RaceOption {
    int race = 0;
    std::string name;
};
std::vector<RaceOption> raceOptions();

}  // namespace gm::Hero
