// Every skill script, played on real roles; and the times, places and variants of a few from each family.
#include <set>

#include "battle/scripts/attack_moves.h"
#include "battle/timeline/effect_scripts.h"
#include "support/battle/timeline_test.h"
#include "tables/lookup.h"
#include "tables/t_skill_template_table.h"
#include "ui/models/armature.h"
#include "ui/models/effect.h"

namespace gm::Script {
namespace {

using namespace Fight::Config;

// timeUntilHit() adds this for every bare step(), so it has to equal the time that one such step
// plays.
constexpr double FRAME = 1.0 / 30;

class SkillScripts : public test::TimelineTest {
protected:
    // Goes through the lookup by id and sex, unlike page.entry(), which starts one exact script.
    void begin(const std::string& scriptId, int sex = SEX_UNION) {
        start(getSkillEffectNode({.scriptId = scriptId, .sex = sex}, handle.get()));
    }

    /// Seconds until the unit's result is applied.
    double timeUntilHit(const test::Puppet& unit) {
        // Counts from the moment of the call and gives 0 for a unit that was hit before, so
        // successive calls can be summed. The limit of 10 seconds turns a hit that never comes
        // into a failed comparison instead of an endless loop.
        double time = 0;
        for (; unit.hitsTaken == 0 && time < 10; time += FRAME) step();
        return time;
    }

    // Measured from the place where the unit was set up, so a target that is pushed about by the
    // blow does not disturb the result.
    pf::Vec2 attackerFrom(const test::Puppet& unit) const { return attacker->node().position() - unit.birthPos(); }
};

// Names without their prefix, as begin() takes them: "skill100001_a" becomes "100001_a".
std::vector<std::string> scriptIds() {
    const std::string prefix = "skill";
    std::vector<std::string> ids;
    for (const auto& [name, page] : ScriptBook::getInstance().pages()) {
        if (name.starts_with(prefix)) ids.push_back(name.substr(prefix.size()));
    }
    return ids;
}

struct Field {
    int side;
    int targets;
};

class EverySkillScript : public SkillScripts, public testing::WithParamInterface<Field> {};

// A missing effect, model, action or sound is reported, which fails the test.
TEST_P(EverySkillScript, EndsAppliesEachResultOnceAndLeavesNothingBehind) {
    // These are no attacks: two variants of the escape, and the stand script, which has no end
    // that finish() could wait for.
    const std::set<std::string> noAttacks{"0_a", "0_b", "stand"};
    const std::set<std::string> selfOnly{"821601", "840001", "900001"};
    int played = 0;
    for (const std::string& id : scriptIds()) {
        if (noAttacks.contains(id)) continue;
        SCOPED_TRACE(id);
        const auto& page = *ScriptBook::getInstance().find("skill" + id);
        // The preload builds trees without a handle, so each entry has to cope with null. The test
        // stops here if one gives no tree.
        ASSERT_TRUE(page.entry(nullptr));
        newPlay(GetParam().side, page.cast.player.modelId);
        addTargets(GetParam().targets);
        // A lone target is within every attack's reach, so the bare script must hit it.
        if (targets.size() == 1 && !selfOnly.contains(id)) {
            // begin() would also hand out results that the script left over at its end, and so
            // hide a script that misses its only target.
            start(page.entry(handle.get()));
        } else {
            begin(id);
        }
        finish();
        expectCleanAttack();
        for (const auto& [name, unit] : handle->tempUnitList) EXPECT_TRUE(unit->hasFinal()) << name;
        ++played;
    }
    // Every script of the book except those in noAttacks. The number has to be raised with each
    // new script, and it fails if the book comes up short.
    EXPECT_EQ(played, 126);
}

INSTANTIATE_TEST_SUITE_P(, EverySkillScript,
                         testing::Values(Field{SIDE_LEFT, 1}, Field{SIDE_RIGHT, 1}, Field{SIDE_LEFT, 9},
                                         Field{SIDE_RIGHT, 9}),
                         [](const auto& field) {
                             // Gives names such as LeftAgainst1 and RightAgainst9. They must be
                             // unique and free of spaces and signs to be valid test names.
                             return (field.param.side == SIDE_LEFT ? "LeftAgainst" : "RightAgainst") +
                                    std::to_string(field.param.targets);
                         });

TEST_F(SkillScripts, EveryActiveSkillOfTheTableHasItsScript) {
    const auto& book = ScriptBook::getInstance();
    for (const auto* skill : tables::all<tables::SkillTemplate>()) {
        if (skill->type == "passive_skill") continue;
        const auto has = [&](int sex) { return book.find(skillEntryName(skill->effect_script_id, sex)) != nullptr; };
        const bool isProtagonists = skill->career != 0;
        // The plain script serves everyone. A pair of variants can replace it only where the row
        // has a career, and then both sexes are needed, since one alone would leave the other
        // without a script.
        EXPECT_TRUE(has(SEX_UNION) || (isProtagonists && has(SEX_MAN) && has(SEX_WOMAN)))
            << "skill " << skill->id << " names the script " << skill->effect_script_id;
    }
}

TEST_F(SkillScripts, ResultsLandAtTheirTimes) {
    struct Case {
        const char* id;
        std::vector<double> times;  ///< Of each target's applying hit.
        int side = SIDE_LEFT;
        int slackFrames = 3;  ///< Each wait of a chain may end a frame early.
    };
    // Times count from the start of the script, and their number is also the number of targets. A
    // sum lists the parts of a chain: 1.8 + 0.7 + 1.82 puts the hit of "100004_a" at 4.32 seconds,
    // give or take seven frames.
    const Case cases[] = {
        {"100001_a", {0.55}},
        {"100002_b", {0.3, 0.73}},
        {"100003_a", {1.8 + 1.66}},
        {"100003_a", {1.66}, SIDE_RIGHT},
        {"100003_b", {1.6 + 0.9 + 1.5}, SIDE_LEFT, 5},
        {"100004_a", {1.8 + 0.7 + 1.82}, SIDE_LEFT, 7},
        {"100004_b", {2, 2}, SIDE_RIGHT},
        {"100005_a", {3.6, 3.7, 3.8, 3.9}},
        {"100005_a", {1.8, 1.9}, SIDE_RIGHT},
        {"100005_b", {1.2 + 1.42}, SIDE_RIGHT, 5},
        {"100006_a", {2.5 + 1.5}},
        {"100006_a", {1.5, 1.5}, SIDE_RIGHT},
        {"100006_b", {2.8 + 1.5}},
        {"100006_b", {1.8}, SIDE_RIGHT},
        {"6020111", {2.1}},
        {"6030221", {2.8, 2.8}},
        {"6030240", {1.7}},
        {"800000", {0.43}},
        {"800000_a", {0.45}},
        {"800101", {2.5, 2.5}},
        {"800502", {1.7, 1.7}},
        {"800401", {1.05}},
        {"800700", {3.1}},
        {"801001", {0.73, 0.73}},
        {"801800", {1.6}},
        {"820000", {0.7}},
        {"820100", {1.4, 1.5}},
        {"820501", {1.1, 1.2, 1.3, 1.4}},
        {"821301", {1.1}},
        {"821600", {1.4, 1.5, 1.6, 1.7}},
        {"821701", {2.1}},
        {"821901", {1.7}},
        {"840000", {0.28}},
        {"900000", {1.0}},
    };
    for (const auto& [id, times, side, slackFrames] : cases) {
        SCOPED_TRACE(id);
        newPlay(side);
        addTargets(static_cast<int>(times.size()));
        begin(id);
        double now = 0;
        for (std::size_t index = 0; index < times.size(); ++index) {
            // Adds only the wait since the previous target's hit. Two targets hit together, as at
            // 2.5 and 2.5, add 0 for the second. The times of a case must therefore never fall.
            now += timeUntilHit(*targets[index]);
            EXPECT_NEAR(now, times[index], slackFrames * FRAME);
        }
    }
}

// Stars, fireballs, clones and ice: how many a script makes depends on the units it finds, and on nothing else.
TEST_F(SkillScripts, FanOutsMakeTheirAnchorsForTheUnitsThereAre) {
    struct Case {
        const char* id;
        int targets;
        std::size_t anchors;
    };
    const Case cases[] = {
        {"800900", 1, 3}, {"800900", 2, 6}, {"800900", 3, 9}, {"800900", 5, 9},  // three stars a unit, on three
        {"800502", 1, 7}, {"800502", 9, 7},                                      // the rain falls in full
        {"820100", 1, 2}, {"820100", 2, 4}, {"820100", 3, 4},                    // a clone and its cut, on two
        {"800601", 1, 1}, {"800601", 5, 3}, {"800503", 2, 2}, {"800503", 6, 4},
    };
    for (const auto& [id, count, anchors] : cases) {
        SCOPED_TRACE(std::string(id) + " on " + std::to_string(count));
        newPlay();
        addTargets(count);
        begin(id);
        // Anchors may come and go while the script runs, so their names are gathered before every
        // frame. The set counts a name once, however long it stays.
        std::set<std::string> names;
        for (double time = 0; ends == 0 && time < 10; time += FRAME) {
            for (const auto& [name, unit] : handle->tempUnitList) names.insert(name);
            step();
        }
        EXPECT_EQ(names.size(), anchors);
        expectCleanAttack();
    }
}

// An effect's own depth places it among the parts of the anchor that carries it, as on a unit, whose model is at 100.
TEST_F(SkillScripts, EffectsOnAnchorsLieAtTheirOwnDepths) {
    struct Case {
        const char* id;
        const char* effect;
        std::set<int> depths;
        int targets = 1;
    };
    const Case cases[] = {
        {"800002", "20001_a", {101}},      {"800006", "20001_a", {101}},    {"800100", "10003_b", {101}},
        {"800101", "10004_b", {1, 101}},  // the falling shot behind, the cast in front
        {"841100", "10073_b", {101}},      {"820000", "10025_a", {1}},      {"100002_a", "15002_b", {101}, 2},
        {"100002_b", "15102_b", {101}, 2}, {"100003_a", "15003_a", {1000}}, {"100005_a", "15005_a", {0}},
    };
    // The name targets hides the fixture's list here: it is the number of units to set up.
    for (const auto& [id, effect, depths, targets] : cases) {
        SCOPED_TRACE(id);
        newPlay();
        addTargets(targets);
        begin(id);
        std::set<int> seen;
        for (double time = 0; ends == 0 && time < 10; time += FRAME) {
            for (const auto& [name, anchor] : handle->tempUnitList) {
                for (const auto& shown : anchor->role()->plugEffects()) {
                    if (shown->effectId() == effect) seen.insert(shown->ui()->zOrder());
                }
            }
            step();
        }
        // The whole set is compared, so an effect at one depth too many fails just as a missing
        // one does.
        EXPECT_EQ(seen, depths);
    }
}

// Built without a handle, a tree names what stands outside its per-target guards: the rest loads when first shown.
TEST_F(SkillScripts, ThePreloadFindsWhatStandsOutsideTheGuards) {
    struct Case {
        const char* id;
        std::vector<std::string> effects;
        std::vector<std::string> models{};
    };
    const Case cases[] = {
        {"100002_a", {"15002_a", "15002_b"}},  // the second blow falls on the first target when it stands alone
        {"100002_b", {"15102_a", "15102_b"}},
        {"6030221", {"10090_a"}},
        {"6030231", {"10098_a", "10098_b"}},
        {"800101", {"10004_e", "10004_d", "10004_a", "10004_b", "10004_b"}},  // one target's aim and shot
        {"820100", {"10027_a"}, {"820100"}},                                  // one clone
        {"820202", {"10030_a"}},
        {"820902", {"10044_a", "30012_a"}},
        {"821000", {"10047_b", "10047_a", "10047_c"}},
        {"840401", {}},
        {"900001", {"10074_a"}},
        {"stand", {}},
    };
    for (const auto& [id, effects, models] : cases) {
        SCOPED_TRACE(id);
        // The lists keep order and repeats: "800101" names "10004_b" twice because two nodes of
        // its tree show it.
        const auto listed = ActionNode::resourcesOf(getSkillEffectNode({.scriptId = id}, nullptr));
        EXPECT_EQ(listed.effect, effects);
        EXPECT_EQ(listed.armature, models);
    }
}

// The spears fly 4,400 points a second from 1.3 s, so a unit that far behind the others is hit a second later.
TEST_F(SkillScripts, AVolleyReachesTheNearerUnitsFirst) {
    addTargets(2);
    pf::Node& far = targets[0]->node();
    far.setPosition(far.position() + pf::Vec2(0, 4400));
    // Both distances are taken after the shift and before the start, while nobody has moved yet.
    // "t1" and "t2" count from one, so "t2" is targets[1], the near unit.
    const double nearTime = 1.3 + tergetDistance(handle.get(), "f", "t2") / 4400;
    const double farTime = 1.3 + tergetDistance(handle.get(), "f", "t1") / 4400;
    // The line to the far unit is slanted, so it may grow by a little less than 4,400 points; 0.9
    // leaves room for that. Without a clear difference the order of the hits would prove nothing.
    ASSERT_GT(farTime, nearTime + 0.9);
    begin("840102");
    const double near = timeUntilHit(*targets[1]);
    EXPECT_NEAR(near, nearTime, 3 * FRAME);
    // The second wait starts at the first hit, hence the sum.
    EXPECT_NEAR(near + timeUntilHit(*targets[0]), farTime, 3 * FRAME);
}

TEST_F(SkillScripts, AUnitBeyondTheScriptsReachTakesItsResultAtTheEnd) {
    addTargets(5);
    begin("100005_a");
    // The script strikes four units, and this waits for the last of them. The fifth still has its
    // 1000 hp then and loses its 100 only when the attack is over.
    timeUntilHit(*targets[3]);
    EXPECT_EQ(targets[4]->hp, 1000);
    finish();
    EXPECT_EQ(targets[4]->hp, 900);
}

TEST_F(SkillScripts, ASexWithoutAVariantPlaysThePlainScript) {
    // Both sexes play the one script, which still reads the sex: a man stops 170 points to the
    // right of the target, a woman 170 to the left.
    for (const auto& [sex, distance] : {std::pair{SEX_MAN, 170}, {SEX_WOMAN, -170}}) {
        newPlay();
        const auto target = addTarget();
        begin("800000", sex);
        step(0.3);
        EXPECT_NEAR(attackerFrom(*target).x, distance, 0.01);
    }
}

TEST_F(SkillScripts, ADoubleStrikeOnALoneEnemyAppliesAtTheSecondBlow) {
    const auto target = addTarget();
    // The lone enemy is listed twice, once for each blow. Its result must wait for the second blow
    // at 0.9 seconds and still be applied only once.
    handle->beAttackUnitList.push_back(target);
    begin("100002_a");
    EXPECT_NEAR(timeUntilHit(*target), 0.9, 2 * FRAME);
    finish();
    expectCleanAttack();
}

TEST_F(SkillScripts, RowAttacksLineUpWithTheirFirstTarget) {
    for (const char* id : {"6040010", "800401", "820401", "821600"}) {
        // Each row has its own height, so a script with a fixed one could pass on a single row by
        // chance.
        for (const int row : {1, 2, 3}) {
            newPlay();
            const auto target = addTarget(row);
            begin(id);
            step(0.4);
            EXPECT_NEAR(attackerFrom(*target).y, 0, 0.01) << id << " on row " << row;
        }
    }
}

TEST_F(SkillScripts, TheDenserFormationStopsCloser) {
    // Has to be set before begin(), which builds the tree from this handle.
    handle->style = STYLE_4_4;
    const auto target = addTarget();
    begin("820000");
    step(0.3);
    EXPECT_NEAR(attackerFrom(*target).x, -130, 0.01);
}

TEST_F(SkillScripts, AnEscapeTakesItsCompanionsOffTheScreen) {
    for (const auto& [sex, words] : {std::pair{SEX_MAN, "老婆叫，我先撤！"}, {SEX_WOMAN, "妹妹先走，哥哥断后！"}}) {
        newPlay();
        const auto companion = addUnit(SIDE_LEFT, 1, 1);
        // The companion is a unit of the own side, handed over in the list that otherwise holds
        // the targets: that is how the script knows whom to take along.
        handle->beAttackUnitList = {companion};
        // The sex picks between the two variants of script 0, each with its own words. Both leave
        // past the left edge, where x is below 0.
        begin("0", sex);
        step(0.5);
        EXPECT_TRUE(showsText(words));
        EXPECT_NEAR(finish(), 2.3, 3 * FRAME);
        EXPECT_LT(attacker->node().position().x, 0);
        EXPECT_LT(companion->node().position().x, 0);
    }
}

// The tree has to keep running for as long as the role stands, so twenty seconds must pass without
// an end.
TEST_F(SkillScripts, TheStandScriptNeverEnds) {
    begin("stand");
    step(20);
    EXPECT_TRUE(handle->isPlaying());
}

}  // namespace
}  // namespace gm::Script
