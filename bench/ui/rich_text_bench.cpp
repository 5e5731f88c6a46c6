// Laying out marked-up text, as a chat line or a help text does.
#include <benchmark/benchmark.h>

#include "framework/util/strings.h"
#include "support/test_runtime.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

void layOut(benchmark::State& state, const std::string& content) {
    test::TestRuntime game;
    const auto field = pf::make<RichTextField>();
    for (auto _ : state) {
        field->setText(content, 430, 18);
        game.step();  // Frees the pieces of the layout before.
    }
    state.counters["characters"] = fw::utfLen(field->shownText());
    state.counters["pieces"] = static_cast<double>(field->children().size());
}

void RichTextOf200Characters(benchmark::State& state) {
    layOut(state, fw::repeats("每天可以挑战#R10#n次，前往@U@3@2@6_5@竞技场@e领取奖励。", 10));
}
BENCHMARK(RichTextOf200Characters)->Unit(benchmark::kMillisecond);

void RichTextOfUnclosedTags(benchmark::State& state) {
    layOut(state, fw::repeats("#R", static_cast<int>(state.range(0))));
}
BENCHMARK(RichTextOfUnclosedTags)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void RichTextOfNestedColours(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    layOut(state, fw::repeats("#R红#G绿", depth) + fw::repeats("#n白", 2 * depth));
}
BENCHMARK(RichTextOfNestedColours)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The costliest order: each closed link has every colour opened after it still open.
void RichTextOfLinksClosedUnderColours(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    layOut(state, fw::repeats("<underline>", depth) + fw::repeats("#R字", depth) +
                      fw::repeats("</underline>字", depth) + "#n");
}
BENCHMARK(RichTextOfLinksClosedUnderColours)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gm
