// Runs every fuzz target on its kept cases: the seeds, and each input that once found a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/fuzz_targets.h"
#include "platform/base/error_log.h"

namespace test::fuzz {
namespace {

std::vector<std::filesystem::path> casesOf(std::string_view target) {
    const std::filesystem::path folder = std::filesystem::path(FUZZ_CORPUS) / target;
    std::vector<std::filesystem::path> cases;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) cases.push_back(entry.path());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class Replay : public ::testing::TestWithParam<Target> {};

TEST_P(Replay, EveryKeptCaseRunsThrough) {
    const std::vector<std::filesystem::path> cases = casesOf(GetParam().name);
    ASSERT_FALSE(cases.empty()) << "no seeds for " << GetParam().name;
    pf::ErrorLog reports;  // bad input is reported, and that is all it may do
    for (const auto& file : cases) {
        SCOPED_TRACE(file.filename().string());
        GetParam().run(contentOf(file));
    }
    if (GetParam().end) GetParam().end();
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, ::testing::ValuesIn(TARGETS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test::fuzz
