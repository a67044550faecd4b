// Sound sources on the silent backend: they keep time as a sound card would, so the game's
// "is it still playing" checks work in headless runs and tests.
#include <gtest/gtest.h>

#include "audio_fixture.hpp"

namespace {

using audio_test::AudioTest;
using audio_test::ClipOfSeconds;

// Moves the fixture's clock by hand and then asks a source whether it still plays and how far it
// is. No frame is run between Advance and the question, so the answers must follow from the clock
// alone. Many waits end a little before or a little after an expected end, which leaves room for
// rounding. The fixture's scene owns the sources, so they live until it is cleared or they are
// destroyed.
TEST_F(AudioTest, PlayRunsForTheClipsLengthAndStopEndsItAtOnce) {
    auto& source = Source(ClipOfSeconds(1.0));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.4);
    EXPECT_NEAR(source.Time(), 0.4f, 1e-4f);
    EXPECT_TRUE(source.IsPlaying());
    // 0.4 + 0.61 is 1.01, just past the one-second clip. Once it is over the position reads 0, not
    // 1.
    Advance(0.61);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);

    source.Play();
    Advance(0.2);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioTest, PlayAgainRestartsFromTheBeginning) {
    auto& source = Source(ClipOfSeconds(1.0));
    source.Play();
    Advance(0.8);
    source.Play();
    // 0.8 + 0.5 would be past the end at 1.3 s if the second Play had not started over.
    Advance(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
}

struct PitchCase {
    float pitch;
    double heardSeconds;  // a 1.2 s clip at this pitch
};

class PitchLength : public AudioTest, public testing::WithParamInterface<PitchCase> {};

TEST_P(PitchLength, PitchChangesHowLongTheClipIsHeard) {
    const PitchCase c = GetParam();
    auto& source = Source(ClipOfSeconds(1.2), c.pitch);
    source.Play();
    // Looks at 98% and then 102% of the expected length: at pitch 0.5 that is 2.352 s and 2.448 s,
    // on either side of 2.4 s.
    Advance(c.heardSeconds * 0.98);
    EXPECT_TRUE(source.IsPlaying()) << "pitch " << c.pitch;
    Advance(c.heardSeconds * 0.04);
    EXPECT_FALSE(source.IsPlaying()) << "pitch " << c.pitch;
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchLength,
                         testing::Values(PitchCase{0.5f, 2.4}, PitchCase{0.8f, 1.5},
                                         PitchCase{1.0f, 1.2}, PitchCase{1.2f, 1.0},
                                         PitchCase{2.0f, 0.6}));

TEST_F(AudioTest, PitchIsClampedToWhatADeviceCanPlay) {
    auto& source = Source(ClipOfSeconds(1.0));
    // At pitch 0 the position would stand still and the sound would never end, so the setter has
    // to keep a value above zero.
    source.SetPitch(0.0f);
    EXPECT_GT(source.Pitch(), 0.0f);
    // NaN compares neither above nor below a limit, so it needs a rule of its own: it becomes
    // normal pitch.
    source.SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
    source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
}

TEST_F(AudioTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    auto& source = Source(ClipOfSeconds(1.0));
    source.Play();
    Advance(0.3);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Ten times the clip's length, so a position that ran on during the pause would show.
    // Afterwards 0.3 + 0.69 = 0.99 s is still inside the clip and another 0.02 s is past it.
    Advance(10.0);
    EXPECT_NEAR(source.Time(), 0.3f, 1e-4f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.69);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.02);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, UnPauseWithoutPauseDoesNotRestart) {
    auto& source = Source(ClipOfSeconds(1.0));
    source.Play();
    Advance(0.5);
    source.UnPause();
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, ALoopingSourcePlaysOnAndItsTimeWraps) {
    auto& source = Source(ClipOfSeconds(2.0), 1.0f, true);
    source.Play();
    // Three full passes of 2 s take 6 s, which leaves 1.5 s into the fourth.
    Advance(7.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1.5f, 1e-3f);
}

TEST_F(AudioTest, SetTimeMovesThePlayPosition) {
    auto& source = Source(ClipOfSeconds(2.0));
    source.Play();
    source.SetTime(1.9f);
    Advance(0.05);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.06);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, GameTimeScaleDoesNotSlowSound) {
    auto& source = Source(ClipOfSeconds(1.0));
    engine::Time::timeScale = 0.0f;
    source.Play();
    Advance(1.01);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, WithoutAClipNothingPlaysAndNothingIsLogged) {
    engine::Log::Clear();
    auto& source = Source(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(AudioTest, ANewClipStopsTheSource) {
    auto& source = Source(ClipOfSeconds(1.0));
    source.Play();
    source.SetClip(ClipOfSeconds(5.0));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // 2.0 s is past the end of the old clip but inside the new one of 5.0 s, so playing on shows
    // that the new length counts.
    Advance(2.0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, DeactivatingTheObjectStopsItsSoundAndADisabledSourceWillNotPlay) {
    auto& source = Source(ClipOfSeconds(1.0));
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    engine::Log::Clear();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(engine::Log::Count("disabled sound source"), 1u);
}

TEST_F(AudioTest, DestroyingTheObjectReleasesItsVoice) {
    auto& source = Source(ClipOfSeconds(1.0));
    source.Play();
    scene.Destroy(source.gameObject());
    scene.FlushDestroyed();
    // The next source starts afresh and plays its own clip for its own length.
    auto& next = Source(ClipOfSeconds(0.5));
    next.Play();
    Advance(0.51);
    EXPECT_FALSE(next.IsPlaying());
}

TEST_F(AudioTest, ASourceThatOutlivesItsAudioSystemFallsQuietAndPlaysOnTheNextOne) {
    // Declared outside the block because the source belongs to the fixture's scene and outlives
    // the inner system.
    engine::AudioSource* source = nullptr;
    {
        engine::AudioSystem inner{engine::AudioConfig{}};
        source = &Source(ClipOfSeconds(1.0));
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
    }
    // The clock has not moved, so the sound stopped because its system went and not because the
    // clip ran out.
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // now on the fixture's system
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ManySourcesKeepTheirOwnTime) {
    std::vector<engine::AudioSource*> sources;
    for (int i = 1; i <= 20; ++i) {
        sources.push_back(&Source(ClipOfSeconds(0.1 * i)));
        sources.back()->Play();
    }
    // Halfway between 1.0 s and 1.1 s, so rounding in 0.1 * i cannot move a clip to the other
    // side.
    Advance(1.05);
    int playing = 0;
    for (auto* s : sources) playing += s->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 10);  // the clips of 1.1 s to 2.0 s
}

TEST_F(AudioTest, ListenerVolumeIsClampedAndKept) {
    engine::AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    engine::AudioListener::SetVolume(7.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
    // Infinity turns into silence; unlike 7.0 it is not clamped to full volume.
    engine::AudioListener::SetVolume(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    // The volume is static and not part of the fixture, so it is put back to full for whatever
    // runs next.
    engine::AudioListener::SetVolume(1.0f);
}

}  // namespace
