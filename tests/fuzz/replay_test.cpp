// Replays every input the fuzzers found (fuzz/regressions/<target>/) and the
// seed corpora (fuzz/corpus/<target>/) through the fuzz entries, so that a
// fixed fault stays fixed in the normal build and under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/read_file.h"
#include "fuzz/entries.h"

namespace zv::fuzz {
namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EveryFoundInputAndSeedRunsCleanly) {
  const Target& target = GetParam();
  const std::filesystem::path root = ZV_FUZZ_DIR;
  const auto seeds = FilesIn(root / "corpus" / target.name);
  EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
  auto inputs = FilesIn(root / "regressions" / target.name);
  inputs.insert(inputs.end(), seeds.begin(), seeds.end());
  for (const auto& file : inputs) {
    SCOPED_TRACE(file.string());
    const auto bytes = ReadWholeFile(file);
    ASSERT_TRUE(bytes);
    target.entry(*bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& target) { return std::string(target.param.name); });

}  // namespace
}  // namespace zv::fuzz
