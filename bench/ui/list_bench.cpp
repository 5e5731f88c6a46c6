// Opening and scrolling the recycling list, which must cost the same for 10,000 rows as for 50.
#include <benchmark/benchmark.h>

#include "platform/widgets/label.h"
#include "support/test_runtime.h"
#include "ui/lists/row_list.h"

namespace {

// Looks its label up once, when the row is made, and keeps it, so filling a recycled row only sets
// a text. The name must match `#name` in the layout that ListRig writes.
struct Row {
    explicit Row(pf::Widget& item) : name(item.child<pf::Label>("name")) {}
    std::shared_ptr<pf::Label> name;
};
using List = gm::Common::RowList<Row>;

struct ListRig : test::TestRuntime {
    ListRig() {
        writeFile("ui/row.json", R"(["card 600x72 row", "cell 56x56", "label #name *x left", "button.small 'OK'"])");
    }

    // Steps frames until the list reports itself built, so openList times those frames as well as
    // the construction.
    std::shared_ptr<List> open(int count) {
        const auto fill = [](Row& row, int index) { row.name->setText("第" + std::to_string(index) + "名"); };
        auto list = pf::make<List>(
            pf::Size(600, 480), List::Options{.layout = "ui/row.json", .count = [=] { return count; }, .fill = fill});
        while (!list->isInited()) step();
        return list;
    }
};

void openList(benchmark::State& state) {
    ListRig rig;
    for (auto _ : state) benchmark::DoNotOptimize(rig.open(static_cast<int>(state.range(0))));
}

/// One frame of a fast fling, to and fro over the whole list.
void scrollList(benchmark::State& state) {
    ListRig rig;
    const auto list = rig.open(static_cast<int>(state.range(0)));
    // Each iteration moves the list 130 along x. The direction turns after a move that reaches or
    // passes an end: with a range of 1,000, the eighth step from 0 asks for 1,040 and the next one
    // goes back.
    double travel = 130;
    for (auto _ : state) {
        const double offset = list->scrollOffset().x + travel;
        list->scrollToOffset({offset, 0});
        if (offset <= 0 || offset >= list->scrollRange().x) travel = -travel;
    }
}

BENCHMARK(openList)->Arg(50)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(scrollList)->Arg(50)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
