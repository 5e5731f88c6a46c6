/*
 * Fills a modal popup once, when it opens, from the template row of one skill. The layout is
 * loaded before updateInfo runs, because updateInfo finds its nodes by path. It then goes over the
 * row's milestones twice: the first pass announces what the milestone at the threshold adds, the
 * second finds the milestone that the progress has reached and lists its totals.
 */
#include "screens/hero/skill_phase_view.h"

#include <fmt/core.h>

#include "model/core/context.h"
#include "platform/widgets/label.h"
#include "tables/t_skill_template_table.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

using tables::SkillTemplate;

constexpr double LINE_WIDTH = 450;
constexpr double LINE_SIZE = 20;

/// The announced bonuses of a milestone, as "20生命、5物攻".
std::string announced(const std::vector<tables::MilestoneBonus>& bonuses) {
    std::string text;
    for (const auto& bonus : bonuses) {
        if (bonus.added <= 0) continue;
        // The separator is written only when some text stands before it, so a skipped first bonus
        // leaves no leading "、".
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
    // The line and the labels are emptied before this test, so an unknown skill leaves them blank.
    box->removeAllChildren();
    for (int i = 1; i <= LABELS; ++i) child<pf::Label>("frame/label" + std::to_string(i))->setText("");
    if (!row) return;
    for (const auto& phase : row->upgrade_exp_award) {
        if (phase.progress != _args.threshold || phase.bonuses.empty()) continue;
        // Orange rather than yellow: the line sits on parchment, where yellow cannot be read.
        const std::string line =
            fmt::format("达到{}进度时永久增加英雄 #O{}#n", phase.progress, announced(phase.bonuses));
        auto field = RichTextField::addTo(*box, line, LINE_SIZE, LCColor::BLACK);
        field->setText(line, LINE_WIDTH, LINE_SIZE, LCColor::BLACK);
        // Centres by the width the text takes, so it has to follow setText: 300 used in a box of
        // 500 puts x at 100.
        field->setPosition((box->width() - field->usedWidth()) / 2, box->height());
        break;
    }
    const tables::SkillMilestone* reached = nullptr;
    for (const auto& phase : row->upgrade_exp_award) {
        // The last match in table order wins, so the milestones have to ascend: with 100, 300 and
        // 600, a progress of 350 ends on 300.
        if (phase.progress <= _args.progress) reached = &phase;
    }
    // "无" says that nothing is held yet; a phase with fewer than six bonuses leaves its spare labels empty.
    if (!reached || reached->bonuses.empty()) {
        child<pf::Label>("frame/label1")->setText("无");
        return;
    }
    for (int i = 1; i <= LABELS && i <= std::ssize(reached->bonuses); ++i) {
        const auto& bonus = reached->bonuses[static_cast<size_t>(i - 1)];
        child<pf::Label>("frame/label" + std::to_string(i))
            ->setText(Context::getAttrName(bonus.attribute) + "  +" + std::to_string(bonus.total));
    }
}

}  // namespace gm::Hero
