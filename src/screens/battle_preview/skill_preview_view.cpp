/*
 * Plays one battle script over and over with units built from the script's cast. initialize()
 * finds the script and places the units, then a check on each frame starts a new run when the last
 * has ended. Each run gets a fresh handle, while the units in _units are shared by all runs until
 * finalize().
 */
#include "screens/battle_preview/skill_preview_view.h"

#include <fmt/format.h>

#include "battle/rules/formation.h"
#include "battle/timeline/stand_in_units.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/nodes/sprite.h"
#include "platform/widgets/widget.h"
#include "scene/plugin/attr_bar.h"
#include "scene/role/battle_roles.h"

namespace gm::BattlePreview {

using namespace Fight::Config;
using Script::PreviewCast;

void SkillPreviewView::initialize() {
    const auto& book = Script::ScriptBook::getInstance();
    // The prefixed name is tried first, then the id as given. An unknown script throws before the
    // base is initialized, so the preview flag is not set for it.
    _page = book.find("skill" + _args.scriptId);
    if (!_page) _page = book.find(_args.scriptId);
    if (!_page) throw fw::Error("SkillPreviewView: there is no script " + _args.scriptId);

    PreviewView::initialize();
    const auto background = pf::make<pf::Sprite>("ui_map/815044/815044_1.jpg");
    background->setPosition(300, 300);
    _canvas->addChild(background, -1000);
    addUnit("rolePlayer", _page->cast.player, _args.side);
    addUnits("roleHero_", _page->cast.heroes, _args.side);
    // Monsters stand on the side opposite to the player and heroes.
    addUnits("roleMonster_", _page->cast.monsters, _args.side == SIDE_RIGHT ? SIDE_LEFT : SIDE_RIGHT);
    every(0, &SkillPreviewView::playWhenIdle);
}

void SkillPreviewView::finalize() {
    // The running script is stopped before the units it acts on are finalized.
    if (_handle) _handle->interrupt();
    for (const auto& [key, unit] : _units) unit->finalize();
    PreviewView::finalize();
}

Style SkillPreviewView::style() const {
    return _args.style44 ? STYLE_4_4 : STYLE_3_3;
}

void SkillPreviewView::addUnit(const std::string& key, const PreviewCast::Unit& unit, int side) {
    // A position without a slot in this style falls back to (0, 0).
    const pf::Vec2 slot = Fight::slotPosition(style(), side, unit.row, unit.col).value_or(pf::Vec2());
    const auto role = std::make_shared<Role::RoleFightDemo>(unit.modelId, slot, true, _canvas.get());
    // A preview unit has no record: its hp stands full and its fury at half, rather than both empty.
    role->plugAttrBar->setMaxHp(2);
    role->plugAttrBar->setCurHp(2);
    role->plugAttrBar->setMaxFury(2);
    role->plugAttrBar->setCurFury(1);
    _units[key] = std::make_shared<FightUnit::FightUnitDemo>(role, side, style());
}

void SkillPreviewView::addUnits(const std::string& prefix, const std::vector<PreviewCast::Unit>& units, int side) {
    int position = 0;
    // Numbers start at 1, giving keys such as "roleHero_1"; the cast's handleList must use the
    // same keys to find its units.
    for (const PreviewCast::Unit& unit : units) addUnit(prefix + std::to_string(++position), unit, side);
}

void SkillPreviewView::playWhenIdle() {
    if (_handle && _handle->isPlaying()) return;
    const double now = fw::Runtime::current().clock().now();
    // Logs the run that just ended, less 0.3 seconds and not below 0: 2.5 seconds reads "2.20".
    // The first call has no handle and logs nothing.
    if (_handle) pf::log("SkillPreview", fmt::format("{:.2f}", std::max(0.0, now - _startTime - 0.3)));
    _startTime = now;
    play();
}

void SkillPreviewView::play() {
    _handle = FightData::FightHandle::create();
    _handle->parent = _canvas;
    _handle->style = style();
    // The first key that is found becomes the acting unit and the rest its targets, so the order
    // of the list matters. For "rolePlayer", "roleMonster_1" the player attacks the monster.
    // Unknown keys are skipped.
    for (const std::string& key : _page->cast.handleList) {
        const auto found = _units.find(key);
        if (found == _units.end()) continue;
        if (_handle->fightUnit) {
            _handle->beAttackUnitList.push_back(found->second);
        } else {
            _handle->fightUnit = found->second;
        }
    }
    // The script's entry reads the handle, so the units are filled in before it, and execute()
    // follows once the effect node is set.
    _handle->effectNode = _page->entry(_handle.get());
    _handle->execute();
}

}  // namespace gm::BattlePreview
