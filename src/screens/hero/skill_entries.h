// The titled entries of the skill popups, and the text of a skill row's upgrade effects.
#pragma once

#include <string>
#include <vector>

namespace pf {
class ListView;
}

namespace tables {
struct SkillTemplate;
}

namespace gm::Hero {

/// Appends a title plate with a text under it, as tall as the text needs.
void addSkillEntry(pf::ListView& list, const std::string& title, const std::string& context);

/// One upgrade effect of a skill row: "label:", and its values before and after, as they are written.
struct UpgradeLine {
    std::string label;
    std::string before;
    std::string after;
};
/// The effects of one form of a skill, under the mark that names the form ("【单人】"), or none.
struct UpgradeGroup {
    std::string mark;
    std::vector<UpgradeLine> lines;
};

/// The row's effects in order, the value before as a whole number if asked.
std::vector<UpgradeLine> upgradeLines(const tables::SkillTemplate& row, bool wholeNumbers = false);

/// Each effect as "label:  before  →  after", the value before right-aligned in 8 characters (as a whole number if
/// asked), the value after as it stands, joined by "<br>". The value after is green: these entries sit on parchment,
/// where yellow cannot be read.
std::string upgradeText(const tables::SkillTemplate& row, bool wholeNumbers = false);

/// Appends a title plate with the effects under it, one a line, in columns: the group's mark on its first line, the
/// labels, the values before right-aligned, the arrows and the values after. In a font whose spaces are narrower than
/// its digits, padding with spaces would not line them up.
void addUpgradeEntry(pf::ListView& list, const std::string& title, const std::vector<UpgradeGroup>& groups);

}  // namespace gm::Hero
