/*
 * Drives the protagonist's skill tab and the skill popup through the real hero panel, with server
 * messages pushed in as text and outgoing requests read back. The player and the skill list are
 * set before the panel opens; after that the tests alternate taps, pushed answers and steps of
 * time. One upgrade is a fixed exchange: request 17012 goes out, its result comes in, the points
 * change, a fresh 17017 list arrives, and a later step lets the tab send its next request.
 * Carrying a skill in the bar, or taking it off, goes through 17016 in the same way.
 */
#include <gmock/gmock.h>

#include "framework/game/state.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/widget.h"
#include "protocol/p17.pb.h"
#include "screens/hero/character_skill_view.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/skill_fit_view.h"
#include "support/ui/gain_watch.h"
#include "ui/dialogs/floating_text.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int FIRST = 10000101;   // level 2 from player level 7 for 2 points, 3 from 15 for 6
constexpr int SECOND = 10000201;  // level 2 from player level 9 for 3 points

struct CharacterSkillTab : test::HeroScreens {
    // Level 20 meets the level conditions of all three raises (7, 15 and 9), so the skill points
    // alone limit the chain: 11 points pay for exactly 2 + 6 + 3. The step after opening gives the
    // tab time to appear; the result of find is dereferenced unchecked, so the view must exist by
    // then.
    CharacterSkillView& open(std::vector<int> skills = {FIRST, SECOND}, int points = 11) {
        openSystems({SYSTEM_ID::SKILL});
        player().level = 20;
        player().career = 4;
        player().skillpoint = points;
        pushSkills(skills);
        HERO_MAIN_PANEL.open({.index = PLAYER_INDEX, .tabName = "skill"});
        step(1);
        return *CHARACTER_SKILL_VIEW.find<CharacterSkillView>();
    }
    // Both lists go out whole in each push. An id carries its level in the last digits, so FIRST +
    // 1 is the same skill at level 2. In the bar the order gives the place, and 0 stands for an
    // empty one.
    void pushSkills(const std::vector<int>& skills, const std::vector<int>& bar = {FIRST, SECOND, 0, 0, 0}) {
        std::string text;
        for (const int id : skills) text += "skill_list { skill_id: " + std::to_string(id) + " } ";
        for (const int id : bar) text += "skill_bar { skill_id: " + std::to_string(id) + " } ";
        push<p17::sc_17017>(text);
    }
    // The id asked for is the level to reach: raising FIRST sends FIRST + 1. Reading does not use
    // the requests up, so later expectations list the earlier ids again.
    std::vector<int> asked() {
        std::vector<int> ids;
        for (const auto& request : sent<p17::cs_17012>()) ids.push_back(request.skill_id());
        return ids;
    }
};

// One tap starts all three requests; the tab sends the other two by itself. The points fall as the
// server would charge them: 11 - 2 = 9, 9 - 6 = 3, 3 - 3 = 0.
TEST_F(CharacterSkillTab, AChainRaisesEverySkillInTurnThenSumsItUp) {
    CharacterSkillTab::open();
    EXPECT_TRUE(showsText("11"));
    tap("upgradeBtn");
    EXPECT_THAT(asked(), ElementsAre(FIRST + 1));
    push<p17::sc_17012>("result: 0");
    player().skillpoint = 9;
    pushSkills({FIRST + 1, SECOND});
    step(2);  // the cell's effect, then the next press: the first skill again, in the order of the list
    EXPECT_THAT(asked(), ElementsAre(FIRST + 1, FIRST + 2));
    push<p17::sc_17012>("result: 0");
    player().skillpoint = 3;
    pushSkills({FIRST + 2, SECOND});
    step(2);
    EXPECT_THAT(asked(), ElementsAre(FIRST + 1, FIRST + 2, SECOND + 1));
    push<p17::sc_17012>("result: 0");
    player().skillpoint = 0;
    pushSkills({FIRST + 2, SECOND + 1});
    step(2);
    // With 0 points left the chain stops, so the count stays at three after a wait that was long
    // enough for each earlier press.
    EXPECT_THAT(asked(), SizeIs(3));
    auto& tab = *CHARACTER_SKILL_VIEW.find<CharacterSkillView>();
    step(2);
    // Each raise has its own line, in the order it happened: FIRST gives 1 to 2 and 2 to 3, which
    // are not merged into 1 to 3.
    EXPECT_THAT(tab.summaryLines(), ElementsAre(HasSubstr("从#G1级#n升至#G2级"), HasSubstr("从#G2级#n升至#G3级"),
                                                HasSubstr("从#G1级#n升至#G2级")));
    EXPECT_FALSE(tab.child("frame/upgradeBtn")->isVisible());
}

// The summary's lines float 0.8 s apart and each lives 1.42 s: none lies over the one before, nor over the hero's
// figure beside them.
TEST_F(CharacterSkillTab, TheSummarysLinesFloatClearOfEachOtherAndOfTheFigure) {
    CharacterSkillTab::open();
    // A lambda cannot name itself, so it is passed to itself to walk the node tree. The pose box
    // is in the skeleton's own coordinates and is moved into the screen's, where the plates are
    // measured too. If several skeletons are shown, the last one visited counts.
    const auto figure = [] {
        pf::Rect box;
        const auto visit = [&](const auto& self, const pf::Node& node) -> void {
            if (const auto* skeleton = dynamic_cast<const pf::Skeleton*>(&node); skeleton && node.isShown())
                box = skeleton->worldTransform().apply(skeleton->poseBox());
            for (const auto& child : node.children()) self(self, *child);
        };
        visit(visit, *HERO_MAIN_PANEL.find()->getLayer());
        return box;
    }();
    // Without a figure the comparisons below would prove nothing.
    ASSERT_GT(figure.width, 0);
    tap("upgradeBtn");
    // The same three raises as in the chain test, each with the points left after it.
    for (const auto& [points, skills] : std::vector<std::pair<int, std::vector<int>>>{
             {9, {FIRST + 1, SECOND}}, {3, {FIRST + 2, SECOND}}, {0, {FIRST + 2, SECOND + 1}}}) {
        push<p17::sc_17012>("result: 0");
        player().skillpoint = points;
        pushSkills(skills);
        step(2);
    }
    int shown = 0;
    // Three lines starting 0.8 s apart last 2 x 0.8 + 1.42 = 3.02 s, which fits in the 4 s sampled
    // here.
    for (int moment = 0; moment < 40; ++moment) {
        step(0.1);
        std::vector<pf::Rect> plates;
        for (const auto& node : fw::currentState().getLayer(fw::Layer::Float)->children()) {
            // Nodes that are fully faded or still without content cover nothing on the screen, so
            // they do not count as plates.
            if (node->name() == Common::FloatingText::FLOAT_NAME && node->opacity() > 0 && !node->children().empty())
                plates.push_back(node->worldBox());
        }
        shown += static_cast<int>(plates.size());
        for (size_t one = 0; one < plates.size(); ++one) {
            EXPECT_FALSE(test::meet(plates[one], figure)) << "moment " << moment;
            for (size_t other = one + 1; other < plates.size(); ++other)
                EXPECT_FALSE(test::meet(plates[one], plates[other])) << "moment " << moment;
        }
    }
    // Keeps the test from passing when no plate was seen at all.
    EXPECT_GT(shown, 0);
}

// Two ways out of the chain: a skill list that arrives while the answer is still due, and an
// answer other than 0. The 2 s step after each is the time in which a living chain would have sent
// its next request.
TEST_F(CharacterSkillTab, APushBeforeTheAnswerOrAFailureEndsTheChain) {
    CharacterSkillTab::open();
    tap("upgradeBtn");
    // The bar changes before the answer comes: the chain must not go on by itself.
    pushSkills({FIRST, SECOND}, {FIRST, 0, 0, 0, 0});
    push<p17::sc_17012>("result: 0");
    pushSkills({FIRST, SECOND}, {FIRST, 0, 0, 0, 0});
    step(2);
    EXPECT_THAT(asked(), SizeIs(1));

    tap("upgradeBtn");
    push<p17::sc_17012>("result: 4");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("升级失败，技能点不足"));
    step(2);
    EXPECT_THAT(asked(), SizeIs(2));
}

TEST_F(CharacterSkillTab, WithNothingToRaiseTheButtonHidesAndTheSkillPointsExplainThemselves) {
    auto& tab = CharacterSkillTab::open({FIRST}, 0);
    EXPECT_FALSE(tab.child("frame/upgradeBtn")->isVisible());
    // The handler is called directly, since a hidden button cannot be tapped, and it must refuse
    // by itself.
    EXPECT_FALSE(tab.touchOnUpgrade());
    tap("pointImg");
    EXPECT_TRUE(showsText("技能点：用于提升主角技能等级"));
    EXPECT_TRUE(tab.child("frame/carry1")->isVisible());
    // Dividing by 100 drops the level: 10000101 becomes 100001, so the icon is found by skill
    // whatever its level.
    EXPECT_NE(tab.getSkillIcon(FIRST / 100), nullptr);
}

TEST_F(CharacterSkillTab, TheScreensCommandCarriesRequestsAndAnswersInOrder) {
    CharacterSkillTab::open();
    // Skill 0 at a place means taking off what is there.
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_SET_POSITION, SkillBarChange{4, 0});
    EXPECT_THAT(sentTexts<p17::cs_17016>(), ElementsAre("position: 4 skill_id: 0"));
    // Leaves just the events of the next push in the list, so the order checked below belongs to
    // that one answer.
    clearEvents();
    push<p17::sc_17012>("result: 9");
    const std::vector<std::string> names = eventNames();
    const auto respond = std::ranges::find(names, "CHARACTER_SKILL_UPGRADE_RESPOND");
    ASSERT_NE(respond, names.end());
    // The search starts at the respond event, so a note sent before it would not satisfy the
    // check.
    EXPECT_NE(std::find(respond, names.end(), "HERO_NOTE"), names.end());
    EXPECT_TRUE(shown.takeToasts().empty());
    push<p17::sc_17016>("result: 3");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("技能不存在"));

    // Opening the screen again replaces its command: a request goes out once.
    HERO_MAIN_PANEL.close();
    CharacterSkillTab::open();
    // If the first screen's command were still listening, this one event would send two requests.
    sendStateEvent(HEROS_EVENT.CHARACTER_SKILL_UPGRADE, FIRST + 1);
    EXPECT_THAT(sent<p17::cs_17012>(), SizeIs(1));
}

using Loadout = CharacterSkillTab;

TEST_F(Loadout, CarriesInAscendingPlaceAndTakesOffFromTheTab) {
    // Each expected place is one more than the number of carried ids smaller than the skill. For
    // 400 those are 1, 2 and 300, which gives 4; for 600 in a full bar of five it gives 6, one
    // past the end. Zeros do not count.
    const std::tuple<int, std::vector<int>, int> cases[] = {
        {400, {1, 2, 300, 500, 0}, 4},
        {100, {1, 2, 300, 500, 0}, 3},
        {600, {1, 2, 300, 500, 0}, 5},
        {600, {1, 2, 300, 400, 500}, 6},
        {100, {1, 2}, 3},
    };
    for (const auto& [skill, bar, position] : cases)
        EXPECT_EQ(SkillFitView::carryPosition(skill, bar), position) << skill;

    CharacterSkillTab::open({FIRST, SECOND, 10000301});
    // The carry button is hidden below level 35, so the level goes up from 20 before the popup
    // opens.
    player().level = 35;
    pushSkills({FIRST, SECOND, 10000301}, {FIRST, SECOND, 0, 0, 0});
    tap("icon3");
    ASSERT_TRUE(SKILL_FIT_VIEW.isOpen());
    EXPECT_TRUE(showsText("技能描述"));
    tap("carryBtn");
    EXPECT_THAT(sentTexts<p17::cs_17016>(), ElementsAre("position: 3 skill_id: 10000301"));
    // The new bar comes before the answer here, and the popup has to swap its carry button for the
    // take-off button.
    pushSkills({FIRST, SECOND, 10000301}, {FIRST, SECOND, 10000301, 0, 0});
    push<p17::sc_17016>("result: 0");
    auto* popup = SKILL_FIT_VIEW.find<SkillFitView>();
    EXPECT_FALSE(popup->child("frame/carryBtn")->isVisible());
    tap("takeOffBtn");
    // The wildcard stands for the earlier carry request, which is still in the list.
    EXPECT_THAT(sentTexts<p17::cs_17016>(), ElementsAre(_, "position: 3 skill_id: 0"));
    // The guide closes the popup through its one target.
    const auto targets = popup->getGuideTargetByChildIndex({.indexList = {1}});
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front(), popup->getCloseBtn());
    popup->getCloseBtn()->activate();
    EXPECT_FALSE(SKILL_FIT_VIEW.isOpen());
}

TEST_F(Loadout, FollowsThePlayerRecordAndInformsWithoutButtonsElsewhere) {
    CharacterSkillTab::open();
    SKILL_FIT_VIEW.open({FIRST, 1, true});
    auto* popup = SKILL_FIT_VIEW.find<SkillFitView>();
    EXPECT_FALSE(popup->child("frame/carryBtn")->isVisible());  // below level 35
    EXPECT_TRUE(showsText("需要主角达到7级，完成主线任务:神秘旅人，升级消耗技能点2"));
    // The chain raised another skill: the popup must not count that answer as its own.
    push<p17::sc_17012>("result: 0");
    // This list raises SECOND alone, so the popup must stay on FIRST at its old level.
    pushSkills({FIRST, SECOND + 1});
    EXPECT_EQ(popup->skillId(), FIRST);
    // FIRST + 4 ends in 05, which is level 5, the top one.
    pushSkills({FIRST + 4, SECOND + 1});
    EXPECT_EQ(popup->level(), 5);
    EXPECT_TRUE(showsText("已升到最高等级"));
    SKILL_FIT_VIEW.close();

    // This skill is in no pushed list, so the popup shows what opens it and offers nothing to take
    // off.
    SKILL_FIT_VIEW.open({10000501, 0, true});
    EXPECT_TRUE(showsText("（未开启）"));
    EXPECT_TRUE(showsText("开启条件"));
    EXPECT_FALSE(SKILL_FIT_VIEW.find<SkillFitView>()->child("frame/takeOffBtn")->isVisible());
}

}  // namespace
}  // namespace gm::Hero
