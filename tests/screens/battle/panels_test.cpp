/*
 * Runs battles from server messages and plays the panels that lie over them: skill cells, aiming,
 * automatic play, boss bars, tips, banners, the events between waves and boxes. A test enters with
 * a list of units and often runs on to the player's turn, since the cells refuse taps during the
 * walk-in; then it taps, drags or pushes messages and reads the screen, the player's choice and
 * the requests sent. The manager and the units' values are shared with the views, so several tests
 * set a value by hand in place of a blow or a message.
 */
#include <set>

#include "framework/cache_manager.h"
#include "framework/runtime.h"
#include "framework/util/strings.h"
#include "model/core/util.h"
#include "model/guide/fight_guide_config.h"
#include "model/hero_road/hero_road_routes.h"
#include "platform/base/random.h"
#include "platform/widgets/image.h"
#include "protocol/p31.pb.h"
#include "scene/overlay.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/chat.h"
#include "scene/role/role_base.h"
#include "screens/battle/events/gold_checkpoint.h"
#include "screens/battle/events/tiger_machine.h"
#include "screens/battle/panels/boss_hp_view.h"
#include "screens/battle/panels/trusteeship_views.h"
#include "screens/battle/skill_bar/manual_target.h"
#include "screens/battle/skill_bar/skill_bar_view.h"
#include "support/app/battle_screens_test.h"
#include "tables/t_function_open_table.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"

namespace gm {
namespace {

using namespace test;
using testing::ElementsAre;

/// What a node and its shown children cover on the screen.
pf::Rect drawnBox(const pf::Node& node) {
    // A node without area starts as an empty box. Empty boxes are never united, as their corner at
    // the origin would stretch the result: for a child from x 300 to 340 the box must start at
    // 300, not 0.
    pf::Rect box = node.size().width > 0 && node.size().height > 0 ? node.worldBox() : pf::Rect();
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        const pf::Rect inner = drawnBox(*child);
        if (inner.width > 0) box = box.width > 0 ? box.united(inner) : inner;
    }
    return box;
}

/// The pictures that a node and its shown children draw.
std::vector<std::string> shownPictures(const pf::Node& node) {
    std::vector<std::string> pictures;
    // The passed node's own visibility is not asked, only that of its children; a hidden child
    // hides all below it. An image without a picture counts as nothing drawn, so an empty list
    // means that no image shows.
    if (const auto* image = dynamic_cast<const pf::Image*>(&node); image && !image->picture().empty()) {
        pictures.push_back(image->picture());
    }
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        const auto inner = shownPictures(*child);
        pictures.insert(pictures.end(), inner.begin(), inner.end());
    }
    return pictures;
}

// cell() and hpOf() look up nodes and units of the running battle and use them at once, so they
// are for calls after enter().
struct BattlePanels : BattleScreensTest {
    /// Acts first, with a free skill, one of 5 fury, a line of 20 and a cross of 24.
    static p13::BattleUnit fighter(int fury) {
        return ownPlayer(
            "attr { speed: 900 } skill_list { skill_id: 10000201 } skill_list { skill_id: 10000501 } "
            "skill_list { skill_id: 10000601 } cur_fury: " +
            std::to_string(fury));
    }
    static pf::Vec2 cell(int container) {
        return pilot::findOnScreen("skill_" + std::to_string(container) + "_container")->worldBox().center();
    }
    static pf::Vec2 enemySlot(int row, int col) { return manager().getUnitPos(row, col, Fight::Config::SIDE_RIGHT); }
    static double hpOf(int id) { return manager().getUnitById(id)->vo().curHp; }
    void enterQuietly() {
        enter({fighter(0), monster(11, 2, 1)});
        runToTurn();
    }
    /// A boss that falls at the first blow, whose gift is empty.
    void pushBossWave() {
        p13::sc_13010 wave;
        wave.set_wave(2);
        *wave.add_unit_list() = bossMonster(12, 2, 2, "cur_hp: 1");
        push(wave);
    }
};

TEST_F(BattlePanels, CellsStandToTheRightAndTakeTapsOnlyInTheirTime) {
    enter({fighter(5), monster(11, 2, 1)});
    const auto bar = fw::findView<Fight::FightSkillBarView>();
    // Four buttons fill the last of six containers: button 1 lies in container 3 and button 4 in
    // container 6, so there is no fifth. Tests that tap by cell() use the container's number.
    EXPECT_EQ(bar->getSkillButtonByIndex(1)->container()->name(), "skill_3_container");
    EXPECT_EQ(bar->getSkillButtonByIndex(5), nullptr);
    pilot::tapAt(cell(3));
    EXPECT_FALSE(choices().selectSkill()) << "during the walk-in";

    runToTurn();
    EXPECT_TRUE(showsText("请选择主角技能"));
    // The skill in container 5 costs 20, above the 9 fury that the player has at this turn.
    pilot::tapAt(cell(5));
    EXPECT_FALSE(choices().selectSkill()) << "it costs too much";
    pilot::tapAt(cell(4));
    ASSERT_TRUE(choices().selectSkill());
    EXPECT_EQ(choices().selectSkill()->id, 10000201);
    EXPECT_FALSE(showsText("请选择主角技能"));
    step(1);
    EXPECT_EQ(textOf("fury"), "4/40") << "5 of 9 are spent";
}

/// The shown nodes under `root` in the order in which they are drawn, as `pf::Node::drawTree` visits them.
void collectInPaintOrder(const pf::Node& root, std::vector<const pf::Node*>& order) {
    if (!root.isVisible()) return;
    auto children = root.children();
    // The stable sort keeps siblings of equal z order in the order they had. Children below 0 are
    // drawn before their parent and the others after it: z orders 1, -1 and 0 give the child at
    // -1, the parent, the child at 0 and the child at 1.
    std::ranges::stable_sort(children, {}, [](const auto& child) { return child->zOrder(); });
    const auto firstAbove = std::ranges::find_if(children, [](const auto& child) { return child->zOrder() >= 0; });
    for (auto child = children.begin(); child != firstAbove; ++child) collectInPaintOrder(**child, order);
    order.push_back(&root);
    for (auto child = firstAbove; child != children.end(); ++child) collectInPaintOrder(**child, order);
}

// The count of fury is centred on its bar, which lies under the skill cells' lower edge: the cells were drawn over it.
TEST_F(BattlePanels, TheFuryCountIsDrawnOverTheSkillCells) {
    enter({fighter(26), monster(11, 2, 1)});
    runToTurn();
    std::vector<const pf::Node*> order;
    collectInPaintOrder(*fw::findView<Fight::FightSkillBarView>()->getLayer(), order);
    // A node that was not collected gets the position past the end. The assertion below thus
    // proves that the count is drawn, and a cell's node that is missing from the bar's list fails
    // too.
    const auto placeOf = [&](const pf::Node* node) { return std::ranges::find(order, node) - order.begin(); };
    const auto count = placeOf(pilot::findOnScreen("skillbar/fury").get());
    ASSERT_LT(count, std::ssize(order));
    for (int container = 1; container <= 6; ++container) {
        const auto cell = pilot::findOnScreen("skill_" + std::to_string(container) + "_container");
        std::vector<const pf::Node*> drawn;
        collectInPaintOrder(*cell, drawn);
        for (const pf::Node* node : drawn) EXPECT_LT(placeOf(node), count) << "in cell " << container;
    }
}

// The bars of the front row stood on the skill buttons; they keep a gap, which the drag hints' arrows may cross.
TEST_F(BattlePanels, EveryEnemysBarsStandClearOfTheSkillButtons) {
    BattleUnits units{fighter(40)};
    for (int row = 1; row <= 3; ++row) {
        // The ids run from 14 at row 1, column 1 to 22 at row 3, column 3, so no two monsters
        // share one and the loop below finds each again.
        for (int col = 1; col <= 3; ++col) units.push_back(monster(10 + row * 3 + col, row, col));
    }
    enter(units);
    runToTurn();
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col) {
            const pf::Rect bar = drawnBox(*manager().getUnitById(10 + row * 3 + col)->role()->plugAttrBar->ui());
            // An empty box would touch nothing and pass unnoticed.
            ASSERT_GT(bar.width, 0);
            for (int container = 1; container <= 6; ++container) {
                const pf::Rect cell =
                    pilot::findOnScreen("skill_" + std::to_string(container) + "_container")->worldBox();
                // The y axis points up, so the 2 added to the height widen the cell at its upper
                // edge: a bar must keep that gap.
                EXPECT_FALSE(bar.intersects({cell.x, cell.y, cell.width, cell.height + 2}))
                    << "the bar of row " << row << " column " << col << " touches skill " << container;
            }
        }
    }
}

TEST_F(BattlePanels, ADragAimsAndADropBesideTheEnemyChoosesNothing) {
    enter({fighter(40), monster(11, 1, 1), monster(12, 3, 1), monster(13, 3, 3)});
    runToTurn();
    pilot::drag(cell(5), {300, 500});
    EXPECT_FALSE(choices().selectSkill());

    pilot::pressAt(cell(5));
    pilot::moveTo(enemySlot(3, 3));
    step(0.5);
    EXPECT_FALSE(manager().ownPlayerUnit()->manualReady());
    pilot::releaseAt(enemySlot(3, 3));
    // The line takes the whole of row 3: 12 and 13 are hit at columns 1 and 3, and 11 in row 1
    // keeps its 1000.
    runUntil([] { return hpOf(12) < 1000 && hpOf(13) < 1000; }, 6);
    EXPECT_EQ(hpOf(11), 1000);
}

// The frame outlines the rule's whole shape: at the formation's corner a cross repeats the chosen slot.
TEST_F(BattlePanels, ACrossAimedAtACornerFramesItsShapeWithinTheFormation) {
    enter({fighter(40), monster(11, 1, 1), monster(12, 2, 1)});
    runToTurn();
    FightPlugin::ManualTarget aim(manager().ownPlayerUnit());
    aim.initialize();
    // Collects the frame's tiles by picture and exact slot position, and keeps repeats, so a slot
    // that is drawn three times is listed three times. Tiles that stand on no enemy slot are not
    // listed.
    const auto frame = [] {
        std::vector<std::pair<int, int>> slots;
        for (const auto& child : overlayContainer().children()) {
            const auto* tile = dynamic_cast<const pf::Image*>(child.get());
            if (!tile || tile->picture() != "manual_dibian.png" || !tile->parent()) continue;
            for (int row = 1; row <= 3; ++row) {
                for (int col = 1; col <= 3; ++col) {
                    if (tile->position() == enemySlot(row, col)) slots.emplace_back(row, col);
                }
            }
        }
        return slots;
    };
    const auto cross = std::make_shared<FightVo::FightUnitSkillVo>(10000601, 1);
    // No drag takes place here, so the test itself sets the state that a drag would; the frame and
    // manualReady() both go by it until it is cleared below.
    manager().vo().inManualTargetState = true;
    ASSERT_TRUE(aim.selectTarget(cross, FightPlugin::ManualTarget::Slot{1, 1}));
    // The cross has five slots: the centre, (0, 1), (1, 0), (2, 1) and (1, 2). The two with a 0
    // fall outside and become the chosen (1, 1), which makes three of it.
    EXPECT_THAT(frame(), testing::UnorderedElementsAre(std::pair(1, 1), std::pair(1, 1), std::pair(1, 1),
                                                       std::pair(2, 1), std::pair(1, 2)));
    EXPECT_TRUE(aim.selectTarget(cross, FightPlugin::ManualTarget::Slot{1, 1}));
    EXPECT_EQ(frame().size(), 5u) << "nothing is drawn twice";
    EXPECT_FALSE(manager().ownPlayerUnit()->manualReady());

    manager().vo().inManualTargetState = false;
    EXPECT_THAT(frame(), testing::IsEmpty());
    EXPECT_TRUE(manager().ownPlayerUnit()->manualReady());
}

TEST_F(BattlePanels, ASkillThreeLevelsAheadShowsLocked) {
    player().skills = {10000101, 10000201, 10000301, 10000401};
    const int needed = tables::get(&tables::PlayerSkillTemplate::id, 10000501).req_level;
    // If the skill needs level 20, level 16 shows no caption and level 17 does.
    for (const int ahead : {4, 3}) {
        player().level = needed - ahead;
        enter({ownPlayer(), monster(11, 2, 1)});
        EXPECT_EQ(showsText(std::to_string(needed) + "级可学"), ahead == 3);
    }
}

// A skill that opens at the player's level waits for its announcement, which only one guided fight makes; in the
// fights before it, its cell showed its bare ring and cool-down over no picture.
TEST_F(BattlePanels, ASkillNotYetAnnouncedLeavesItsCellEmptyUntilTheAnnouncementEnds) {
    const auto& opening = tables::get(&tables::FunctionOpen::cfg_function_id, 3);
    player().level = opening.cfg_open_level;
    enter({ownPlayer("skill_list { skill_id: 10000201 } skill_list { skill_id: 10000301 } cur_fury: 40"),
           monster(11, 2, 1)});
    runToTurn();
    const auto& skill = *manager().ownPlayerUnit()->vo().skillList.front();
    ASSERT_EQ(skill.templateId, opening.cfg_skill_template_id);
    auto& bar = *fw::findView<Fight::FightSkillBarView>();
    const Fight::FightSkillButton* button = nullptr;
    // The loop ends with the button whose icon belongs to the skill. Past the last button next is
    // null, and the fatal assertion leaves the test instead of searching on.
    for (int index = 1; !button; ++index) {
        const auto* next = bar.getSkillButtonByIndex(index);
        ASSERT_TRUE(next);
        if (next->skillIcon().iconId() == "battle_" + skill.iconID) button = next;
    }
    const auto cell = button->container();
    pilot::tapAt(cell->worldBox().center());
    EXPECT_FALSE(choices().selectSkill()) << "a cell that shows nothing takes no tap";
    // A running cool-down gives the cell a number to show, so the empty text proves that it is
    // hidden; after the announcement the same 2 appears.
    manager().ownPlayerUnit()->vo().skillList.front()->setCd(2);
    EXPECT_THAT(shownPictures(*cell), testing::IsEmpty());
    EXPECT_THAT(pilot::visibleTexts(cell.get()), testing::IsEmpty());

    manager().fightGuideLock = true;  // the announcement flies in, and stores its key
    fw::CacheManager::getInstance().setData(*FightGuide::newSkillOpenTag(3), ".");
    manager().fightGuideLock = false;
    EXPECT_THAT(shownPictures(*cell), testing::Contains("battle_skill_bg.png"));
    EXPECT_THAT(shownPictures(*cell), testing::Contains(testing::HasSubstr(button->skillIcon().iconId())));
    EXPECT_THAT(pilot::visibleTexts(cell.get()), testing::Contains("2"));
}

TEST_F(BattlePanels, TheTrusteeshipButtonCancelsAndTheStripFollows) {
    enter({fighter(0), monster(11, 2, 1)});
    fw::addView<Fight::FightTrusteeshipView>();
    manager().setTrusteeship(5);
    EXPECT_TRUE(showsText("剩余5次") && showsText("正在托管中..."));
    tap("取消托管");
    EXPECT_EQ(manager().trusteeship(), 0);
    EXPECT_FALSE(showsText("正在托管中..."));
    tap("托管");
    EXPECT_FALSE(TRUSTEESHIP_VIEW.isOpen()) << "no stage has been cleared with three stars";
}

TEST_F(BattlePanels, RunningOutOfTimeEndsADragAndUsesTheFreeSkill) {
    enter({fighter(30), monster(11, 2, 1)});
    runToTurn();
    // The drag begins with time still to run, so that the end of the count falls into it: nothing
    // releases the finger.
    step(3.2);
    EXPECT_EQ(textOf("count"), "7");
    pilot::pressAt(cell(6));
    pilot::moveTo({300, 500});
    runUntil([] { return hpOf(11) < 1000; });
    EXPECT_FALSE(manager().vo().inManualTargetState());
    EXPECT_FALSE(shows("dragged_skill"));
    // The cross would cost 24 of the 30 fury. A value above 30 shows that the free skill was used
    // and the aimed one was not.
    EXPECT_GT(choices().curFury(), 30);
}

// While the fighters walk in and 战斗开始 shows, the toggle is drawn and takes a tap: the first turn plays by itself.
TEST_F(BattlePanels, ATapOnTheToggleDuringTheOpeningPlaysTheFirstTurnByItself) {
    enter({fighter(0), monster(11, 2, 1)});
    ASSERT_TRUE(manager().plugInterlude()->lock());
    pilot::tapAt(pilot::findOnScreen("btnauto")->worldBox().center());
    EXPECT_TRUE(showsText("自动战斗中···"));
    bool counted = false;
    // The latch remembers a count that shows for a moment only, since the condition is asked again
    // and again until the round is 1.
    runUntil([&] {
        counted = counted || shows("count");
        return choices().curRound() == 1;
    });
    EXPECT_FALSE(counted) << "no time to choose is given";
}

TEST_F(BattlePanels, TheToggleIsRememberedAndAGuidedBattleResetsIt) {
    const auto stored = [] { return fw::CacheManager::getInstance().getData("autoFightStateFightSkillBarView"); };
    enterQuietly();
    tap("btnauto");
    EXPECT_EQ(stored(), "1");
    EXPECT_FALSE(shows("escapeBtn"));
    runUntil([] { return choices().curRound() == 2; });

    // Stage 20101 is the guided one: automatic play was stored as 1 before it, and entering writes
    // -1 over that.
    enter({fighter(0), monster(11, 2, 1)}, "id: 20101", true);
    EXPECT_EQ(stored(), "-1");
    EXPECT_FALSE(showsText("自动战斗中···"));
}

TEST_F(BattlePanels, AServerRoundGivesAutomaticPlayAGraceAndThenWaitsForTheOthers) {
    enter({fighter(5), hero(2, 1, 1, R"(type: 1 proto_id { low: 77 } pc_info { career: 4 sex: 2 nick_name: "阿青" })"),
           monster(11, 2, 1)},
          "id: 1001", true);
    runToTurn();
    // Two seconds are given before automatic play chooses, and the 2.5 below outlast them. The 5
    // fury are enough for 10000201, and after sending it the panel waits until the server's round
    // message arrives.
    EXPECT_EQ(textOf("count"), "2");
    EXPECT_FALSE(shows("wait_other"));
    step(2.5);
    EXPECT_EQ(lastSent<p13::cs_13008>().detail().skill_id(), 10000201);
    EXPECT_TRUE(shows("wait_other"));
    push<p13::sc_13006>("round: 1");
    EXPECT_FALSE(shows("wait_other"));
}

TEST_F(BattlePanels, TheRoundPanelCountsDeathsWhenTheStarsDo) {
    enter({fighter(0), hero(2, 1, 1), monster(11, 2, 1)},
          "star_type: 2 star_eval { round: 1 star: 2 } star_eval { round: 0 star: 3 }");
    EXPECT_EQ(textOf("roundBg/caption"), "死亡");
    EXPECT_EQ(textOf("roundBg/counter"), "0/1");
    const auto counter = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("roundBg/counter"));
    EXPECT_EQ(counter->style().hAlign, pf::HAlign::Left) << "the count reads on from its caption";
    // Setting the hit points to 0 kills the hero without a blow, and the first number counts him:
    // 0/1 becomes 1/1.
    manager().getUnitById(2)->vo().setCurHp(0);
    step(0.1);
    EXPECT_EQ(textOf("roundBg/counter"), "1/1");

    enter({fighter(0), monster(11, 2, 1)});
    EXPECT_EQ(textOf("roundBg/caption"), "回合");
}

TEST_F(BattlePanels, TheBossBarsDrainInTurnAndRefill) {
    enter({fighter(0), bossMonster(11, 2, 1, "cur_hp: 3000 attr { hp: 3000 }")});
    const auto view = fw::findView<Fight::FightBossHpView>();
    const auto barsAt = [&](double hp) {
        // The 3000 points fall into three bars of 1000, and bar 1 drains first. At 1500 bar 1 is
        // empty, bar 2 holds 500 of 1000 and bar 3 is full; X2 counts the bars that still hold
        // something. The wait lets the bars come to rest before they are read.
        manager().bossUnit()->vo().setCurHp(hp);
        step(1.5);
        return std::vector{view->bar(1).percent(), view->bar(2).percent(), view->bar(3).percent()};
    };
    EXPECT_THAT(barsAt(1500), ElementsAre(0, 50, 100));
    EXPECT_EQ(textOf("hpNum"), "X2");
    EXPECT_THAT(barsAt(2500), ElementsAre(50, 100, 100));
    EXPECT_THAT(barsAt(250), ElementsAre(0, 0, 25));
    barsAt(0);
    EXPECT_FALSE(shows("hpNum"));

    // Two points over three bars give less than one point a bar, and a full boss must still show
    // X3.
    enter({fighter(0), bossMonster(11, 2, 1, "cur_hp: 2 attr { hp: 2 }")});
    EXPECT_EQ(textOf("hpNum"), "X3");
}

TEST_F(BattlePanels, TheBeastIconCountsDownAndGoes) {
    // Hired a day less 5 seconds ago, so 5 seconds are left of 24 hours. The last digit of the
    // clock is left open, as a second may pass on the way, and the 7 seconds below outlast the
    // rest.
    const auto hired = Util::getServerTime() - 24 * 3600 + 5;
    enter({ownPlayer("beast_lv: 1 beast_hire_time: " + std::to_string(hired)), monster(11, 2, 1)});
    EXPECT_THAT(textOf("beast/time"), testing::StartsWith("00:00:0"));
    EXPECT_FALSE(shows("totem"));
    step(7);
    EXPECT_FALSE(shows("beast"));
}

// A line a totem, in the unit's order; the tip goes with the unit whose totems it told.
TEST_F(BattlePanels, TheTotemTipListsEachTotemAndGoesWithItsUnit) {
    const auto lineOf = [](int templateId) {
        const auto& totem = tables::get(&tables::TotemTemplate::template_id, templateId);
        return tables::get(&tables::TotemType::id, totem.type).name + "：";
    };
    enter({ownPlayer("totem: 11 totem: 1"), monster(11, 2, 1)});
    tap("totem");
    step(0.2);
    // Compares places in the joined text. Totem 11 is listed before totem 1 in the unit, so an
    // order by id would fail here.
    const std::string shown = fw::join(texts(), "\n");
    const auto first = shown.find(lineOf(11));
    const auto second = shown.find(lineOf(1));
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);

    runToTurn();
    // The new wave brings the player without totems, which must take the open tip away.
    p13::sc_13010 wave;
    wave.set_wave(2);
    *wave.add_unit_list() = ownPlayer();
    push(wave);
    step(0.2);
    EXPECT_FALSE(showsText(lineOf(1)));
}

// The wave banner is there at once when the start effect ends, and gone two seconds later.
TEST_F(BattlePanels, TheFirstWaveBannerShowsAtOnceAndGoes) {
    enter({ownPlayer(), monster(11, 2, 1)});
    runUntil([] { return pilot::findOnScreen("battle_stars/banner") != nullptr; }, 5);
    const auto banner = pilot::findOnScreen("battle_stars/banner");
    // Full opacity at the first sight of the banner rules out a fade-in.
    EXPECT_EQ(banner->opacity(), 255);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::Label>(banner)->text(), "1/1");
    step(2.1);
    EXPECT_EQ(pilot::findOnScreen("battle_stars/banner"), nullptr);
}

// Both stand in the middle of the screen's upper half; the count lay on the note's foot.
TEST_F(BattlePanels, TheWaveCountStandsClearOfTheAutomaticPlaysNote) {
    enter({ownPlayer(), monster(11, 2, 1)}, {}, true);
    runUntil([] {
        const auto banner = pilot::findOnScreen("battle_stars/banner");
        return banner && banner->isVisible();
    });
    // A box's y is its lower edge: the note's y is compared with the count's top, y plus height.
    const pf::Rect note = pilot::findOnScreen("skillbar/auto_note")->worldBox();
    const pf::Rect count = pilot::findOnScreen("battle_stars/banner")->worldBox();
    constexpr double GAP = 8;
    EXPECT_GE(note.y, count.y + count.height + GAP)
        << "the note's foot at " << note.y << ", the count's top at " << count.y + count.height;
}

// The crusade boss's dare to skip waves is a bubble over his head, under the boss's bar, where the note of automatic
// play stands: the note gives way while the bubble shows, and comes back when it goes.
TEST_F(BattlePanels, TheAutomaticPlaysNoteGivesWayToTheBossesDare) {
    enter({ownPlayer(), bossMonster(11, 1, 1)}, "id: 99 wave: 2 wave_cnt: 5", true);
    const auto note = fw::findView<Fight::FightSkillBarView>()->child("skillbar/auto_note");
    EXPECT_TRUE(note->isVisible());
    const auto& dare = *manager().getUnitById(11)->role()->plugChat;
    runUntil([&] { return dare.bubble() != nullptr; }, 3);
    step(0.2);  // the bubble has grown to its size
    ASSERT_TRUE(dare.bubble()->worldBox().intersects(note->worldBox())) << "the boss's bubble reaches the note";
    EXPECT_FALSE(note->isVisible());
    runUntil([&] { return dare.bubble() == nullptr; }, 5);
    step();
    EXPECT_TRUE(note->isVisible());
}

TEST_F(BattlePanels, TheMerchantSellsWithinMoneyAndLimit) {
    player().gold = 700;
    player().rechargingDiamond = 0;
    enterQuietly();
    push<p31::sc_31012>(
        "items { template_id: 302001 restrict_count: 2 money_type: 1 price: 0 amount: 5 } "
        "items { template_id: 302999 restrict_count: -1 money_type: 2 price: 9 amount: 1 }");
    EXPECT_FALSE(shows("Panel_item3"));
    // Item 2 costs 9 in the money that the player has 0 of, so it is refused before any request:
    // the list below holds the one purchase of item 1.
    tap("Panel_item2/Button_buy");
    EXPECT_TRUE(showsText("水晶不足，无法购买"));

    tap("Panel_item1/Button_buy");
    step(0.5);
    EXPECT_TRUE(showsText("总价:0金币"));
    tap("确定");
    EXPECT_THAT(sentTexts<p31::cs_31013>(), ElementsAre("template_id: 302001 count: 1"));
    push<p31::sc_31013>("result: 0 item { template_id: 302001 restrict_count: 0 money_type: 1 amount: 5 }");
    EXPECT_TRUE(showsText("已售完"));

    tap("ButtonClose");
    // The order counts: 31014 leaves first and 13011, the event's report, last.
    const auto ids = sentIds();
    EXPECT_THAT(std::vector(ids.end() - 2, ids.end()), ElementsAre(31014, 13011));
}

TEST_F(BattlePanels, TheSlotMachineClaimsAtOnceAndReportsWhenClosed) {
    enterQuietly();
    push<p31::sc_31020>("id: 4");
    tap("BtnStar");
    EXPECT_EQ(sentTexts<p31::cs_31021>().size(), 1u);
    runUntil([] { return shows("BtnClose"); });
    EXPECT_TRUE(sentTexts<p13::cs_13011>().empty());
    tap("BtnClose");
    EXPECT_THAT(sentTexts<p13::cs_13011>(), ElementsAre("result: 2"));
}

TEST_F(BattlePanels, TheReelsRestOnWhatTheTierSays) {
    for (int draw = 0; draw < 200; ++draw) {
        const int tier = draw % 4 + 1;
        const auto rest = FightSpecialEvent::TigerMachine::randomNums(tier);
        // Tier 1 rests on three different symbols, tier 2 on two, tiers 3 and 4 on one: 4 - 4
        // would be 0, hence the lower bound. Symbol 3 on all reels belongs to tier 4 alone.
        EXPECT_EQ(std::ssize(std::set(rest.begin(), rest.end())), std::max(1, 4 - tier));
        if (tier >= 3) EXPECT_EQ(rest[0] == 3, tier == 4);
    }
}

/// Each pick among n takes a tenth of a draw from 10 to 10n + 9; a symbol picked is taken out of those left.
TEST_F(BattlePanels, TheReelsDrawTheirSymbolsInTheOrderThatTheTierGives) {
    auto& generator = fw::Runtime::current().random();
    for (int draw = 0; draw < 60; ++draw) {
        const int tier = draw % 3 + 1;
        // A copy draws the same numbers as the game's generator will and leaves that one
        // untouched. It has to be taken before randomNums() runs.
        pf::Random replay = generator;
        std::vector symbols{1, 2, 3, 4, 5, 6};
        const auto pick = [&replay](size_t count) { return replay.between(10, static_cast<int>(10 * count + 9)) / 10; };
        const auto take = [&] {
            const int symbol = symbols[pick(symbols.size()) - 1];
            std::erase(symbols, symbol);
            return symbol;
        };
        std::array<int, 3> expected{};
        if (tier == 1) {
            for (int& reel : expected) reel = take();
        } else if (tier == 2) {
            // The order of these three picks is fixed: the odd reel's place, then its symbol, then
            // the pair's. For the place, a draw of 27 gives 27 / 10 = 2 and so index 1.
            const int odd = pick(3) - 1;
            const int single = take();
            expected.fill(take());
            expected[odd] = single;
        } else {
            // Symbol 3 is taken out before the pick, so five remain and the draw goes from 10 to
            // 59.
            std::erase(symbols, 3);
            expected.fill(take());
        }
        EXPECT_EQ(FightSpecialEvent::TigerMachine::randomNums(tier), expected) << "tier " << tier;
        EXPECT_EQ(generator.next(), replay.next()) << "tier " << tier << " draws as many numbers as it picks";
    }
}

TEST_F(BattlePanels, ABossGiftWaitsForItsTapAndEvenAnEmptyOneReports) {
    enterQuietly();
    pushBossWave();
    EXPECT_FALSE(shows("roundBg"));
    runUntil([] { return shows("boss_gift_hint"); });
    step(3);
    EXPECT_TRUE(sentTexts<p13::cs_13011>().empty());
    tap("boss_gift");
    step(3);
    EXPECT_THAT(sentTexts<p13::cs_13011>(), ElementsAre("result: 1"));
}

TEST_F(BattlePanels, ABossGiftOpensAtOnceWhenTappedAsItFalls) {
    enterQuietly();
    pushBossWave();
    runUntil([] { return shows("boss_gift"); });
    // The gift can be tapped before the hint comes up, and one step is then enough to open it.
    EXPECT_FALSE(shows("boss_gift_hint"));
    tap("boss_gift");
    step();
    EXPECT_TRUE(EXTRACT_BOX_VIEW.isOpen());
    EXPECT_FALSE(shows("boss_gift"));
}

TEST_F(BattlePanels, TheCollectorSlidesAndCatchesTheCoin) {
    enterQuietly();
    const FightSpecialCheckPoint::Gold game;
    // The coin belongs to the game, so the reference holds only while game is alive.
    const auto& coin = game.elements().front();
    pilot::drag({110, 210}, {410, 400});
    // The drag goes 300 across and 190 up, but the collector stays at height 200: it slides
    // sideways only.
    EXPECT_EQ(game.role().position(), pf::Vec2(400, 200));
    // Put by hand near the collector, the coin is caught and then carried up past 600.
    coin.ui()->setPosition(416, 285);
    step(0.5);
    EXPECT_GT(coin.getPos().y, 600);
}

TEST_F(BattlePanels, ABoxAskedBeforeTheBattleCanBeAnsweredInIt) {
    std::vector<int> answers;
    prompts().confirm({.text = "确定离开吗？",
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = [&](const Answer& answer) { answers.push_back(answer.button); }});
    enterQuietly();
    EXPECT_TRUE(showsText("确定离开吗？")) << "the battle hides the layers of the town";
    answerBox(1);
    EXPECT_THAT(answers, ElementsAre(1));
}

}  // namespace
}  // namespace gm
