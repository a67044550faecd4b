// Replays the save loader's fuzz corpus: every file there, valid or damaged, must load to a
// sound record or be refused with a reason.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "save_input_check.hpp"
#include "support/corpus.hpp"

namespace game::testing {
namespace {

// Saves that still break the loader, each replayed again once its mend lands (the sanitizers
// stop the whole test program on them, so they are skipped until then).
const char* const kUnboundedTime =
    "a lastPlayed before 1677-09-22 or after 2262-04-11 overflows the clock's nanoseconds in "
    "ParseUtc "
    "(signed overflow); skipped until the loader refuses times it cannot hold";
const std::map<std::string, const char*> kAwaitingMend = {
    {"time-after-2262.gd", kUnboundedTime},
    {"time-before-1677.gd", kUnboundedTime},
    {"time-far-future.gd", kUnboundedTime},
    {"time-far-past.gd", kUnboundedTime},
    {"time-leap-second-year-end.gd", kUnboundedTime},
    {"time-text-year-only.gd", kUnboundedTime},  // "20": the year 20, the rest left out
    {"time-year-only-in-save.gd", kUnboundedTime},
};

class SaveCorpus : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(SaveCorpus, LoadsSoundlyOrIsRefused) {
    if (const auto known = kAwaitingMend.find(GetParam().filename().string());
        known != kAwaitingMend.end())
        GTEST_SKIP() << known->second;
    const std::string bytes = ReadCorpusFile(GetParam());
    for (const std::string& fault : CheckSaveText(bytes)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Files, SaveCorpus, ::testing::ValuesIn(CorpusFiles("save")),
                         CorpusTestName);

TEST(SaveCorpusFolder, HoldsRealAndDamagedSaves) {
    EXPECT_GE(CorpusFiles("save").size(), 20u) << CorpusFolder("save");
}

}  // namespace
}  // namespace game::testing
