/*
 * Two modal popups, each filled once from initialize after its layout is loaded, out of the
 * configuration tables and the arguments it keeps. SkillPhaseView searches the milestones of one
 * skill twice, for the announced one and for the reached one. SkillProficientView compares the
 * present level with the next and lets fillLevel write both panels by the same label names.
 */
#include "screens/hero/skill_progress_popups.h"

#include <fmt/core.h>

#include "model/core/context.h"
#include "platform/widgets/label.h"
#include "tables/t_skill_proficient_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

using tables::SkillProficient;
using tables::SkillTemplate;

constexpr double LINE_WIDTH = 450;
constexpr double LINE_SIZE = 20;
// The attackType that selects the physical column in fillLevel; other values select the magical
// one.
constexpr int PHYSICAL = 1;

/// The announced bonuses of a milestone, as "20生命、5物攻".
std::string announced(const std::vector<tables::MilestoneBonus>& bonuses) {
    std::string text;
    for (const auto& bonus : bonuses) {
        // A bonus that adds nothing at this milestone is left out of the announcement, though its
        // total still gets a label once the milestone is reached.
        if (bonus.added <= 0) continue;
        if (!text.empty()) text += "、";
        text += std::to_string(bonus.added) + Context::getAttrName(bonus.attribute);
    }
    return text;
}

}  // namespace

SkillPhaseView::SkillPhaseView(SkillPhaseArgs args) : View(std::string(SKILL_PHASE_VIEW.name)), _args(args) {}

void SkillPhaseView::initialize() {
    View::initialize();
    loadLayout("ui/new_hero_skill_phase.json");
    setModal(true);
    onTap("PanelGray", &SkillPhaseView::closeView);
    updateInfo();
}

void SkillPhaseView::updateInfo() {
    const SkillTemplate* row = tables::find(&SkillTemplate::id, _args.skillId);
    const auto box = child("frame/lineText");
    box->removeAllChildren();
    for (int i = 1; i <= LABELS; ++i) child<pf::Label>("frame/label" + std::to_string(i))->setText("");
    if (!row) return;
    for (const auto& phase : row->upgrade_exp_award) {
        // The threshold has to match a milestone exactly, and the break below keeps a second equal
        // one from adding another line.
        if (phase.progress != _args.threshold || phase.bonuses.empty()) continue;
        // Orange rather than yellow: the line sits on parchment, where yellow cannot be read.
        const std::string line =
            fmt::format("达到{}进度时永久增加英雄 #O{}#n", phase.progress, announced(phase.bonuses));
        auto field = RichTextField::addTo(*box, line, LINE_SIZE, LCColor::BLACK);
        field->setText(line, LINE_WIDTH, LINE_SIZE, LCColor::BLACK);
        // Half of the width left over goes to the left side, which is known only after the text is
        // set.
        field->setPosition((box->width() - field->usedWidth()) / 2, box->height());
        break;
    }
    // Stays null while the progress is below each milestone; otherwise it points into the table
    // row, at the last milestone in table order that is not above the progress.
    const tables::SkillMilestone* reached = nullptr;
    for (const auto& phase : row->upgrade_exp_award) {
        if (phase.progress <= _args.progress) reached = &phase;
    }
    // "无" says that nothing is held yet; a phase with fewer than six bonuses leaves its spare labels empty.
    if (!reached || reached->bonuses.empty()) {
        child<pf::Label>("frame/label1")->setText("无");
        return;
    }
    // Labels count from 1 and bonuses from 0, so label1 shows bonuses[0]; a seventh bonus would
    // have no label and is dropped.
    for (int i = 1; i <= LABELS && i <= std::ssize(reached->bonuses); ++i) {
        const auto& bonus = reached->bonuses[static_cast<size_t>(i - 1)];
        // Shows the total, while the announcement above uses what the milestone adds.
        child<pf::Label>("frame/label" + std::to_string(i))
            ->setText(Context::getAttrName(bonus.attribute) + "  +" + std::to_string(bonus.total));
    }
}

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
    // A missing row for the next level is what marks the present one as the highest.
    const bool hasNext = tables::find(&SkillProficient::cfg_level, next) != nullptr;
    const auto current = child("frame/curPanel");
    const auto nextPanel = child("frame/nextPanel");
    const auto top = child("frame/topTip");
    if (_args.level <= 0) {
        current->setVisible(false);
        top->setVisible(false);
        child("frame/arrow")->setVisible(false);
        // Leaves before the shift below, so the lone panel keeps its layout position. Level 0
        // shows the bonuses of level 1 here.
        return setNextProcientView(next);
    }
    setCurProcientView();
    // The tip and the next panel exclude each other: one of them is visible, depending on whether
    // a further level exists.
    top->setVisible(!hasNext);
    nextPanel->setVisible(hasNext);
    if (hasNext) {
        // The move is relative, so it relies on updateInfo running once for each loaded layout.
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
    // Only the title is set for a level that the table lacks.
    if (!row) return;
    // The current level's panel keeps the line empty, so that both panels' bonuses stand side by side.
    const bool isNext = std::string_view(panel) == "nextPanel";
    // The panel name is compared as a string_view, by its characters; comparing the bare pointers
    // would not do that.
    child<pf::Label>(path + "condition")
        ->setText(isNext ? "（所有技能达到" + std::to_string(row->cfg_condition) + "级）" : "");
    const bool physical = _args.attackType == PHYSICAL;
    child<pf::Label>(path + "attack")
        ->setText((physical ? "物攻  +" : "法攻  +") + std::to_string(physical ? row->cfg_patk : row->cfg_matk));
    child<pf::Label>(path + "pdef")->setText("物防  +" + std::to_string(row->cfg_pdef));
    child<pf::Label>(path + "mdef")->setText("法防  +" + std::to_string(row->cfg_mdef));
    child<pf::Label>(path + "hp")->setText("生命  +" + std::to_string(row->cfg_hp));
}

}  // namespace gm::Hero
