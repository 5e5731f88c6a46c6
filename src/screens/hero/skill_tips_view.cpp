/*
 * Fills the tip of one skill in a single pass when it opens. initData looks up the skill's own row
 * and, for a combined skill, the row of its partner; whether that second row exists decides
 * between one text and a pair. The entries go into the list in order: the description first, then
 * either the opening condition or the upgrade text.
 */
#include "screens/hero/skill_tips_view.h"

#include <algorithm>

#include "model/core/context.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "screens/hero/skill_entries.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/icons/skill_icon.h"
#include "ui/node_helpers.h"

namespace gm::Hero {
namespace {

using tables::SkillTemplate;

// Null means that the skill is treated as single, either because nothing is combined or because
// the table lacks the row. The id takes the other hero's template and keeps the last two digits:
// skill 120304 with template 1205 gives 1205 * 100 + 4 = 120504.
const SkillTemplate* partnerRow(int skillId, const CombineSkillState& combined) {
    if (combined.state == COMBINE_STATE::NONE) return nullptr;
    return tables::find(&SkillTemplate::id, combined.otherTemplateId * 100 + skillId % 100);
}

}  // namespace

SkillTipsView::SkillTipsView(SkillTipsArgs args) : View(std::string(SKILL_TIPS_VIEW.name)), _args(args) {}

void SkillTipsView::initialize() {
    View::initialize();
    // No refresh on a skill's upgrade: nothing in the game raises that answer, so the tip is filled once.
    loadLayout("ui/new_hero_skill_info.json");
    setModal(true);
    onTap("PanelGray", &SkillTipsView::closeView);
    initData();
}

int SkillTipsView::openingQuality(int skillId) {
    // Replaces the last digit with 1, as the growth rows are searched by that id: 120347 becomes
    // 120341.
    const int key = skillId / 10 * 10 + 1;
    for (const auto* row : tables::all<tables::PartnerGrowth>()) {
        // The first row in table order that lists the id decides; without such a row the answer is
        // 1.
        if (std::ranges::find(row->show_skill_list, key) != row->show_skill_list.end()) return row->quality + 1;
    }
    return 1;
}

void SkillTipsView::addItem(const std::string& title, const std::string& context) {
    addSkillEntry(*child<pf::ListView>("frame/contentList"), title, context);
}

// A combined skill whose partner row is missing shows its own texts as a single skill does.
void SkillTipsView::initData() {
    child<pf::ListView>("frame/contentList")->removeAllItems();
    const int skillId = _args.skillId;
    const CombineSkillState combined = fw::getDataProxy<HeroDataProxy>().getPalCombineSkillState(skillId);
    const SkillTemplate* partner = partnerRow(skillId, combined);
    // The partner row is dereferenced only where this is false.
    const bool single = !partner;
    const bool active = combined.state == COMBINE_STATE::ACTIVE;
    const SkillTemplate* row = tables::find(&SkillTemplate::id, skillId);
    const auto holder = child("frame/iconPanel");
    holder->removeAllChildren();
    auto icon = Util::addCentred<Util::UISkillIcon>(*holder, true);
    icon->setSkillId(skillId);
    // Without a row the icon is still there with its id, but the labels and the list get nothing.
    if (!row) return;
    icon->setIconType(row->icon_type);
    child<pf::Label>("frame/nameLabel")->setText(row->name);
    child<pf::Label>("frame/costLabel")->setText(std::to_string(row->cost_fury));
    child<pf::Label>("frame/levelLabel")
        ->setText("Lv." + std::to_string(_args.level) + "/" + std::to_string(TOP_LEVEL));
    if (single) {
        addItem("技能描述", row->desc);
    } else {
        // While the combination is active, the skill's own row holds the combined effect and the
        // partner's row the single one; otherwise the roles are swapped.
        const std::string& alone = active ? partner->desc : row->desc;
        const std::string& together = active ? row->desc : partner->desc;
        addItem("技能描述", "【单人效果】：" + alone + "\n【合体效果】：" + together);
    }
    if (!_args.available) {
        addItem("开启条件", "#R英雄达到" + Context::getQualityName(openingQuality(skillId)) + "品质自动开启。#n");
        return;
    }
    // The level tested here is that of the template row, while the level label shows the one
    // passed in.
    if (row->level >= TOP_LEVEL) return addItem("升级描述", "已升到最大等级");
    if (single) return addItem("升级描述", upgradeText(*row));
    // The same swap as for the descriptions, so that both entries agree on which text is the
    // single one.
    const std::string alone = upgradeText(active ? *partner : *row);
    const std::string together = upgradeText(active ? *row : *partner);
    addItem("升级描述", "【单人】" + alone + "\n【合体】" + together);
}

}  // namespace gm::Hero
