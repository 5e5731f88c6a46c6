// One power for the player everywhere: the HUD's sum of his line-up, and the server's figure in its lists.
#include "framework/view.h"
#include "model/arena/arena_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/friend/friend_routes.h"
#include "model/hero/hero_data_proxy.h"
#include "model/open_service/open_service_routes.h"
#include "model/rank/rank_routes.h"
#include "model/union/union_routes.h"
#include "platform/widgets/label.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/roles.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "support/app/battle_journey.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"

namespace gm {
namespace {

struct PowerJourney : test::Journey {
    /// Moves a fighter of the default line-up as the line-up screen asks it to.
    void place(Id64 fighter, int place) {
        p19::cs_19001 request;
        fighter.writeTo(*request.mutable_id());
        request.set_place(place);
        fw::send(request);
        step(1);
    }

    /// The rank list's row whose name is that, by its panel.
    static const pf::Node* rowNaming(const pf::Node& root, std::string_view name) {
        for (const pf::NodePtr& child : root.children()) {
            const auto label = child->childByName("Rank_Name");
            if (child->name() == "panel" && label && pilot::showsText(name, label.get())) return child.get();
            if (const pf::Node* found = rowNaming(*child, name)) return found;
        }
        return nullptr;
    }

    /// The HUD's figure, which the server's lists must agree with.
    std::string hudPower() {
        const std::string power = std::to_string(Util::getCharacterVO().teamEstimate());
        EXPECT_TRUE(pilot::showsText(power));
        return power;
    }
};

TEST_F(PowerJourney, TheHudTheGuildListAndTheRankListAgreeAfterTheLineUpChanges) {
    signIn("demo");
    step(1);
    practice::Player& demo = test::serverSelf(*this);
    // A hero who leaves the line-up hands his equipment back, and comes back without it.
    const practice::Placement hero = demo.lineUps[practice::DEFAULT_LINE_UP].back();
    ASSERT_FALSE(hero.heroId.isZero());
    place(hero.heroId, 0);
    place(hero.heroId, hero.place);
    // The protagonist's power counts the skills on his bar.
    p17::cs_17016 bar;
    bar.set_position(3);
    bar.set_skill_id(0);
    fw::send(bar);
    step(1);

    const std::string power = hudPower();
    EXPECT_EQ(power, std::to_string(practice::teamPower(demo)));

    tap("guild");
    awaitView(UNION_MAIN_VIEW.name);
    tap("公会成员");
    awaitText("战斗力:" + power);
    UNION_MAIN_VIEW.close();
    step(0.5);

    tap("ranks");
    awaitView(RANK_MAIN_VIEW.name);
    const pf::Node* row = nullptr;
    await("the player's row", [&] { return (row = rowNaming(*findView(RANK_MAIN_VIEW.name)->getLayer(), demo.name)); });
    EXPECT_TRUE(pilot::showsText(power, row)) << "the rank list's row of the player";
}

// The arena reads the player's own figure as the HUD does, and each player among the opponents at the figure that the
// rank list and his card show of him.
TEST_F(PowerJourney, TheArenaReadsEachPlayersPowerAsTheListsDo) {
    signIn("demo");
    step(1);
    const std::string power = hudPower();
    open(ARENA_VIEW.name);
    awaitText("LV.");
    const auto own = std::static_pointer_cast<pf::Label>(pilot::findOnScreen("Label_My_Fight_Value"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->text(), power);
    int players = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const auto name = std::static_pointer_cast<pf::Label>(
            pilot::findOnScreen("item" + std::to_string(slot) + "/Image_Hero_Bg/Label_Hero_Name"));
        const auto shown = std::static_pointer_cast<pf::Label>(
            pilot::findOnScreen("item" + std::to_string(slot) + "/info/Label_Hero_Fight_Value"));
        practice::Player* other = name ? server().world().findByName(name->text()) : nullptr;
        if (!other || !shown) continue;  // a guard of the arena, no player
        ++players;
        EXPECT_EQ(shown->text(), std::to_string(practice::teamPower(*other))) << other->name;
    }
    EXPECT_GT(players, 0);
}

// The opening contest's power day ranks the team, as its rule says, so the player's own line reads the HUD's figure.
TEST_F(PowerJourney, TheOpeningContestsPowerDayShowsTheHudsFigure) {
    signIn("demo");
    step(1);
    const std::string power = hudPower();
    tap("open_service");
    awaitView(OPEN_SERVICE_VIEW.name);
    tap("战力之王");
    awaitText("我的战力：" + power);
}

// A married resident wears the couple's suit and ring from the start: his card reads the figure that the friend
// list, the rank list and the arena read of him later, the first time it is opened as every time after.
TEST_F(PowerJourney, AResidentsCardReadsOneFigureFromTheFirstTimeOn) {
    test::signInAtLevel(*this, "power", 15);
    practice::Player& bride = *practice::residents(server().world()).at(1);
    const auto cardPower = [&] {
        fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, bride.id);
        awaitView(FRIEND_DETAIL.name);
        awaitText(bride.name);
        const auto label = std::static_pointer_cast<pf::Label>(pilot::findOnScreen("power_bg/power_value"));
        const std::string shown = label ? label->text() : "";
        FRIEND_DETAIL.close();
        step(0.5);
        return shown;
    };
    const std::string first = cardPower();
    EXPECT_EQ(first, std::to_string(practice::teamPower(bride)));
    EXPECT_EQ(first, cardPower());
}

// The level-up tab promises a hero's power at every level it may reach; the server's figure for him at that level is
// what he gets. ruz fed from level 1 to 22 read +224 and got +225.
TEST_F(PowerJourney, TheLevelUpPreviewsPowerIsWhatTheServerGivesAtEveryLevel) {
    signIn("demo");
    step(1);
    practice::Player& demo = test::serverSelf(*this);
    auto& heroes = fw::getDataProxy<Hero::HeroDataProxy>();
    for (practice::Hero& hero : demo.heroes) {
        const int index = heroes.getHeroIndexById(hero.id).value();
        const int level = hero.level;
        const int power = practice::basePower(demo, hero);
        for (int target = 1; target <= heroes.getHeroLevelLimitByIndex(index).value(); ++target) {
            if (target == level) continue;
            hero.level = target;
            const int gained = practice::basePower(demo, hero) - power;
            hero.level = level;
            const auto promised = heroes.getHeroAttributeUpByLevelUp(index, target);
            ASSERT_TRUE(promised) << hero.templateId;
            EXPECT_EQ(promised->estimate, gained) << hero.templateId << " from " << level << " to " << target;
        }
    }
}

}  // namespace
}  // namespace gm
