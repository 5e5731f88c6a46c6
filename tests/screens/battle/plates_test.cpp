// Where a fighter's name and bars hang, as the fight goes on.
#include <map>

#include "framework/cache_manager.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "support/app/battle_screens_test.h"

namespace gm {
namespace {

using namespace test;

struct Plates : BattleScreensTest {
    /// The height of each foe's name, by his place in the formation.
    static std::map<std::pair<int, int>, double> foesNames() {
        std::map<std::pair<int, int>, double> names;
        for (const auto& [row, columns] : manager().getSideUnitList(Fight::Config::SIDE_RIGHT)) {
            for (const auto& [col, unit] : columns) {
                if (unit->role() && !unit->isDead()) names[{row, col}] = unit->role()->plugNick->ui()->worldBox().y;
            }
        }
        return names;
    }
};

// 1-3's way fight: a boar, a wolf and a boar side by side. Each comes back to his slot after his attack, where the
// wolf's paw reaches a point below his feet in one pose and not in the next: the row's names stay where they hung.
TEST_F(Plates, AFoeComingBackFromHisAttackKeepsHisNameWhereTheRowsHang) {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    const auto sturdy =
        "cur_hp: 100000 attr { speed: 1 patk: 1 hp: 100000 pdef: 100000 mdef: 100000 } "
        "skill_list { skill_id: 10000201 }";
    push(combatsFirstWave(20102, {ownPlayer(sturdy)}));
    runUntil([] { return manager().inBattle() == BattleState::STATE_FIGHTING && !isOpen("LoadingView"); });
    runUntil([] { return !manager().plugInterlude()->lock(); });
    const auto atTheStart = foesNames();
    ASSERT_EQ(atTheStart.size(), 3u);
    runUntil([] { return manager().vo().curRound() == 3; });
    EXPECT_EQ(foesNames(), atTheStart);
}

}  // namespace
}  // namespace gm
