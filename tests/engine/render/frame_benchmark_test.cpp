// Figures printed by --bench-frames.
#include <gtest/gtest.h>

#include "engine/platform/options.hpp"
#include "engine/render/frame_benchmark.hpp"

namespace {

TEST(FrameTimes, MedianAndNinetyFifthPercentileByNearestRank) {
    std::vector<double> ms;
    // Filled from 100 down to 1, so the result is right only if the order of the input does not
    // matter. Nearest rank picks an actual sample: the 50th of 100 gives 50.0, where averaging the
    // middle pair would give 50.5.
    for (int i = 100; i >= 1; --i) ms.push_back(i);
    const engine::FrameTimes t = engine::SummariseFrameTimes(ms);
    EXPECT_EQ(t.frames, 100);
    EXPECT_DOUBLE_EQ(t.medianMs, 50.0);
    EXPECT_DOUBLE_EQ(t.p95Ms, 95.0);
    EXPECT_DOUBLE_EQ(t.meanMs, 50.5);
    EXPECT_EQ(engine::SummariseFrameTimes({}).frames, 0);
    EXPECT_DOUBLE_EQ(engine::SummariseFrameTimes({7.0}).p95Ms, 7.0);
}

TEST(FrameTimes, CommandLineFlags) {
    const char* good[] = {"halcyra", "--gallery", "--bench-frames", "600"};
    const auto parsed = engine::ParseCommandLine(4, good);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.gallery);
    EXPECT_EQ(parsed.options.benchFrames, 600);
    // Zero, a negative count and a word must each make the parse fail.
    for (const char* bad : {"0", "-3", "many"}) {
        const char* argv[] = {"halcyra", "--bench-frames", bad};
        EXPECT_FALSE(engine::ParseCommandLine(3, argv).ok()) << bad;
    }
}

}  // namespace
