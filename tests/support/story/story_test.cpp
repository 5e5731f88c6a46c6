/*
 * Starts story scenes by name and steps time until the playback gives up its lock. If asked to, it
 * replaces the plot dialog with a view that checks the plot's lines and drawings, closes itself
 * after 0.2 seconds and runs the plot's callback, so a scene can go on without a tap. That view is
 * registered before the story is first used and the map entered.
 */
#include "support/story/story_test.h"

#include <fmt/format.h>

#include "framework/view.h"
#include "model/core/screen_registry.h"
#include "model/guide/guide_routes.h"
#include "platform/io/file_system.h"
#include "tables/lookup.h"
#include "tables/t_plot_all_table.h"

namespace test {
namespace {

class ReadPlot : public fw::View {
public:
    explicit ReadPlot(gm::PlotArgs args)
        : View(std::string(gm::BATTLE_NODE_PLOT_DIALOG.name)), _args(std::move(args)) {}

    void initialize() override {
        const auto lines = tables::where(&tables::PlotAll::cfg_plot_id, _args.plotId);
        EXPECT_FALSE(lines.empty()) << "plot " << _args.plotId << " has no lines";
        for (const auto* line : lines) {
            // A list of speakers has no single number to make a file name from.
            if (line->cfg_npc.isList()) continue;
            const std::string drawing = fmt::format("res/draw/draw_{:.0f}.png", line->cfg_npc.number());
            EXPECT_TRUE(fw::Runtime::current().files().exists(drawing)) << drawing << " of plot " << _args.plotId;
        }
        after(0.2, &ReadPlot::closeView);
    }

private:
    void finalize() override { _args.callback(); }

    gm::PlotArgs _args;
};

}  // namespace

StoryTest::StoryTest(const RuntimeOptions& options, bool readsPlots) : BattleTest(Plays::Quick, options) {
    if (readsPlots) {
        gm::screens().add(gm::BATTLE_NODE_PLOT_DIALOG, [this](const gm::PlotArgs& args) {
            plotsShown.push_back(args.plotId);
            fw::addView<ReadPlot>(args);
        });
    }
    story();
    enterMap();
}

void StoryTest::startScene(const std::string& name) {
    // `at` throws for an unknown name, so a misspelt scene fails at once.
    const auto& script = gm::WorldStoryEffect::getInstance().scenes().at(name);
    story().exitWorld();
    story().enterWorld(script.stageId);
    story().cancleFindPath();
    // Such a scene is left to `enterWorld` above and is not started a second time.
    if (script.storyType == "EnterWorld") return;
    // Whatever entering the stage began is stopped and given 0.1 seconds, and its plots are
    // forgotten, so that `plotsShown` covers the named scene alone.
    playback().stopStory();
    step(0.1);
    plotsShown.clear();
    playback().playStory(script.storyType, {}, script.npcId);
}

double StoryTest::playToEnd() {
    constexpr double LONGEST_SCENE = 180;
    double seconds = 0;
    // Time moves in steps of 0.1, so the answer is no finer than that. A scene that still holds
    // the lock after 180 seconds ends the loop and fails the check below.
    for (; playback().lock() && seconds < LONGEST_SCENE; seconds += 0.1) step(0.1);
    EXPECT_FALSE(playback().lock()) << "the scene does not end";
    return seconds;
}

}  // namespace test
