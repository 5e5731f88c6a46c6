// The fixture of the battle's screens: the whole game on the scripted peer, with ways into and out of a battle.
#pragma once

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"
#include "framework/views/view_preload_manager.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "support/app/town_test.h"
#include "support/battle/battle_units.h"

namespace test {

class BattleScreensTest : public TownTest {
public:
    static gm::FightManager& manager() { return gm::FightManager::getInstance(); }
    static gm::FightVo::FightUnitPlayerVo& choices() { return manager().ownPlayerUnit()->vo(); }
    static bool shows(std::string_view what) { return pilot::findOnScreen(what) != nullptr; }
    static bool isOpen(std::string_view viewName) {
        const fw::View* view = gm::findView(viewName);
        return view && !fw::ViewPreloadManager::getInstance().waitsForPictures(*view);
    }
    /// The text of the visible label at that path.
    static std::string textOf(std::string_view path);

    /// Runs until the panels are up.
    void enter(const BattleUnits& units, const std::string& more = {}, bool automatic = false);
    /// Throws when it does not hold in time.
    void runUntil(const std::function<bool()>& holds, double seconds = 30);
    /// Until the player may choose, or would act by itself.
    void runToTurn();
    /// Sends the verdict, and runs until it has been taken.
    void finish(const std::string& verdict);
};

}  // namespace test
