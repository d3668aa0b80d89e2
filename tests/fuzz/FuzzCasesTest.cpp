/*
 * Runs the fuzz targets as ordinary tests: once for each target on a sample of its seeds, then on
 * the empty input and the files saved for it. A last test checks that no folder of cases is
 * without a target.
 */
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ScratchPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace nivaro {
namespace {

namespace fs = std::filesystem;

const fs::path casesFolder = NIVARO_SOURCE "/tests/fuzz/cases";

class FuzzTargetTest : public testing::TestWithParam<FuzzTarget> {};

// A target that turned its own seeds away would fuzz nothing but the first check.
TEST_P(FuzzTargetTest, UsesItsSeeds) {
    const std::vector<std::string> seeds = GetParam().seeds();
    ASSERT_FALSE(seeds.empty());
    // Keeps the sample to 20 runs at most: 19 seeds all run, while 45 give a stride of 3 and 15
    // runs.
    const std::size_t stride = 1 + seeds.size() / 20;
    for (std::size_t index = 0; index < seeds.size(); index += stride)
        EXPECT_TRUE(GetParam().run(seeds[index])) << "seed " << index + 1;
}

TEST_P(FuzzTargetTest, SurvivesWhatOnceBrokeIt) {
    EXPECT_NO_THROW(GetParam().run(""));
    // With an error code, a target that has no folder of cases gets an empty loop instead of an
    // exception.
    std::error_code withoutCases;
    for (const fs::path& file : fs::directory_iterator(casesFolder / GetParam().name, withoutCases))
        EXPECT_NO_THROW(GetParam().run(fileBytes(file))) << file;
}

INSTANTIATE_TEST_SUITE_P(, FuzzTargetTest, testing::ValuesIn(fuzzTargets()), [](const auto& test) {
    std::string name(test.param.name);
    // A test name may not hold a hyphen, so "data-file" becomes "data_file".
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

TEST(FuzzCasesTest, EveryFolderOfCasesHasItsTarget) {
    const std::vector<FuzzTarget> targets = fuzzTargets();
    for (const fs::path& folder : fs::directory_iterator(casesFolder)) {
        const auto isItsTarget = [&](const FuzzTarget& target) { return target.name == folder.filename().native(); };
        EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), isItsTarget)) << folder;
    }
}

} // namespace
} // namespace nivaro
