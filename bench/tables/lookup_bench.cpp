// A lookup by key should cost about the same in a small table and in a large one.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>

#include "platform/io/file_system.h"
#include "support/repeated_runs.h"
#include "tables/t_guild_lv_table.h"
#include "tables/t_skill_template_table.h"

namespace {

using tables::GuildLv;

void findOneRowByKey(benchmark::State& state) {
    const int rowCount = static_cast<int>(state.range(0));
    std::string text = "level\texp\n";
    for (int level = 1; level <= rowCount; ++level) text += fmt::format("{}\t{}\n", level, level);
    const pf::TemporaryFolder folder;
    const pf::FileSystem files(folder.path(), {folder.path()});
    files.write("tables/t_guild_lv_table.tsv", text);

    fw::ConfigDataManager data(files);
    data.get(&GuildLv::level, 1);
    std::minstd_rand random;
    for (auto _ : state) {
        int exp = data.get(&GuildLv::level, 1 + random() % rowCount).exp;
        benchmark::DoNotOptimize(exp);
    }
}
/// Read by the fastest quarter of shuffled runs: at 100,000 rows the index and the rows lie past the core's own caches,
/// so a lookup there waits for what the other cores leave of the shared one.
BENCHMARK(findOneRowByKey)->Arg(100)->Arg(100'000)->Apply(test::repeated);

/// Needs the pack.
void loadTheLargestTable(benchmark::State& state) {
    const pf::TemporaryFolder home;
    const auto files = pf::FileSystem::forPack(home.path());
    for (auto _ : state) benchmark::DoNotOptimize(fw::ConfigDataManager(files).all<tables::SkillTemplate>().size());
}
BENCHMARK(loadTheLargestTable)->Unit(benchmark::kMillisecond);

}  // namespace
