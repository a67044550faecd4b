// Replays the fuzz corpus of MegaInt's text constructor: every text there must give a
// finite, normalised amount that keeps its leading digits, or zero and a log line.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "mega_int_text_check.hpp"
#include "support/corpus.hpp"

namespace game::testing {
namespace {

class MegaIntTextCorpus : public ::testing::TestWithParam<std::filesystem::path> {
protected:
    // A text that is not a number logs an error line, which the terminal need not show.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_P(MegaIntTextCorpus, GivesAFiniteNormalisedAmount) {
    const std::string text = ReadCorpusFile(GetParam());
    for (const std::string& fault : CheckMegaIntText(text)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Files, MegaIntTextCorpus, ::testing::ValuesIn(CorpusFiles("megaint")),
                         CorpusTestName);

TEST(MegaIntTextCorpusFolder, HoldsTextsOfEveryShape) {
    EXPECT_GE(CorpusFiles("megaint").size(), 15u) << CorpusFolder("megaint");
}

}  // namespace
}  // namespace game::testing
