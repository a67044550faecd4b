#pragma once
// A headless scene with the silent audio backend and a clock the test moves by hand: sound
// follows real time (Time::unscaledTime), so the test advances exactly that.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace audio_test {

// A mono clip of `seconds` of a quiet square wave at 1 kHz sample rate (length is what counts).
inline engine::ClipPtr ClipOfSeconds(double seconds, int sampleRate = 1000) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = (i / 4) % 2 ? 1000 : -1000;
    return std::make_shared<const engine::AudioClip>("test", 1, sampleRate, std::move(pcm));
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        engine::Time::Reset();
        engine::StaticReset::RunAll();
        engine::Scene::SetActive(&scene);
    }
    ~AudioTest() override { scene.Clear(false); }

    void Advance(double seconds) { engine::Time::unscaledTime += seconds; }

    engine::AudioSource& Source(engine::ClipPtr clip, float pitch = 1.0f, bool loop = false) {
        auto& source = scene.CreateObject("speaker").AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        source.SetPitch(pitch);
        source.SetLoop(loop);
        return source;
    }

    engine::AudioSystem audio{engine::AudioConfig{}};
    engine::Scene scene;
};

}  // namespace audio_test
