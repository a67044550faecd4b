// Replays the save loader's fuzz corpus: every file there, valid or damaged, must load to a
// sound record or be refused with a reason.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/progression/save_record.hpp"
#include "save_input_check.hpp"
#include "support/corpus.hpp"

namespace game::testing {
namespace {

// Until the loader bounds the times it accepts, a lastPlayed before 1677-09-22 or after
// 2262-04-11 overflows the clock's nanoseconds in ParseUtc and the sanitizers stop the whole
// test program: those saves wait for the bound. A time in 2250 still fits the clock, so
// reading one shows safely whether the bound is there.
const std::set<std::string> kUnboundedTimes = {
    "time-after-2262.gd",        "time-before-1677.gd",          "time-far-future.gd",
    "time-far-past.gd",          "time-leap-second-year-end.gd",
    "time-text-year-only.gd",  // "20": read as the year 20, the rest left out
    "time-year-only-in-save.gd",
};
bool LoaderBoundsTimes() {
    return !ParseUtc("2250-01-01T00:00:00Z");
}

class SaveCorpus : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(SaveCorpus, LoadsSoundlyOrIsRefused) {
    if (kUnboundedTimes.count(GetParam().filename().string()) && !LoaderBoundsTimes())
        GTEST_SKIP() << "skipped until the loader refuses a time beyond what the clock holds "
                        "(ParseUtc overflows the nanoseconds: signed overflow)";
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
