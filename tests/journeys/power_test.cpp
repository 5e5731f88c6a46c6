// One power for the player everywhere: the HUD's sum of his line-up, and the server's figure in its lists.
#include "framework/view.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/rank/rank_routes.h"
#include "model/union/union_routes.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "support/app/battle_journey.h"
#include "support/app/journey.h"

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

}  // namespace
}  // namespace gm
