// Speed of the synthesiser and what rendering the sound library costs the start of the
// game. "audio_x" is seconds of sound made per second of CPU (we aim for over 100).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/synth/sequencer.hpp"
#include "engine/audio/synth/sound_preset.hpp"
#include "engine/platform/app.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/audio/sound_library.hpp"

namespace {

void ReportSpeed(benchmark::State& state, double audioSecondsPerPass) {
    state.counters["audio_x"] = benchmark::Counter(
        audioSecondsPerPass * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// All effects of the game, one pass each.
void BM_RenderAllEffects(benchmark::State& state) {
    const auto presets = game::audio::AllEffects();
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = 0.0;
        for (const auto& preset : presets) {
            const auto samples = engine::synth::RenderPreset(preset);
            seconds += static_cast<double>(samples.size()) / engine::synth::kSampleRate;
            benchmark::DoNotOptimize(samples.data());
        }
    }
    ReportSpeed(state, seconds);
}
BENCHMARK(BM_RenderAllEffects)->Unit(benchmark::kMillisecond);

// One music track, the whole loop in stereo.
void BM_RenderTrack(benchmark::State& state) {
    const auto songs = game::audio::MusicSongs();
    const auto& song = songs[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(song.title);
    for (auto _ : state) {
        const auto samples = engine::synth::RenderSong(song);
        benchmark::DoNotOptimize(samples.data());
    }
    ReportSpeed(state, engine::synth::SongLength(song));
}
BENCHMARK(BM_RenderTrack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

// From the program's start to the end of its first frame, with and without the library
// rendering on its worker meanwhile: the difference is what the player waits for it.
void BM_TimeToFirstFrame(benchmark::State& state) {
    const bool withLibrary = state.range(0) != 0;
    state.SetLabel(withLibrary ? "library rendering" : "no library");
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        game::SoundLibrary library;
        if (withLibrary) library.StartRendering();
        engine::AppOptions options;
        options.headless = true;
        engine::App app(options);
        app.Init();
        app.AddSubsystem<engine::AudioSystem>();
        app.RegisterScene(0, "empty", [](engine::Scene&) {});
        app.LoadScene(0);
        app.Frame(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        // Manual time: stopping the worker at the end of the loop belongs to quitting.
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}
BENCHMARK(BM_TimeToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
