#include "framework/scope.h"
#include "gallery/entry.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "pilot/driver/hand.h"
#include "support/app/battle_journey.h"

using namespace gm;

GALLERY(GUIDE_VIEW) {
    GUIDE_VIEW.open({.guideIDList = {10020}});
}

GALLERY(GUIDE_VIEW, "stage") {
    HUNTERS_HALL_VIEW.open({.levelUID = 20101});
    step(1);
    GUIDE_VIEW.open({.guideIDList = {2101}});
}

GALLERY(WALK_GUIDE_VIEW) {
    WALK_GUIDE_VIEW.open(std::nullopt);
}

GALLERY(WALK_GUIDE_VIEW, "walk") {
    WALK_GUIDE_VIEW.open(std::nullopt);
    awaitView(WALK_GUIDE_VIEW.name);  // which may wait a few frames for its pictures
    pilot::tap("walk_guide_tap");
}

GALLERY(WALK_GUIDE_VIEW, "drag") {
    WALK_GUIDE_VIEW.open(std::nullopt);
    awaitView(WALK_GUIDE_VIEW.name);  // which may wait a few frames for its pictures
    pilot::tap("walk_guide_tap");
    Util::sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
}

GALLERY(WALK_GUIDE_VIEW, "again") {
    WALK_GUIDE_VIEW.open(std::nullopt);
    awaitView(WALK_GUIDE_VIEW.name);
    pilot::tap("walk_guide_tap");
    Util::sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
    pilot::pressAt({900, 300});
    pilot::moveTo({650, 300});
    pilot::moveTo({400, 300});
    pilot::releaseAt({400, 300});
}

GALLERY(GUIDE_ON_LINE_VIEW) {
    GUIDE_ON_LINE_VIEW.open({.guideIDList = {10020}});
}

namespace {

/// A battle's guide opens at the round's check, as the battle's guide manager opens it, and its lock then keeps the
/// skill bar's count-down from starting.
void openAtTheRoundsCheck(test::Journey& journey, std::function<void()> openGuide) {
    test::startBattleWithFullFury(journey);
    fw::Scope check;
    const auto openOnce = [&] {
        if (const auto open = std::exchange(openGuide, {})) open();
    };
    check.bind(FightManager::getInstance().guideDue, openOnce, fw::CallNow::No);
    journey.await("the round's check", [] { return FightManager::getInstance().fightGuideLock(); });
}

}  // namespace

GALLERY(GUIDE_SKILL_BAR_VIEW) {
    openAtTheRoundsCheck(*this, [] { GUIDE_SKILL_BAR_VIEW.open({.guideIDList = {20002}}); });
    step(1);
    closes = false;
}

GALLERY(GUIDE_SLIDE_VIEW) {
    openAtTheRoundsCheck(*this, [] { GUIDE_SLIDE_VIEW.open(); });
    step(1);
    closes = false;
}
