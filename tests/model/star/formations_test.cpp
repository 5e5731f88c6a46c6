// The line-ups and the moon formation.
#include "framework/game/state.h"
#include "model/core/global_events.h"
#include "model/moon/moon_data_proxy.h"
#include "model/star/star_commands.h"
#include "model/star/star_events.h"
#include "model/star/star_map_data_proxy.h"
#include "protocol/p19.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using namespace testing;

using Formations = test::ModelTest;

TEST_F(Formations, MirrorsEachLineUpThatIsSent) {
    fw::globalCommand<Star::StarMapCommand>();
    const auto& lineUps = fw::getDataProxy<Star::StarMapDataProxy>();
    const HeroPtr strong = addHero(1, 601001, "estimate: 500 star: 2");
    const HeroPtr weak = addHero(2, 601002, "estimate: 200");
    sendGlobalEvent(GLOBAL_EVENT.STARMAP_GET_MATRIX_INFO);
    EXPECT_THAT(sentIds(), ElementsAre(19000));

    // The id with low 0 is the player, so place 6 becomes the player's own position; low 2 is the
    // weak hero. Having a place puts that hero ahead of the stronger one, although its estimate is
    // 200 against 500.
    push<p19::sc_19000>("info { id { high: 0 low: 0 } place: 6 } info { id { high: 0 low: 2 } place: 9 }");
    EXPECT_EQ(player().position, 6);
    EXPECT_EQ(player().heroes().front(), weak);
    EXPECT_EQ(player().teamEstimate(), 1200);

    // A push with only the troll part changes the fifth race place and leaves the rest: the strong
    // hero gets 3 there, the player, whom this push does not name, gets 0 there, and the weak hero
    // keeps place 9 from the push before.
    push<p19::sc_19000>("troll { id { high: 0 low: 1 } place: 3 }");
    EXPECT_THAT(strong->racePosition, ElementsAre(0, 0, 0, 0, 3));
    EXPECT_THAT(player().racePosition, ElementsAre(5, 5, 5, 5, 0));
    EXPECT_EQ(weak->position, 9);
    EXPECT_THAT(lineUps.getStarMapVO(), SizeIs(2));
    EXPECT_EQ(lineUps.getInStarCount(5), 2);
    EXPECT_EQ(lineUps.getInStarCount(4), 1);
}

TEST_F(Formations, RedrawsOnlyAfterARefusedMove) {
    fw::currentState().addCommand(std::make_shared<StarPanelCommand>());
    sendStateEvent(STAR_EVENT.MOVE_MATRIX, {{0, 2}, 7, 3});
    EXPECT_THAT(sentTexts<p19::cs_19001>(), ElementsAre("id { high: 0 low: 2 } place: 7 style: 3"));
    push<p19::sc_19001>("result: 0");
    push<p19::sc_19001>("result: 2");
    // Both answers raise ERROR_INFO, but only result 2 adds UPDATE_MATRIX; a move answered with 0
    // is not drawn again.
    EXPECT_THAT(eventNames(), ElementsAre("MOVE_MATRIX", "ERROR_INFO", "ERROR_INFO", "UPDATE_MATRIX"));
    EXPECT_THAT(shown.sounds, ElementsAre("effect_hero_standby"));
}

TEST_F(Formations, KeepsTheMoonStonesAndTellsRefusals) {
    const Moon::Vo& moon = fw::getDataProxy<Moon::DataProxy>().vo();
    push<p19::sc_19100>("template_id: 600001");
    push<p19::sc_19105>("stone_list { pos: 1 template_id: 490002 } stone_list { pos: 1 template_id: 490001 }");
    push<p19::sc_19106>();
    EXPECT_EQ(moon.myAoyiId(), 600001);
    // Two stones with the same pos are both kept, in the order of the push, so pos does not work
    // as a unique key here.
    EXPECT_THAT(moon.headerMoonPro(), ElementsAre(FieldsAre(1, 490002), FieldsAre(1, 490001)));
    EXPECT_THAT(moon.myMoonPro(), IsEmpty());

    // Five results give three toasts, so a code can pass without a message.
    for (const char* result : {"result: 0", "result: 4", "result: 13"}) push<p19::sc_19107>(result);
    for (const char* result : {"result: 8", "result: 25"}) push<p19::sc_19102>(result);
    EXPECT_THAT(shown.toasts, ElementsAre("不可嵌入同种月石", "金币不足，无法合成", "金币不足，无法合成"));
    push<p19::sc_19100>("template_id: 0");
    EXPECT_EQ(moon.myAoyiId(), 0) << "no secret art";
}

TEST_F(Formations, AnnouncesEveryMoonReportEvenAnUnchangedOne) {
    const Moon::Vo& moon = fw::getDataProxy<Moon::DataProxy>().vo();
    int carried = 0, own = 0, leaders = 0;
    const auto watchCarried = moon.myAoyiId.observe([&] { ++carried; });
    const auto watchOwn = moon.myMoonPro.observe([&] { ++own; });
    const auto watchLeaders = moon.headerMoonPro.observe([&] { ++leaders; });
    // The second round pushes the same values again and the counts still reach 2: observers are
    // told of each report, not of each change. sc_19105 is not pushed, so its observer stays at 0.
    for (int twice = 0; twice < 2; ++twice) {
        push<p19::sc_19100>("template_id: 0");
        push<p19::sc_19106>();
    }
    EXPECT_EQ(carried, 2);
    EXPECT_EQ(own, 2);
    EXPECT_EQ(leaders, 0) << "the leader's stones were not reported";
}

}  // namespace
}  // namespace gm
