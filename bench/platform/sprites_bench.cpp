// The CPU's share of a busy frame: advancing actions, walking the tree and batching, without the GPU's work.
#include <benchmark/benchmark.h>

#include "platform/actions/actions.h"
#include "platform/nodes/sprite.h"
#include "platform/nodes/text.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

// Fills a scene with 2,000 swaying sprites, every tenth carrying a label as its child, then times
// one step and one draw an iteration. The counters describe the last frame drawn.
void MovingSpritesAndLabels(benchmark::State& state) {
    test::EngineRig rig;
    rig.writeSheet("sheet", 32, {colors::Red, colors::Green, colors::Blue, colors::Yellow});
    rig.engine.pictures().loadSheet("sheet.plist");
    // The two moves cancel out, so the sprites stay around their places however many iterations
    // run.
    const Action sway = repeatForever(sequence(moveBy(1, {60, 30}), moveBy(1, {-60, -30})));
    for (int i = 0; i < 2000; ++i) {
        const auto sprite = rig.scene->add<Sprite>(std::to_string(i % 4) + ".png");
        // Spreads x over 50 to 1049 and y over 20 to 579; sprite 30 lands at 160, 490.
        sprite->setPosition(50 + i * 37 % 1000, 20 + i * 53 % 560);
        sprite->runAction(sway);
        if (i % 10 == 0) sprite->add<Text>("玩家" + std::to_string(i), TextStyle{.outlineWidth = 1});
    }

    // Drawn before the loop, so that work only a first frame needs stays out of the measured time.
    FrameStats stats = rig.engine.draw();
    for (auto _ : state) {
        rig.engine.step();
        stats = rig.engine.draw();
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
}
BENCHMARK(MovingSpritesAndLabels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pf
