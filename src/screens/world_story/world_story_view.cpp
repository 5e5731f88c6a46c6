/*
 * Runs the controls over a scripted stage: its name, a row of foe icons, the auto-advance button
 * and the way out. State lives in the story manager. Bindings to isAuto and screenLock carry
 * changes to the screen, while taps and steering go back to the manager. While the screen is
 * locked the whole widget is hidden, and each unlock starts a short wait in which leave does not
 * respond.
 */
#include "screens/world_story/world_story_view.h"

#include "model/core/main_state_events.h"
#include "model/core/prompts.h"
#include "model/world_story/world_story_routes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "story/boss_icon.h"
#include "story/unit_list.h"
#include "story/world_story_manager.h"
#include "tables/lookup.h"
#include "tables/t_duplicate_template_table.h"

namespace gm {
namespace {

// 跳过剧情 stands where 离开 shows once a scene ends, so a tap meant for skip, a second one or one as a short scene
// ends, would ask to leave: 离开 takes taps only after this while.
constexpr double LEAVE_SETTLE_SECONDS = 0.6;

}  // namespace

WorldStoryView::WorldStoryView()
    : View(std::string(WORLD_STORY_VIEW.name)), _manager(WorldStoryManager::getInstance()) {}

void WorldStoryView::initialize() {
    // showFoes dereferences the unit list, so without one the view closes before anything is
    // built.
    if (!_manager.plugUnitList()) return closeView();
    loadLayout("ui/world_story.json");
    const auto* stage = tables::find(&tables::DuplicateTemplate::id, _manager.curDupId());
    child<pf::Label>("stage/name")->setText(stage && !stage->name.empty() ? stage->name : "英雄试炼");
    showFoes();

    onTap("auto", &WorldStoryView::toggleAuto);
    onTap("leave", &WorldStoryView::askToLeave);
    bind(_manager.vo()->isAuto, &WorldStoryView::showAuto);
    bind(_manager.screenLock, [this](bool locked) { widget()->setVisible(!locked); });
    bind(
        _manager.screenLock,
        [this](bool locked) {
            // The callback is empty because only the timer matters: askToLeave checks whether it
            // is still running.
            if (!locked) _leaveSettling = after(LEAVE_SETTLE_SECONDS, [] {});
        },
        fw::CallNow::No);
    // CallNow::No above keeps the wait from starting on opening; only a later unlock starts it.
    addEventHandler(MAIN_STATE_EVENT.PLAYER_MOVE, &WorldStoryView::onPlayerSteered);
}

void WorldStoryView::showFoes() {
    using Icon = WorldStoryBossIcon;
    const auto row = child("stage/foes");
    const int count = _manager.plugUnitList()->lastFightNpcCount();
    // Centres icons spaced 60 apart: three in a row 300 wide start at 90 and stand at 90, 150 and
    // 210.
    double x = row->width() / 2 - 30 * (count - 1);
    for (const auto& [id, unit] : _manager.plugUnitList()->npcUnitList()) {
        // Skipped units take no slot, since x advances only when an icon is placed.
        if (unit->vo().utype != WorldStory::Config::UNIT_TYPE_FIGHT_NPC) continue;
        const auto icon = row->add<Icon>();
        icon->setPosition(std::exchange(x, x + 60), row->height() / 2);
        icon->setBossType(unit->vo().look.isBoss ? Icon::BOSS_TYPE::BOSS : Icon::BOSS_TYPE::MONSTER);
        bind(
            unit->finished, [icon] { icon->setBossState(Icon::BOSS_STATE::DEAD); }, fw::CallNow::No);
    }
}

void WorldStoryView::showAuto(bool isAuto) {
    child<pf::Button>("auto")->setTitle(isAuto ? "停止前进" : "自动前进");
}

void WorldStoryView::toggleAuto() {
    if (_manager.vo()->isAuto()) return cancleFindPath();
    // Writing the flag is enough here: the binding made in initialize calls showAuto, which
    // changes the button's title.
    _manager.vo()->isAuto = true;
}

void WorldStoryView::onPlayerSteered() {
    // Steering by hand ends the automatic advance; without it there is nothing to cancel.
    if (_manager.vo()->isAuto()) cancleFindPath();
}

void WorldStoryView::cancleFindPath() {
    _manager.cancleFindPath();
}

void WorldStoryView::askToLeave() {
    if (_leaveSettling.isRunning()) return;
    // The walk stops before the question appears, and declining does not resume it.
    cancleFindPath();
    prompts().ask("离开后本关的进度不会保留，确定离开吗？", makeHandle([this] { _manager.exitWorld(); }));
}

}  // namespace gm
