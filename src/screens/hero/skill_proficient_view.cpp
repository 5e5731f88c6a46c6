/*
 * Shows the bonuses of one or two mastery levels, with fillLevel writing either panel. At level 0
 * or below only the next level's panel is filled, at the place the layout gives it. Above that the
 * current panel is filled too, and the next one moves aside or, when the table has no further
 * level, gives way to the top tip.
 */
#include "screens/hero/skill_proficient_view.h"

#include "platform/widgets/label.h"
#include "tables/t_skill_proficient_table.h"

namespace gm::Hero {
namespace {

using tables::SkillProficient;

}  // namespace

SkillProficientView::SkillProficientView(SkillProficientArgs args)
    : View(std::string(SKILL_PROFICIENT_VIEW.name)), _args(args) {}

void SkillProficientView::initialize() {
    View::initialize();
    loadLayout("ui/new_hero_skill_proficient.json");
    setModal(true);
    onTap("PanelGray", &SkillProficientView::closeView);
    updateInfo();
}

void SkillProficientView::updateInfo() {
    const int next = _args.level + 1;
    // The table itself sets the top level: it is reached when the following level has no row.
    const bool hasNext = tables::find(&SkillProficient::cfg_level, next) != nullptr;
    const auto current = child("frame/curPanel");
    const auto nextPanel = child("frame/nextPanel");
    const auto top = child("frame/topTip");
    if (_args.level <= 0) {
        current->setVisible(false);
        top->setVisible(false);
        child("frame/arrow")->setVisible(false);
        return setNextProcientView(next);
    }
    setCurProcientView();
    top->setVisible(!hasNext);
    nextPanel->setVisible(hasNext);
    if (hasNext) {
        // Shifts from the present position, so a second call on the same layout would move the
        // panel another 135.
        nextPanel->setX(nextPanel->x() + NEXT_SHIFT);
        setNextProcientView(next);
    }
}

void SkillProficientView::setCurProcientView() {
    fillLevel("curPanel", _args.level);
}

void SkillProficientView::setNextProcientView(int level) {
    fillLevel("nextPanel", level);
}

void SkillProficientView::fillLevel(const char* panel, int level) {
    const std::string path = std::string("frame/") + panel + "/";
    child<pf::Label>(path + "title")->setText(std::to_string(level) + "级技能精通者");
    const SkillProficient* row = tables::find(&SkillProficient::cfg_level, level);
    // The title is already written here; a level without a row leaves the panel's other labels as
    // they were.
    if (!row) return;
    // The current level's panel keeps the line empty, so that both panels' bonuses stand side by side.
    const bool isNext = std::string_view(panel) == "nextPanel";
    child<pf::Label>(path + "condition")
        ->setText(isNext ? "（所有技能达到" + std::to_string(row->cfg_condition) + "级）" : "");
    // One flag picks both the caption and the column, so that the number matches its name.
    const bool physical = _args.attackType == PHYSICAL_ATTACK;
    child<pf::Label>(path + "attack")
        ->setText((physical ? "物攻  +" : "法攻  +") + std::to_string(physical ? row->cfg_patk : row->cfg_matk));
    child<pf::Label>(path + "pdef")->setText("物防  +" + std::to_string(row->cfg_pdef));
    child<pf::Label>(path + "mdef")->setText("法防  +" + std::to_string(row->cfg_mdef));
    child<pf::Label>(path + "hp")->setText("生命  +" + std::to_string(row->cfg_hp));
}

}  // namespace gm::Hero
