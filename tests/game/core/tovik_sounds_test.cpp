// The library's sound helpers play an object's own source at the user's category volume,
// optionally at a random pitch about 1 plus a shift.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "game/core/tovik_library.hpp"
#include "game/progression/spine_fixture.hpp"

namespace game::testing {
namespace {

class TovikSoundsTest : public SpineTest {
protected:
    // Starts the game with one object holding a one-second hum.
    engine::AudioSource& StartWithSource() {
        engine::AudioSource* source = nullptr;
        Start([&](engine::Scene& s) {
            source = &s.CreateObject("Speaker").AddComponent<engine::AudioSource>();
            source->SetClip(engine::AudioClip::FromFloat("hum", 1, 44100, std::vector<float>(44100, 0.2f)));
        });
        return *source;
    }
};

TEST_F(TovikSoundsTest, PlaysAtTheCategoryVolume) {
    engine::AudioSource& source = StartWithSource();
    SoundPlayer::SetVolume(SoundPlayer::master, 0.5f);
    SoundPlayer::SetVolume(SoundPlayer::dialogue, 0.6f);
    source.SetPitch(1.7f);
    TovikLibrary::Play(source, SoundPlayer::dialogue);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.7f) << "the plain form leaves the pitch alone";
}

TEST_F(TovikSoundsTest, RandomPitchStaysInItsRangeAboutTheShift) {
    engine::AudioSource& source = StartWithSource();
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 400; ++i) {
        TovikLibrary::Play(source, SoundPlayer::effect, 0.1f, 0.25f);
        low = std::min(low, source.Pitch());
        high = std::max(high, source.Pitch());
    }
    EXPECT_GE(low, 1.15f - 1e-5f);
    EXPECT_LE(high, 1.35f + 1e-5f);
    EXPECT_LT(low, 1.17f) << "the draw spreads over the whole range";
    EXPECT_GT(high, 1.33f);
    EXPECT_FLOAT_EQ(source.Volume(), SoundPlayer::GetVolume(SoundPlayer::effect));
}

}  // namespace
}  // namespace game::testing
