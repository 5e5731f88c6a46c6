/*
 * Shows one level of a skill and redraws itself from the tables when the player record changes.
 * The level is the last two digits of the skill id, which lets followRecord find the record's
 * newer id of the same skill before initializeInf rebuilds the popup. The two bar buttons only
 * send a position change as a state event; the buttons switch when the answer comes back and
 * updateBtnVisible reads the bar again.
 */
#include "screens/hero/skill_fit_view.h"

#include <algorithm>

#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_events.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_view.h"
#include "protocol/p17.pb.h"
#include "screens/hero/skill_entries.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_skill_template_table.h"
#include "tables/t_task_table.h"
#include "ui/icons/skill_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

constexpr int BROWN_FONT = 3;
constexpr int RED_FONT = 11;

Character::CharacterDataProxy& characters() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

}  // namespace

SkillFitView::SkillFitView(SkillFitArgs args)
    : View(std::string(SKILL_FIT_VIEW.name)), _skillId(args.skillId), _level(args.level), _show(args.show) {}

void SkillFitView::initialize() {
    View::initialize();
    // The shown level follows the player record, which the skill tab's chain may raise for another skill first.
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_UPGRADE_RESPOND, [this] { followRecord(); });
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_UPDATE, [this] { followRecord(); });
    // A bar change affects nothing but the two buttons, so the texts and the list are not rebuilt.
    addEventHandler(HEROS_EVENT.CHARACTER_SKILL_SET_POSITION_RESPOND, [this] { updateBtnVisible(); });
    loadLayout("ui/new_hero_fitskill.json");
    setModal(true);
    onTap("frame/closeBtn", &SkillFitView::closeView);
    onTap("frame/carryBtn", &SkillFitView::carry);
    onTap("frame/takeOffBtn", &SkillFitView::takeOff);
    // Must follow loadLayout, since it looks up the layout's children.
    initializeInf();
}

pf::WidgetPtr SkillFitView::getCloseBtn() {
    return child<pf::Widget>("frame/closeBtn");
}

SkillFitView::Targets SkillFitView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {getCloseBtn()});
}

void SkillFitView::followRecord() {
    if (_level <= 0) return initializeInf();
    for (const int owned : Util::getCharacterVO().skills) {
        // Dividing by 100 drops the level: with 120103 shown and 120104 in the record, both give
        // 1201, so the popup moves to 120104 and level 4.
        if (owned / 100 == _skillId / 100) {
            _skillId = owned;
            _level = owned % 100;
        }
    }
    initializeInf();
}

void SkillFitView::initializeInf() {
    // Comes before the table row is needed, so the buttons are right even for a skill without a
    // row.
    updateBtnVisible();
    const auto* row = tables::find(&tables::SkillTemplate::id, _skillId);
    const auto holder = child("frame/iconPanel");
    // This runs again on each redraw; without the clearing, icons would pile up in the holder.
    holder->removeAllChildren();
    auto icon = Util::addCentred<Util::UISkillIcon>(*holder, true);
    icon->setSkillId(_skillId);
    if (row) icon->setIconType(row->icon_type);
    icon->setIconGray(_level <= 0);
    const auto list = child<pf::ListView>("frame/contentList");
    list->removeAllItems();
    // Without a row the popup keeps its icon and an empty list, and the labels keep the text they
    // had.
    if (!row) return;
    child<pf::Label>("frame/furyLabel")->setText(std::to_string(row->cost_fury));
    child<pf::Label>("frame/coldLabel")->setText(std::to_string(row->cold_down_round));
    addItem("技能描述", row->desc);
    child<pf::Label>("frame/nameLabel")->setText(row->name);
    const auto levelLabel = child<pf::Label>("frame/levelLabel");
    levelLabel->setText(_level >= 1 ? "Lv." + std::to_string(row->level) + "/5" : "（未开启）");
    levelLabel->setTextColor(Util::colorWithId(_level >= 1 ? BROWN_FONT : RED_FONT));
    // The condition row belongs to the level to be reached. At 120103 that is 120104; a skill not
    // yet opened already carries the id of the level it would open at, so its own id is used.
    const int conditionId = _level > 0 ? _skillId + 1 : _skillId;
    // No row for the next level means the top is reached. The test has to precede conditionText,
    // which fetches the same row without checking for it.
    if (!tables::find(&tables::PlayerSkillTemplate::id, conditionId)) return addItem("升级条件", "已升到最高等级");
    const std::string condition = conditionText(conditionId);
    if (_level <= 0) return addItem("开启条件", condition);
    if (!row->upgrade_des.empty()) addItem("升级描述", upgradeText(*row, true));
    addItem("升级条件", condition);
}

// Expects a conditionId that has a row in the player skill table. The hero level is always named;
// the other conditions are added only where the row sets them.
std::string SkillFitView::conditionText(int conditionId) const {
    const auto& step = tables::get(&tables::PlayerSkillTemplate::id, conditionId);
    std::string text = "需要主角达到" + std::to_string(step.req_level) + "级";
    for (const auto& [templateId, level] : {std::pair{step.req_per_skill_1, step.req_per_skill_lv_1},
                                            std::pair{step.req_per_skill_2, step.req_per_skill_lv_2}}) {
        // Skill and level are joined into a skill id: 1202 at level 3 becomes 120203. A pair that
        // leads to no row, as an unused one does, adds nothing to the text.
        if (const auto* before = tables::find(&tables::SkillTemplate::id, templateId * 100 + level)) {
            text += "，前置技能" + before->name + "达到" + std::to_string(before->level) + "级";
        }
    }
    if (step.req_task != 0) {
        if (const auto* task = tables::find(&tables::Task::cfg_id, step.req_task))
            text += "，完成主线任务:" + task->cfg_name;
    }
    if (step.skill_point > 0) text += "，升级消耗技能点" + std::to_string(step.skill_point);
    return text + "\n";
}

void SkillFitView::addItem(const std::string& title, const std::string& context) {
    addSkillEntry(*child<pf::ListView>("frame/contentList"), title, context);
}

// The skill bar.

void SkillFitView::updateBtnVisible() {
    const auto carryBtn = child<pf::Widget>("frame/carryBtn");
    const auto takeOffBtn = child<pf::Widget>("frame/takeOffBtn");
    bool carryShown = false;
    bool takeOffShown = false;
    // At most one button shows. A skill in one of the two fixed positions gets neither, since it
    // is already carried but may not be taken off; nor does a skill that is not opened, or a
    // protagonist below BAR_LEVEL.
    if (_show && _level > 0 && Util::getCharacterVO().level() >= BAR_LEVEL) {
        if (characters().checkSkillIsEquip(_skillId)) {
            takeOffShown = characters().getBarPositionBySkillId(_skillId) >= FIRST_FREE_POSITION;
        } else {
            carryShown = true;
        }
    }
    Util::setShown(carryBtn, carryShown);
    Util::setShown(takeOffBtn, takeOffShown);
}

// With the bar 101, 201, 301, 501, 0 and skill 401, the carried ids sort to 301, 401, 501. Skill
// 401 has index 1 there, so the result is 3 - 1 + 1 + 1 = 4, although 501 stands at that position
// now.
int SkillFitView::carryPosition(int skillId, const std::vector<int>& bar) {
    std::vector<int> carried{skillId};
    for (int position = FIRST_FREE_POSITION; position <= FIRST_FREE_POSITION + 2; ++position) {
        // Positions count from 1 and the vector from 0, hence the - 1. Empty positions and those
        // past the end of a shorter bar are skipped.
        if (position <= std::ssize(bar) && bar[position - 1] != 0) carried.push_back(bar[position - 1]);
    }
    std::ranges::stable_sort(carried);
    const auto place = std::ranges::find(carried, skillId) - carried.begin();
    return FIRST_FREE_POSITION - 1 + static_cast<int>(place) + 1;
}

void SkillFitView::carry() {
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_SET_POSITION,
                   SkillBarChange{carryPosition(_skillId, characters().getCharacterSkills()), _skillId});
}

void SkillFitView::takeOff() {
    // The position is looked up at the tap, not remembered from the last redraw, so it follows the
    // bar as it is now. Skill id 0 stands for an empty position, as in carryPosition.
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_SET_POSITION,
                   SkillBarChange{characters().getBarPositionBySkillId(_skillId), 0});
}

}  // namespace gm::Hero
