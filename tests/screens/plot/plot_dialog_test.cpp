/*
 * Drives the plot dialog with taps and clock steps, then reads the texts and portrait it shows.
 * The fixture writes a small plot table before each test, so a plot id passed to open() picks rows
 * given here, and an id outside 1 to 4 finds none. Time moves only through step(), which lets the
 * tests stop before, during and after a delay or a typed line. The typewriter is also run by
 * itself, without a dialog.
 */
#include "screens/plot/plot_dialog.h"

#include "model/core/character_vo.h"
#include "model/task/task_events.h"
#include "platform/widgets/image.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

struct Plot : test::TownTest {
    Plot() {
        // A row is one spoken line, keyed by plot id and dialogue id. The two rows of plot 3
        // differ in name but share NPC id 5, and plot 2 alone has a delay and an auto-play time.
        writeFile(
            "res/tables/t_plot_all_table.tsv",
            "cfg_plot_id\tcfg_dialogue_id\tcfg_npc\tcfg_npc_id\tcfg_npc_dir\tcfg_npc_name\tcfg_context\t"
            "cfg_typewriter\tcfg_delay\tcfg_auto_play\n"
            "1\t1\t601001\t5\t1\t\"ruz\"\t\"你好，$Playername\"\t0\t0\t0\n"
            "1\t2\t[[1,1],[2,2]]\t-1\t0\t\"$Playername\"\t\"这一句要一个字一个字地慢慢打出来\"\t1\t0\t0\n"
            "2\t1\t601001\t5\t1\t\"ruz\"\t\"等了三秒\"\t0\t3\t2\n"
            "2\t2\t601001\t5\t0\t\"ruz\"\t\"换到左边\"\t0\t0\t0\n"
            "3\t1\t601001\t5\t1\t\"ruz\"\t\"第一句\"\t0\t0\t0\n"
            "3\t2\t601001\t5\t1\t\"lin\"\t\"第二句\"\t0\t0\t0\n"
            "4\t1\t601001\t5\t1\t\"ruz\"\t\"自从#Y星岚#n陨落，黑神教就一天比一天猖狂。要让她回来，得集齐火、风、水、雷"
            "#Y四件圣物#n。\"\t1\t0\t0\n");
    }

    void touch() { tap("plot_touch"); }
    // Needs an open dialog, since the result of find() is used at once.
    static std::shared_ptr<pf::Image> leftPortrait() { return PLOT_DIALOG.find()->child<pf::Image>("lnpclayer/lnpc"); }
};

TEST_F(Plot, TapsCompleteAndAdvanceSettledLines) {
    int ends = 0;
    player().sex = 2;
    PLOT_DIALOG.open({.plotId = 1, .callback = [&] { ++ends; }});
    touch();
    EXPECT_TRUE(showsText("你好，小岚"));
    step(0.3);
    touch();
    // After 0.4 seconds the typed line is still short of its last words. The next tap fills it in
    // without ending the plot, so it takes one more tap to run the callback.
    step(0.4);
    EXPECT_FALSE(showsText("慢慢打出来"));
    EXPECT_THAT(leftPortrait()->picture(), EndsWith("draw_2.png"));
    touch();
    EXPECT_TRUE(showsText("慢慢打出来"));
    EXPECT_EQ(ends, 0);
    touch();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(PLOT_DIALOG.isOpen());
}

TEST_F(Plot, WaitsForItsDelayAndGoesOnByItself) {
    PLOT_DIALOG.open({.plotId = 2});
    // The row has a delay of 3 and an auto-play of 2. The checks fall at 2.8 seconds (before 3),
    // 4.8 (after 3, before 3 + 2 = 5) and 5.4 (after 5, so the second line is up without a tap).
    step(2.8);
    EXPECT_FALSE(showsText("等了三秒"));
    step(2);
    EXPECT_TRUE(showsText("等了三秒"));
    step(0.6);
    EXPECT_TRUE(showsText("换到左边"));
    EXPECT_TRUE(leftPortrait()->isVisible());
}

TEST_F(Plot, ANewNameUnderTheSameSpeakerReplacesThePlate) {
    PLOT_DIALOG.open({.plotId = 3});
    step(0.4);
    EXPECT_TRUE(showsText("ruz"));
    // Both lines have the same NPC id, so comparing ids alone would leave the old name standing.
    touch();
    step(0.4);
    EXPECT_TRUE(showsText("第二句"));
    EXPECT_TRUE(showsText("lin"));
    EXPECT_FALSE(showsText("ruz"));
}

TEST_F(Plot, APlayersNameIsLiteralAndIsCutBetweenCharacters) {
    player().name = "#R一二三四五六七";
    PLOT_DIALOG.open({.plotId = 1});
    step(0.4);
    EXPECT_TRUE(showsText("你好，#R一二三四五六七"));
    touch();
    step(0.4);
    // The plate keeps 8 characters of the 9, counting "#" and "R". showsText() also accepts part
    // of a text, so it would pass on the uncut name; Contains needs one text equal to the cut one.
    EXPECT_THAT(texts(), Contains("#R一二三四五六"));
}

TEST_F(Plot, AnEmptyOrRemovedPlotStillReportsItsEnd) {
    int ends = 0;
    // No row has this id, so the callback must already have run when open() returns; no step
    // follows.
    PLOT_DIALOG.open({.plotId = 999, .callback = [&] { ++ends; }});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(PLOT_DIALOG.isOpen());

    // Closed from outside before its last line, the task's dialog must still raise its completion
    // event, and just once.
    TASK_PLOT_DIALOG.open({.plotId = 1});
    TASK_PLOT_DIALOG.close();
    EXPECT_EQ(eventCount(Task_EVENT.SPECIAL_TASK_COMPLETE), 1);
}

TEST_F(Plot, TheTypewriterRevealsAColourSpanWhole) {
    Plugin::Typewriter typewriter;
    // Nothing has been set yet, so there is no content to type.
    EXPECT_THROW(typewriter.write(), fw::Error);
    typewriter.content = "甲乙#G丙丁#n戊己";
    typewriter.contentWidth = 800;
    typewriter.interval = 0;
    std::vector<std::string> shown;
    // The text is read before each step, so the finished state never enters the list and is
    // checked after the loop. The span between #G and #n comes out in one frame, which makes five
    // entries for six characters.
    for (typewriter.write(); !typewriter.finished(); step(1.0 / 30)) shown.push_back(typewriter.ui()->shownText());
    EXPECT_THAT(shown, ElementsAre("甲", "甲乙_", "甲乙丙丁_", "甲乙丙丁戊", "甲乙丙丁戊己_"));
    EXPECT_EQ(typewriter.ui()->shownText(), "甲乙丙丁戊己");
}

// The box's width would cut "…雷四 / 件圣物"; the line ends after the last phrase mark before, typed or shown whole.
TEST_F(Plot, ALongLineEndsItsFirstLineWhereAPhraseDoes) {
    const std::string shown = "自从星岚陨落，黑神教就一天比一天猖狂。要让她回来，得集齐火、风、水、\n雷四件圣物。";
    PLOT_DIALOG.open({.plotId = 4});
    step(0.4);
    touch();
    EXPECT_TRUE(showsText(shown)) << "shown whole at a tap";
    PLOT_DIALOG.close();
    // This second showing gets no tap, so the line break must come out the same from typing alone.
    PLOT_DIALOG.open({.plotId = 4});
    step(4);
    EXPECT_TRUE(showsText(shown)) << "typed to its end";
}

}  // namespace
}  // namespace gm
