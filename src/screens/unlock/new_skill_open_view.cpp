#include "screens/unlock/new_skill_open_view.h"

#include <string>
#include <string_view>

#include "battle/flow/fight_manager.h"
#include "battle/rules/fight_config.h"
#include "framework/cache_manager.h"
#include "model/battle/battle_routes.h"
#include "model/guide/fight_guide_config.h"
#include "platform/engine.h"
#include "platform/nodes/reparent.h"
#include "tables/t_function_open_table.h"
#include "tables/t_guide_table.h"
#include "tables/t_skill_template_table.h"
#include "ui/popup_layers.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr int SLIDE_GUIDE_COMBAT_ID = FightGuide::GUIDED_COMBAT_IDS[2];
constexpr int SLIDE_GUIDE_ROUND = 2;

/// True once for each player, in the round that teaches aiming.
bool takeSlideGuide() {
    const auto& manager = FightManager::getInstance();
    if (!manager.hasVo() || manager.vo().id != SLIDE_GUIDE_COMBAT_ID) return false;
    if (manager.vo().curFightRound != SLIDE_GUIDE_ROUND) return false;
    auto& cache = fw::CacheManager::getInstance();
    const std::string key = std::to_string(SLIDE_GUIDE_ROUND) + "showSlideGuide";
    if (cache.getData(key)) return false;
    cache.setData(key, ".");
    return true;
}

/// Starts each further sentence of a description on a line of its own. The card holds ten characters a line, and
/// the description is the skill table's, shared with other screens: without this a second sentence may lose its
/// first character to the line before ("伤害。获" / "得6点怒气。").
std::string sentencePerLine(std::string text) {
    constexpr std::string_view STOP = "。";
    for (auto at = text.find(STOP); at != std::string::npos; at = text.find(STOP, at + STOP.size())) {
        if (at + STOP.size() < text.size()) text.insert(at + STOP.size(), "\n");
    }
    return text;
}

}  // namespace

void NewSkillOpenView::open(int level, int functionId) {
    const auto* row = tables::find(&tables::FunctionOpen::cfg_function_id, functionId);
    if (row && level >= row->cfg_open_level) fw::addView<NewSkillOpenView>(*row);
}

NewSkillOpenView::NewSkillOpenView(const tables::FunctionOpen& row)
    : FunctionOpenView(std::string(NEW_SKILL_OPEN_VIEW.name)), _row(row) {}

void NewSkillOpenView::finalize() {
    FightManager::getInstance().fightGuideLock = false;
}

void NewSkillOpenView::addToLayer() {
    pf::reparent(*createLayer(), *getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER));
}

void NewSkillOpenView::initOpenCfgData() {
    FightManager::getInstance().fightGuideLock = true;
    _skill = &tables::get(&tables::SkillTemplate::template_id, _row.cfg_skill_template_id);
}

void NewSkillOpenView::initComponent() {
    createBg();
    _backdrop->add<pf::Image>("battle_skill_bg.png")->setPosition(iconPosition());
    createFlyImg();
    createSkillDesc();
    createContinueDesc();
}

void NewSkillOpenView::createSkillDesc() {
    // The olive of the notice's own markup; the popup of a hero's new skill keeps its layout's gold instead.
    const auto name = _bg->add<pf::Label>(_skill->name + "  Lv1", 22, pf::Color::hex(0xaaaa00));
    name->setAnchor(pf::anchor::Left);
    name->setPosition(155, 95);
    createDesc(sentencePerLine(_skill->desc), LCColor::WHITE, 85);
}

void NewSkillOpenView::createContinueDesc() {
    const auto label = createLbl("点击继续", pf::DESIGN_SIZE.center() + pf::Vec2(-156, 111));
    label->setAnchor({0, 0});
    bob(*label);
}

std::string NewSkillOpenView::getFlyImgPath() const {
    return "battle_" + _skill->icon + ".png";
}

pf::Vec2 NewSkillOpenView::getOpenTargetPosition() const {
    const auto skillBar = fw::getViewByName(FIGHT_SKILL_BAR_VIEW_NAME);
    const auto button = skillBar ? skillBar->getOpenTargetByChildIndex(_row.cfg_open_target_index) : nullptr;
    return button ? button->worldBox().center() : pf::Vec2();
}

void NewSkillOpenView::flyCompleteCallBack() {
    FunctionOpenView::flyCompleteCallBack();
    if (takeSlideGuide()) {
        GUIDE_SLIDE_VIEW.open();
    } else if (tables::find(&tables::Guide::cfg_guide_id, _row.cfg_skill_guide_id)) {
        GUIDE_SKILL_BAR_VIEW.open({.guideIDList = {_row.cfg_skill_guide_id}});
    }
}

}  // namespace gm
