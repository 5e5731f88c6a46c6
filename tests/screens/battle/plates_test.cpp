// Where a fighter's name and bars hang, as the fight goes on.
#include <map>

#include "battle/rules/formation.h"
#include "framework/cache_manager.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/role_base.h"
#include "support/app/battle_screens_test.h"

namespace gm {
namespace {

using namespace test;

/// Boxes this close are read as one: two names side by side would read as one name.
constexpr double APART = 8;

bool touching(pf::Rect a, const pf::Rect& b) {
    a = {a.x - APART / 2, a.y, a.width + APART, a.height};
    return !a.isEmpty() && !b.isEmpty() && a.intersects(b);
}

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

// The player runs up to a foe to strike him, and stands there for his blow: a boar of 1-2, the mammoth of 1-4. His
// name under his feet would run into the foe's as one line ("冰封的卡尔野猪", "科多冰封的卡尔"): while he stands
// there, his name and bars keep apart from every foe's.
struct Striker {
    int combatId;
    int sex;
    int attack = 1;  ///< with 100000 his first blow of the double strike fells its target, who fades as he strikes on
};

struct StrikerPlates : Plates, testing::WithParamInterface<Striker> {};

TEST_P(StrikerPlates, AStrikerStandingAtHisTargetKeepsHisNameApartFromTheTargets) {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    const auto sturdy = "pc_info { nick_name: '冰封的卡尔' sex: " + std::to_string(GetParam().sex) +
                        " } cur_hp: 100000 attr { speed: 1 patk: " + std::to_string(GetParam().attack) +
                        " hp: 100000 pdef: 100000 mdef: 100000 } "
                        "skill_list { skill_id: 10000201 }";
    push(combatsFirstWave(GetParam().combatId, {ownPlayer(sturdy)}));
    runUntil([] { return manager().inBattle() == BattleState::STATE_FIGHTING && !isOpen("LoadingView"); });
    const auto& player = *manager().ownPlayerUnit();
    int standingAway = 0;
    runUntil([&] {
        const Role::RoleBase* striker = player.role();
        const bool away =
            striker && !striker->moving() && pf::Vec2(striker->x(), striker->y()).distanceTo(player.birthPos()) > 1;
        if (away) {
            ++standingAway;
            const pf::Rect mine = Fight::platesOf(*striker);
            for (const auto& [row, columns] : manager().getSideUnitList(Fight::Config::SIDE_RIGHT)) {
                for (const auto& [col, foe] : columns) {
                    if (!foe->role() || !foe->visible()) continue;
                    EXPECT_FALSE(touching(mine, Fight::platesOf(*foe->role())))
                        << "the striker's plates on foe " << row << "," << col << "'s";
                }
            }
        }
        // By the fifth round he has struck the mammoth of 1-4 too, not only the wolf beside him.
        return manager().vo().curRound() == 6 || foesNames().empty() || HasFailure();
    });
    EXPECT_GT(standingAway, 0) << "he never stood at a foe";
}

// 1-6's first fight: the beast king and the wolf-man run up to the player together and stand side by side before him,
// their names run into one ("野狼王奥格"): while each stands there, his plates keep apart from every other's in view.
TEST_F(Plates, TwoWhoStrikeOneTargetKeepTheirNamesApart) {
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    const auto sturdy =
        "cur_hp: 100000 attr { speed: 1 patk: 1 hp: 100000 pdef: 100000 mdef: 100000 } "
        "skill_list { skill_id: 10000201 }";
    auto setUp = combatsFirstWave(20107, {ownPlayer(sturdy)});
    setUp.set_id(20106);  // the foes of 1-6 without its lessons, which hold the fight
    push(setUp);
    runUntil([] { return manager().inBattle() == BattleState::STATE_FIGHTING && !isOpen("LoadingView"); });
    int standingAway = 0;
    runUntil([&] {
        for (const auto& unit : manager().allUnits()) {
            const Role::RoleBase* role = unit->role();
            if (!role || !unit->visible() || role->moving() || !unit->standsAway()) continue;
            ++standingAway;
            for (const auto& other : manager().allUnits()) {
                // One who walks by is crossed for a moment.
                if (other == unit || !other->visible() || other->role()->moving()) continue;
                EXPECT_FALSE(touching(Fight::platesOf(*role), Fight::platesOf(*other->role())))
                    << unit->vo().name << "'s plates on " << other->vo().name << "'s in round "
                    << manager().vo().curRound();
            }
        }
        return manager().vo().curRound() == 4 || HasFailure();
    });
    EXPECT_GT(standingAway, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, StrikerPlates,
                         testing::Values(Striker{20102, 1}, Striker{20103, 1}, Striker{20102, 2}, Striker{20103, 2},
                                         Striker{20102, 2, 100000}));

}  // namespace
}  // namespace gm
