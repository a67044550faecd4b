// The OpenAL backend on a real OpenAL Soft device: its file writer, pointed at /dev/null,
// stands in for a sound card, so channels, buffers and states are OpenAL's own. Only what
// holds the moment a call returns is checked; nothing waits for the mixer.
#include "engine/audio/openal_backend.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "audio_fixture.hpp"
#include "engine/core/time.hpp"

namespace {

namespace fs = std::filesystem;
using audio_test::ClipOfSeconds;

// A stereo clip served from nowhere (a ramp) that counts the frames read from it, so a test
// sees how much of it went to the device.
class CountingStream final : public engine::SampleStream {
public:
    explicit CountingStream(std::size_t frames) : frames_(frames) {}
    std::size_t Read(std::size_t first, int channels, std::span<std::int16_t> out) const override {
        const auto perFrame = static_cast<std::size_t>(channels);
        const std::size_t n = std::min(out.size() / perFrame, frames_ - first);
        for (std::size_t i = 0; i < n * perFrame; ++i)
            out[i] = static_cast<std::int16_t>((first * perFrame + i) % 64 * 100);
        framesRead += n;
        return n;
    }
    mutable std::size_t framesRead = 0;

private:
    std::size_t frames_;
};

struct StreamedClip {
    std::shared_ptr<CountingStream> stream;
    engine::ClipPtr clip;
};

StreamedClip StreamedOfSeconds(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 44100);
    auto stream = std::make_shared<CountingStream>(frames);
    return {stream,
            std::make_shared<const engine::AudioClip>("streamed", 2, 44100, frames, stream)};
}

// OpenAL Soft reads its settings once, when the process first opens a device: run on its
// own (as CTest runs every test), a test here gets the file writer.
class OpenAlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        config_ =
            fs::temp_directory_path() / ("halcyra-openal-" + std::to_string(::getpid()) + ".conf");
        std::ofstream(config_) << "[general]\ndrivers=wave\n[wave]\nfile=/dev/null\n";
        ::setenv("ALSOFT_CONF", config_.c_str(), 1);
        std::string error;
        backend_ = engine::OpenAlBackend::Open("", error);
        if (!backend_)
            GTEST_SKIP() << "OpenAL Soft's file writer did not open (" << error
                         << "); OpenAL reads its settings once a process, so run this test on its "
                            "own, as CTest does";
    }
    void TearDown() override {
        backend_.reset();
        std::error_code ec;
        fs::remove(config_, ec);
    }

    engine::VoiceId Voice(engine::ClipPtr clip) {
        const engine::VoiceId v = backend_->CreateVoice();
        backend_->SetClip(v, std::move(clip));
        return v;
    }

    fs::path config_;
    std::unique_ptr<engine::OpenAlBackend> backend_;
};

TEST_F(OpenAlBackendTest, AVoiceHoldsADeviceChannelWhilePlayingOrPaused) {
    EXPECT_FALSE(backend_->Silent());
    EXPECT_FALSE(backend_->Lost());
    const engine::VoiceId v = Voice(ClipOfSeconds(5.0, 44100));
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 0u);

    backend_->Play(v);
    EXPECT_TRUE(backend_->IsPlaying(v));
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 1u);
    backend_->Pause(v);
    EXPECT_FALSE(backend_->IsPlaying(v));
    EXPECT_TRUE(backend_->IsPaused(v));
    backend_->SetPosition(v, 3.0);
    EXPECT_NEAR(backend_->Position(v), 3.0, 0.01);
    backend_->Resume(v);
    EXPECT_TRUE(backend_->IsPlaying(v));
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 1u);

    backend_->Stop(v);
    EXPECT_FALSE(backend_->IsPlaying(v));
    EXPECT_DOUBLE_EQ(backend_->Position(v), 0.0);
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 0u);
    backend_->Play(v);
    backend_->DestroyVoice(v);
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 0u);
}

TEST_F(OpenAlBackendTest, VoicesBeyondTheDevicesChannelsPlayOnSilentlyForTheirLength) {
    const engine::ClipPtr clip = ClipOfSeconds(2.0, 8000);
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < 240; ++i) {
        voices.push_back(Voice(clip));
        backend_->Play(voices.back());
    }
    const std::size_t channels = backend_->DeviceChannelsInUse();
    EXPECT_GT(channels, 0u);
    EXPECT_LT(channels, voices.size());
    for (const engine::VoiceId v : voices) EXPECT_TRUE(backend_->IsPlaying(v));

    // A channel given back goes to the next sound that starts.
    backend_->Stop(voices.front());
    const engine::VoiceId late = Voice(clip);
    backend_->Play(late);
    EXPECT_EQ(backend_->DeviceChannelsInUse(), channels);

    // The silent ones keep time as the null backend's voices do.
    engine::Time::unscaledTime += 2.01;
    EXPECT_FALSE(backend_->IsPlaying(voices.back()));
    for (const engine::VoiceId v : voices) backend_->DestroyVoice(v);
    backend_->DestroyVoice(late);
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 0u);
}

TEST_F(OpenAlBackendTest, BigClipsLeaveTheDeviceWhenNothingPlaysThemAndSmallOnesWhenFreed) {
    engine::ClipPtr music = ClipOfSeconds(60.0, 44100);  // 5 MB of samples
    engine::ClipPtr click = ClipOfSeconds(0.05, 44100);
    const engine::VoiceId a = Voice(music);
    const engine::VoiceId b = Voice(click);
    backend_->Play(a);
    backend_->Play(b);
    backend_->Update();
    EXPECT_EQ(backend_->BuffersHeld(), 2u);

    backend_->Stop(a);
    backend_->Stop(b);
    backend_->Update();
    EXPECT_EQ(backend_->BuffersHeld(), 1u);  // the click stays for its next play

    backend_->Play(a);  // uploaded again
    EXPECT_TRUE(backend_->IsPlaying(a));
    backend_->DestroyVoice(a);
    backend_->DestroyVoice(b);
    music.reset();
    click.reset();
    backend_->Update();
    EXPECT_EQ(backend_->BuffersHeld(), 0u);
}

TEST_F(OpenAlBackendTest, AStreamedClipGoesToTheDeviceAFewBuffersAtATime) {
    const StreamedClip music = StreamedOfSeconds(60.0);
    const engine::VoiceId v = Voice(music.clip);
    backend_->Play(v);
    EXPECT_TRUE(backend_->IsPlaying(v));
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 1u);
    EXPECT_EQ(backend_->BuffersHeld(), 0u);  // never uploaded whole
    EXPECT_GE(backend_->StreamBuffersQueued(), 1u);
    EXPECT_LE(backend_->StreamBuffersQueued(), 4u);
    EXPECT_LT(music.stream->framesRead, 44100u * 2);  // under two seconds of the minute
    backend_->Update();
    EXPECT_TRUE(backend_->IsPlaying(v));

    backend_->Pause(v);
    backend_->SetPosition(v, 30.0);
    EXPECT_TRUE(backend_->IsPaused(v));
    EXPECT_NEAR(backend_->Position(v), 30.0, 0.01);
    backend_->Resume(v);
    EXPECT_TRUE(backend_->IsPlaying(v));
    EXPECT_LT(music.stream->framesRead, 44100u * 4);

    backend_->Stop(v);
    EXPECT_FALSE(backend_->IsPlaying(v));
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 0u);
    EXPECT_EQ(backend_->StreamBuffersQueued(), 0u);
    backend_->DestroyVoice(v);
}

TEST_F(OpenAlBackendTest, AStreamedLoopQueuesItsStartAgainAfterItsEnd) {
    // Half a second: shorter than the queue, so a loop must wrap within it.
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looped" : "once");
        const StreamedClip clip = StreamedOfSeconds(0.5);
        const engine::VoiceId v = Voice(clip.clip);
        backend_->SetLoop(v, loop);
        backend_->Play(v);
        EXPECT_TRUE(backend_->IsPlaying(v));
        EXPECT_EQ(clip.stream->framesRead > clip.clip->Frames(), loop);
        EXPECT_EQ(backend_->StreamBuffersQueued(), loop ? 4u : 2u);
        backend_->DestroyVoice(v);
    }
}

TEST_F(OpenAlBackendTest, AnEmptyClipOrNoClipPlaysNothing) {
    const engine::VoiceId empty = Voice(
        std::make_shared<const engine::AudioClip>("empty", 1, 44100, std::vector<std::int16_t>{}));
    backend_->Play(empty);
    EXPECT_FALSE(backend_->IsPlaying(empty));
    const engine::VoiceId none = Voice(nullptr);
    backend_->Play(none);
    EXPECT_FALSE(backend_->IsPlaying(none));
    EXPECT_EQ(backend_->DeviceChannelsInUse(), 0u);
}

}  // namespace
