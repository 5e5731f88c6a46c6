/*
 * Drives the hero panel's command from both ends. The fixture opens the main panel, because the
 * command forwards answers only while that panel is open. One test then sends state events and
 * compares the text of the requests that go out, and the other pushes answers and compares the
 * events and toasts that come back.
 */
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "protocol/p12.pb.h"
#include "screens/hero/hero_screens.h"

namespace gm::Hero {
namespace {

using namespace testing;

struct PanelCommand : test::HeroScreens {
    PanelCommand() {
        HERO_MAIN_PANEL.open();
        step(1);
        // Drops whatever toasts the opening raised, since the tests match the whole list of toasts
        // exactly.
        shown.takeToasts();
    }
};

// No roster is pushed here, so ids such as 0_5 name no hero known to the client, and a request can
// take its fields only from the event.
TEST_F(PanelCommand, FillsEachRequestFromTheEventAlone) {
    sendStateEvent(HEROS_EVENT.HEROS_EVOLUTION, {PLAYER_AS_HERO});
    sendStateEvent(HEROS_EVENT.HEROS_EVOLUTION, {{0, 5}, Id64{0, 6}});
    EXPECT_THAT(sentTexts<p17::cs_17010>(),
                ElementsAre("id { high: 0 low: 0 }", "id { high: 0 low: 5 } materials { high: 0 low: 6 }"));
    sendStateEvent(HEROS_EVENT.HEROS_UPGRADE, {{0, 5}, {{302001, 3}, {302002, 1}}});
    EXPECT_THAT(sentTexts<p17::cs_17003>(), ElementsAre("id { high: 0 low: 5 } item { template_id: 302001 amount: 3 } "
                                                        "item { template_id: 302002 amount: 1 }"));
    // The player's id as a contract owner goes out as low 1, while as a hero it goes out as low 0.
    sendStateEvent(HEROS_EVENT.HEROS_SIGN_CONTRACT, {PLAYER_AS_CONTRACT_OWNER, {0, 5}});
    sendStateEvent(HEROS_EVENT.HEROS_CANCEL_CONTRACT, {{0, 4}, {0, 5}});
    EXPECT_THAT(sentTexts<p17::cs_17025>(), ElementsAre("owner_id { high: 0 low: 1 } contract_id { high: 0 low: 5 }"));
    EXPECT_THAT(sentTexts<p17::cs_17024>(), ElementsAre("owner_id { high: 0 low: 4 } contract_id { high: 0 low: 5 }"));
    sendStateEvent(HEROS_EVENT.HEROS_TRAIN, {PLAYER_AS_HERO, 4, 1});
    sendStateEvent(HEROS_EVENT.HEROS_TRAIN_SAVE, PLAYER_AS_HERO);
    sendStateEvent(HEROS_EVENT.HEROS_SKILL_LEARN_FIVE, {{0, 5}, 90101});
    EXPECT_THAT(sentTexts<p20::cs_12100>(), ElementsAre("id { high: 0 low: 0 } type: 4 use_crystal: 1"));
    EXPECT_THAT(sentTexts<p20::cs_12101>(), ElementsAre("id { high: 0 low: 0 }"));
    EXPECT_THAT(sentTexts<p20::cs_12201>(), ElementsAre("id { high: 0 low: 5 } skill_id: 90101"));
}

TEST_F(PanelCommand, ForwardsTheAnswersAndTellsOnlyAFailedSave) {
    clearEvents();
    push<p17::sc_17011>("result: 4");
    push<p17::sc_17025>("ret: 3");
    EXPECT_THAT(eventNames(), IsSupersetOf({"HEROS_EVOLUTION_RESPOND", "HERO_NOTE", "HEROS_SIGN_CONTRACT_RESPOND"}));
    // Four answers give three toasts, as ret 0 is a success and stays silent; the texts follow the
    // order 6, 7, 2.
    for (const char* answer : {"ret: 0", "ret: 6", "ret: 7", "ret: 2"}) push<p20::sc_12101>(answer);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("没有属性可保存", "没有该英雄数据", "保存失败"));

    // With the panel closed, the same ret 2 that gave a toast above must give none.
    HERO_MAIN_PANEL.close();
    step();
    clearEvents();
    push<p17::sc_17006>("result: 0");
    push<p20::sc_12101>("ret: 2");
    EXPECT_THAT(eventNames(), Not(Contains("HEROS_DISMISS_RESPOND")));
    EXPECT_THAT(shown.takeToasts(), IsEmpty());
}

}  // namespace
}  // namespace gm::Hero
