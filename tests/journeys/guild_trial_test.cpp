// The guild trial climbed to its top: automatic challenges stop at a lost battle, and a challenge past the last
// level says so. The practice server's demo is made strong or weak for the battles through its bonus hook.
#include <memory>

#include "framework/cache_manager.h"
#include "journeys/contest_steps.h"
#include "model/core/world_status.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/widgets/check_box.h"
#include "practice_server/core/world.h"
#include "practice_server/server.h"
#include "support/app/journey.h"

namespace gm {
namespace {

enum class Strength { STRONG, WEAK };

struct GuildTrialJourney : test::Journey {
    GuildTrialJourney() {
        server().world().hooks.addBonuses.add([strength = strength](auto&, auto&, practice::Attributes& values) {
            const bool strong = *strength == Strength::STRONG;
            values.hp = strong ? values.hp * 50 : 1;
            values.patk = strong ? values.patk * 50 : 1;
            values.matk = strong ? values.matk * 50 : 1;
        });
    }
    static const Union::UnionTrialVo& trial() { return fw::getDataProxy<Union::UnionDataProxy>().unionTrial; }
    static bool fighting() { return worldStatus().inBattle() == BattleState::STATE_FIGHTING; }

    void openTrial() {
        fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
        signIn("demo");
        step(1);
        tap("guild");
        awaitView(UNION_MAIN_VIEW.name);
        tap("UnionTrial");
        awaitView(UNION_TRIAL_VIEW.name);
        awaitText("第1关");
    }
    /// Waits for the battle that a challenge starts and for its verdict, and taps the verdict away.
    void fightAndReturn() {
        await("the battle", fighting, 30);
        test::leaveVerdict(*this);
        awaitView(UNION_TRIAL_VIEW.name);
    }
    bool automatic() const {
        return std::dynamic_pointer_cast<pf::CheckBox>(pilot::findOnScreen("CheckAuto"))->isSelected();
    }

    std::shared_ptr<Strength> strength = std::make_shared<Strength>(Strength::STRONG);
};

TEST_F(GuildTrialJourney, DemoClimbsUntilALossStopsTheAutomaticRunThenToTheTopWhereNothingIsLeft) {
    openTrial();
    tap("ButtonChallenge");
    fightAndReturn();
    tap("LabelAuto");
    fightAndReturn();
    EXPECT_EQ(trial().currentLevel(), 2);

    *strength = Strength::WEAK;
    fightAndReturn();
    EXPECT_EQ(trial().currentLevel(), 2) << "the third level beat him";
    EXPECT_FALSE(automatic());
    step(12);
    EXPECT_FALSE(fighting()) << "a loss ends the automatic run";

    *strength = Strength::STRONG;
    tap("LabelAuto");
    while (trial().currentLevel() < Union::UnionTrialVo::maxLevel()) fightAndReturn();
    awaitText("你已全部通关", 15);
    step(12);
    EXPECT_FALSE(fighting()) << "nothing is left to challenge";
}

}  // namespace
}  // namespace gm
