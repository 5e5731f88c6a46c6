// Finding scripts by name, the buff visuals, the frame of combined skills and the hero showcase.
#include "battle/timeline/effect_scripts.h"

#include "battle/scripts/scripts.h"
#include "battle/timeline/role_show.h"
#include "model/core/context.h"
#include "scene/scene_manager.h"
#include "support/battle/timeline_test.h"
#include "tables/lookup.h"
#include "tables/t_buff_template_table.h"
#include "tables/t_combine_skill_table.h"
#include "ui/models/armature.h"

namespace gm::Script {
namespace {

using namespace Fight::Config;
using EffectScripts = test::TimelineTest;
using EffectScriptPictures = test::TimelineGalleryTest;

// The entry ignores its handle and only waits. The time a play takes therefore tells a test which
// registered script was chosen.
Entry waitFor(double time) {
    return [time](const FightHandle*) { return delay(time); };
}

// Lengths of 1, 2 and 3 seconds identify the three scripts: for script id "7" a man must get 7_a,
// a woman 7_b, and the third value the name without a suffix. Entries share one script book, so
// each name has to be registered before the node is asked for.
TEST_F(EffectScripts, TheActingUnitsSexChoosesTheScript) {
    auto& book = ScriptBook::getInstance();
    book.skill("7_a", waitFor(1));
    book.skill("7_b", waitFor(2));
    book.skill("7", waitFor(3));
    for (const auto& [sex, time] : {std::pair{SEX_MAN, 1}, {SEX_WOMAN, 2}, {SEX_UNION, 3}}) {
        EXPECT_NEAR(play(getSkillEffectNode({.scriptId = "7", .sex = sex}, handle.get())), time, 0.1);
    }
}

// An unknown skill still yields a playable node, and the attack must end as cleanly as one with a
// script. Buffs differ: both an empty name and an unknown one give a null node, and the unknown
// name turns up in a report.
TEST_F(EffectScripts, AMissingScriptIsReportedAndStillHitsEveryTarget) {
    addTargets(9);
    play(getSkillEffectNode({.scriptId = "404"}, handle.get()));
    expectReport("skill404");
    expectCleanAttack();
    EXPECT_FALSE(getBuffEffectNode("", handle.get()));
    EXPECT_FALSE(getBuffEffectNode("unheard", handle.get()));
    expectReport("unheard");
}

TEST_F(EffectScripts, EveryBuffOfTheTableHasItsVisual) {
    for (const auto* row : tables::all<tables::BuffTemplate>()) {
        // Comparing two booleans checks both directions at once: a row without an effect name
        // gives no node, and a row with one must give a node. The null handle means a visual has
        // to be buildable before there is a play.
        EXPECT_EQ(getBuffEffectNode(row->buff_effect, nullptr) == nullptr, row->buff_effect.empty());
    }
}

TEST_F(EffectScripts, EveryBuffVisualAndSampleLeavesNothingBehind) {
    for (const auto& [name, page] : ScriptBook::getInstance().pages()) {
        // Pages for other kinds of script are passed over. Those that remain run one after another
        // in the same test, which is why a new play is made for each and the trace names the page
        // in a failure.
        if (!name.starts_with("buff") && !name.starts_with("demo")) continue;
        SCOPED_TRACE(name);
        newPlay();
        const auto target = addTarget();
        // Counted after the target joins, so that whatever the units themselves add to the layer
        // is part of the baseline and only leftovers of the visual can change the number.
        const auto children = layer().children().size();
        handle->effectNode = page.entry(handle.get());
        handle->execute();
        // The first check comes while the visual may still be running: the target must be fully
        // opaque after two seconds. The second comes half a second after the interrupt, which
        // leaves fading parts time to go before the attacker and the layer are inspected.
        step(2);
        EXPECT_EQ(target->model().opacity(), 255);
        handle->interrupt();
        step(0.5);
        EXPECT_TRUE(attacker->role()->plugEffects().empty());
        EXPECT_EQ(attacker->model().opacity(), 255);
        EXPECT_EQ(layer().children().size(), children);
    }
}

TEST_F(EffectScripts, AShowcasePlaysAfterASecondAndIsFreedWhenItsPlayIsOver) {
    // The line of talk is the first thing the script does, so its appearance marks the moment the
    // script starts. The delay after it keeps the show going for two more seconds.
    ScriptBook::getInstance().hero("820000", [](const FightHandle*) { return seq(talk("f", "看招"), delay(2)); });
    const auto panelChildren = stage().children().size();
    const auto close = playHeroShow("820000", "兽人", 3, stage());
    // At 0.8 s the line is not there yet and at 1.4 s it is, which brackets the one-second wait
    // before the script.
    step(0.8);
    EXPECT_FALSE(showsText("看招"));
    step(0.6);
    EXPECT_TRUE(showsText("看招"));
    // Closing in mid-show does not cut it short: 2.6 s after the start the name is still on
    // screen, and by 4.6 s the play has ended and the name is gone.
    close();
    step(1.2);
    EXPECT_TRUE(showsText("兽人"));
    step(2);
    EXPECT_FALSE(showsText("兽人"));
    EXPECT_EQ(stage().children().size(), panelChildren) << "the showcase's own layer goes too";
    // Closing again after the showcase has been freed must do no harm.
    close();
}

TEST_F(EffectScripts, ACombinedSkillWhoseSecondPartnerHasGoneFramesTwo) {
    ScriptBook::getInstance().skill("7", waitFor(0.1));
    // A skill id is the template id times 100 plus a two-digit rest, so a template 1234 would give
    // 123401. Taking the template from the table's first row keeps the test independent of
    // particular ids.
    const int skillId = tables::all<tables::CombineSkill>().front()->skill_template_id * 100 + 1;
    const auto partner = addUnit(SIDE_LEFT, 1, 1, "800100");
    partner->templateId = 601003;
    handle->mapUnitList["U1"] = partner;
    const auto gone = addUnit(SIDE_LEFT, 3, 1, "800200");
    handle->mapUnitList["U2"] = gone;
    // The unit stays listed under U2 although it is finalized. The frame has to look at whether a
    // partner is still there, not just at whether its key exists.
    gone->finalize();
    start(getSkillEffectNode({.scriptId = "7", .skillId = skillId, .isUnion = true}, handle.get()));
    step(1.5);
    const auto portrait = layer().childByName(Context::getDrawTextureById(partner->portraitId()));
    ASSERT_TRUE(portrait);
    // The portrait belongs at 520 on the screen. The layer moves with the background, so the
    // background's x is taken off to get the layer coordinate.
    EXPECT_DOUBLE_EQ(portrait->x(), 520 - SceneManager::getInstance().battleBgrManager.getPositionX());
    finish();
}

TEST_F(EffectScriptPictures, ACombinedSkillIsFramedByItsIntroAndOutro) {
    ScriptBook::getInstance().skill("7", [](const FightHandle*) { return seq(totalHurt(), hurt("t"), delay(0.5)); });
    const int skillId = tables::all<tables::CombineSkill>().front()->skill_template_id * 100 + 1;
    const SkillScriptKey skill{.scriptId = "7", .skillId = skillId, .isUnion = true};
    // A node must also be obtainable without a handle, when no units are known from which to build
    // the frame.
    EXPECT_TRUE(getSkillEffectNode(skill, nullptr));
    step(2);
    // One partner makes a frame of two and two partners a frame of three, hence the plus one in
    // the picture's name.
    for (const int partners : {1, 2}) {
        newPlay(SIDE_LEFT, "800000");
        const auto target = addTarget();
        const auto partner = addUnit(SIDE_LEFT, 1, 1, "800100");
        handle->mapUnitList["U1"] = partner;
        partner->templateId = 601003;
        if (partners == 2) {
            const auto second = addUnit(SIDE_LEFT, 3, 1, "800200");
            second->templateId = 602008;
            handle->mapUnitList["U2"] = second;
        }
        start(getSkillEffectNode(skill, handle.get()));
        step(1.5);
        EXPECT_TRUE(showsText("合体！"));
        test::saveToGallery("timeline_combined_" + std::to_string(partners + 1));
        // At 2.6 s the intro still holds back the script, whose hit would otherwise have landed at
        // its start. At 3.0 s the partner is dimmed to 120 and the attacker enlarged to 1.3. The
        // clean attack after the finish shows that both are undone.
        step(1.1);
        EXPECT_EQ(target->hitsTaken, 0);
        step(0.4);
        EXPECT_EQ(partner->model().opacity(), 120);
        EXPECT_EQ(attacker->model().scale(), 1.3);
        test::saveToGallery("timeline_total_hurt");
        finish();
        expectCleanAttack();
    }
}

}  // namespace
}  // namespace gm::Script
