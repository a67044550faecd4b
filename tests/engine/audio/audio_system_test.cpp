// Choosing the sound output: a device when there is one, the silent backend otherwise, and
// a switch to silence when the device goes away mid-game. The game never stops for sound.
#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/platform/app.hpp"

namespace {

using audio_test::AudioTest;
using audio_test::ClipOfSeconds;

TEST_F(AudioTest, AMissingDeviceFallsBackToSilenceWithOneLogLine) {
    engine::Log::Clear();
    engine::AudioConfig config;
    config.useDevice = true;
    config.deviceName = "Halcyra test: no such sound device";
    engine::AudioSystem system(config);
    EXPECT_TRUE(system.Silent());
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("no sound device named"));

    // Sounds keep time on the silent backend as usual.
    auto& source = Source(ClipOfSeconds(1.0));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioConfig, AHeadlessAppAsksForNoDeviceAndNoAppMeansSilence) {
    EXPECT_FALSE(engine::AudioConfig::FromApp().useDevice);
    engine::AppOptions options;
    options.headless = true;
    engine::App app(options);
    EXPECT_FALSE(engine::AudioConfig::FromApp().useDevice);
    engine::AudioSystem system;
    EXPECT_TRUE(system.Silent());
}

TEST(AudioSystem, TheNewestSystemIsCurrentUntilItGoes) {
    engine::AudioSystem outer{engine::AudioConfig{}};
    EXPECT_EQ(&engine::AudioSystem::Current(), &outer);
    {
        engine::AudioSystem inner{engine::AudioConfig{}};
        EXPECT_EQ(&engine::AudioSystem::Current(), &inner);
    }
    EXPECT_EQ(&engine::AudioSystem::Current(), &outer);
}

// A silent backend that can be told its device has gone.
class LosableBackend : public engine::NullAudioBackend {
public:
    bool lost = false;
    bool Lost() const override { return lost; }
};

TEST_F(AudioTest, ALostDeviceIsReplacedBySilenceAndSoundsCarryOn) {
    auto device = std::make_shared<LosableBackend>();
    engine::AudioSystem system(device);
    auto& music = Source(ClipOfSeconds(10.0));
    music.Play();
    system.LateFrame(scene);
    EXPECT_TRUE(music.IsPlaying());

    engine::Log::Clear();
    device->lost = true;
    system.LateFrame(scene);
    system.LateFrame(scene);
    EXPECT_EQ(engine::Log::Count("was lost"), 1u);
    EXPECT_NE(&system.Backend(), device.get());
    device.reset();

    // The old voice went with the device; a music player that sees it stopped plays again.
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
