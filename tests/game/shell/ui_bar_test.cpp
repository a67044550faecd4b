// The eased bar: it closes the gap to its value by frame time x 10 of it each frame, never
// overshooting, and keeps its value within [0, 1].
#include "game/shell/ui_bar.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "shell_fixture.hpp"

namespace {

using game::UIBar;

// Builds one bar with a fill of 1, the starting point for the sums in the tests below.
class Bar : public halcyra_test::ShellFixture {
protected:
    void SetUp() override {
        Build([this](engine::GameObject& canvas) {
            bar = &game::BuildUIBar(canvas, "Health", engine::Color{1.0f});
        });
    }
    float Fill() const { return bar->fill->FillAmount(); }

    // Null until the callback given to Build runs, so only the test bodies may use it.
    UIBar* bar = nullptr;
};

TEST_F(Bar, StartsAtTheFillItWasBuiltWith) {
    EXPECT_EQ(bar->BarValue(), 1.0f);
    Frames(5);
    EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(Bar, EasesHalfTheGapPerTwentiethOfASecond) {
    bar->SetBarValue(0.0f);
    // A frame of 0.05 s closes 0.05 x 10 = 0.5 of the gap: 1 becomes 0.5, then 0.25.
    const float expected[] = {0.5f, 0.25f, 0.125f, 0.0625f};
    for (float e : expected) {
        Frames(1);
        EXPECT_NEAR(Fill(), e, 1e-6f);
    }
    bar->SetBarValue(1.0f);
    Frames(1);
    EXPECT_NEAR(Fill(), 0.0625f + (1.0f - 0.0625f) * 0.5f, 1e-6f);
}

TEST_F(Bar, ALongFrameLandsOnTheValueWithoutOvershooting) {
    bar->SetBarValue(0.2f);
    // The share is 0.25 x 10 = 2.5; unlimited, it would carry the fill from 1 to 1 - 0.8 x 2.5 =
    // -1.
    app->Frame(0.25f);  // frame time x 10 > 1
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

TEST_F(Bar, FollowsScaledTimeAndStopsWhenTheGameIsPaused) {
    bar->SetBarValue(0.0f);
    engine::Time::timeScale = 0.0f;
    Frames(10);
    EXPECT_EQ(Fill(), 1.0f);
    // The scale is static and outlives the test, so it is put back. The check above is an EXPECT,
    // which lets this line run even when it fails.
    engine::Time::timeScale = 1.0f;
}

TEST_F(Bar, KeepsItsValueBetweenEmptyAndFull) {
    struct Case {
        float given, kept;
    };
    const Case cases[] = {{0.4f, 0.4f},
                          {1.7f, 1.0f},
                          {-0.3f, 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        bar->SetBarValue(c.given);
        // No frame runs between the two calls, so the limit must hold as soon as the value is set.
        EXPECT_EQ(bar->BarValue(), c.kept) << c.given;
    }
    // A bad value never poisons the fill: it eases to 0 and recovers.
    bar->SetBarValue(std::numeric_limits<float>::quiet_NaN());
    // NaN spreads through arithmetic, so a fill that once took it in could never ease back to 0.5.
    Frames(3);
    bar->SetBarValue(0.5f);
    Frames(40);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
}

TEST_F(Bar, FillsFromTheSideItIsTold) {
    bar->SetFillFromLeft(false);
    EXPECT_EQ(bar->fill->fillOrigin, engine::Image::FillOrigin::Right);
    bar->SetFillFromLeft(true);
    EXPECT_EQ(bar->fill->fillOrigin, engine::Image::FillOrigin::Left);
}

}  // namespace
