// The titled entries of the skill popups, and the text of a skill row's upgrade effects.
#pragma once

#include <string>

namespace pf {
class ListView;
}

namespace tables {
struct SkillTemplate;
}

namespace gm::Hero {

/// Appends a title plate with a text under it, as tall as the text needs.
void addSkillEntry(pf::ListView& list, const std::string& title, const std::string& context);

/// Each effect as "label:  before  →  after", the value before right-aligned in 8 characters (as a whole number if
/// asked), the value after as it stands, joined by "<br>". The value after is green: these entries sit on parchment,
/// where yellow cannot be read.
std::string upgradeText(const tables::SkillTemplate& row, bool wholeNumbers = false);

}  // namespace gm::Hero
