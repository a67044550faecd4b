// The arithmetic play position of the silent backend: starts, pauses, loops, pitch changes
// in mid-play and moves of the position, each checked against a hand-worked timeline.
#include "engine/audio/voice_clock.hpp"

#include <gtest/gtest.h>

namespace {

using engine::VoiceClock;

TEST(VoiceClock, PlaysForItsLengthThenStopsAtZero) {
    VoiceClock c;
    c.SetLength(2.0, 0.0);
    EXPECT_FALSE(c.Playing(0.0));
    c.Play(10.0);
    EXPECT_TRUE(c.Playing(10.0));
    EXPECT_DOUBLE_EQ(c.Position(11.5), 1.5);
    EXPECT_TRUE(c.Playing(11.999));
    EXPECT_FALSE(c.Playing(12.0));
    EXPECT_DOUBLE_EQ(c.Position(12.5), 0.0);
}

TEST(VoiceClock, PauseHoldsThePositionAndResumeContinuesFromIt) {
    VoiceClock c;
    c.SetLength(2.0, 0.0);
    c.Play(0.0);
    c.Pause(0.5);
    EXPECT_TRUE(c.Paused());
    EXPECT_FALSE(c.Playing(5.0));
    EXPECT_DOUBLE_EQ(c.Position(5.0), 0.5);
    c.Resume(5.0);
    EXPECT_DOUBLE_EQ(c.Position(6.0), 1.5);
    EXPECT_FALSE(c.Playing(6.5));
}

TEST(VoiceClock, PauseAfterTheEndLeavesItStopped) {
    VoiceClock c;
    c.SetLength(1.0, 0.0);
    c.Play(0.0);
    c.Pause(3.0);
    EXPECT_FALSE(c.Paused());
    c.Resume(3.0);
    EXPECT_FALSE(c.Playing(3.0));
}

TEST(VoiceClock, LoopWrapsAndKeepsPlaying) {
    VoiceClock c;
    c.SetLength(2.0, 0.0);
    c.SetLoop(true, 0.0);
    c.Play(0.0);
    EXPECT_TRUE(c.Playing(100.0));
    EXPECT_NEAR(c.Position(5.25), 1.25, 1e-9);
    // Ending the loop in mid-play finishes the current pass.
    c.SetLoop(false, 5.25);
    EXPECT_TRUE(c.Playing(5.9));
    EXPECT_FALSE(c.Playing(6.0));
}

TEST(VoiceClock, PitchChangeInMidPlayKeepsThePositionReached) {
    VoiceClock c;
    c.SetLength(4.0, 0.0);
    c.Play(0.0);
    c.SetPitch(2.0f, 1.0);  // 1 s in, then twice as fast: 3 s left take 1.5 s
    EXPECT_DOUBLE_EQ(c.Position(2.0), 3.0);
    EXPECT_TRUE(c.Playing(2.49));
    EXPECT_FALSE(c.Playing(2.5));
}

TEST(VoiceClock, SetPositionMovesAPlayingVoiceAndIgnoresAStoppedOne) {
    VoiceClock c;
    c.SetLength(3.0, 0.0);
    c.SetPosition(2.0, 0.0);
    EXPECT_DOUBLE_EQ(c.Position(0.0), 0.0);
    c.Play(0.0);
    c.SetPosition(2.5, 0.0);
    EXPECT_DOUBLE_EQ(c.Position(0.25), 2.75);
    c.SetPosition(99.0, 0.25);  // clamped to the end: finished
    EXPECT_FALSE(c.Playing(0.25));
}

TEST(VoiceClock, ZeroLengthNeverPlays) {
    VoiceClock c;
    c.SetLoop(true, 0.0);
    c.Play(0.0);
    EXPECT_FALSE(c.Playing(0.0));
    EXPECT_DOUBLE_EQ(c.Position(1.0), 0.0);
}

}  // namespace
