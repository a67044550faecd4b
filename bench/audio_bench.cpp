// Speed of the synthesiser, what rendering the sound library costs the start of the game,
// and how soon a start with a warm cache has every sound. "audio_x" is seconds of sound made per
// second of CPU (we aim for over 100).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/clip_cache.hpp"
#include "engine/audio/synth/sequencer.hpp"
#include "engine/audio/synth/sound_preset.hpp"
#include "engine/platform/app.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/audio/sound_library.hpp"
#include "game/scene/scenes.hpp"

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

double MainThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// From the program's start to the end of its first frame in the game's main scene (a
// fresh game, headless), with and without the library rendering on its worker meanwhile:
// the difference is what the player waits for the sound.
void BM_TimeToFirstFrame(benchmark::State& state) {
    const bool withLibrary = state.range(0) != 0;
    state.SetLabel(withLibrary ? "library rendering" : "no library");
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("halcyra-audio-bench-" + std::to_string(::getpid()));
    double mainThreadCpu = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const double cpuBegin = MainThreadCpuSeconds();
        const auto begin = std::chrono::steady_clock::now();
        game::SoundLibrary library;
        if (withLibrary) library.StartRendering();
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        engine::App app(options);
        app.Init();
        app.AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(app);
        game::RegisterScenes(app);
        app.LoadScene(game::kMainScene);
        app.Frame(1.0f / 60.0f);
        const auto end = std::chrono::steady_clock::now();
        mainThreadCpu += MainThreadCpuSeconds() - cpuBegin;
        // Manual time: stopping the worker at the end of the loop belongs to quitting.
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    // The main thread's own work; the rest of the time it waited (for a core or a lock).
    state.counters["main_cpu_ms"] =
        benchmark::Counter(mainThreadCpu * 1000.0, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_TimeToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the start of the worker until every effect is ready (the music follows): how soon
// the first level can be heard in full.
void BM_EffectsReady(benchmark::State& state) {
    for (auto _ : state) {
        game::SoundLibrary library;
        const std::string& lastEffect = library.EffectNames().back();
        const auto begin = std::chrono::steady_clock::now();
        library.StartRendering();
        while (!library.IsReady(lastEffect))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
BENCHMARK(BM_EffectsReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A start with a warm cache: from the start of the worker until every sound is ready,
// loaded from the files the first pass (not timed) kept.
void BM_AllReadyFromCache(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("halcyra-cache-bench-" + std::to_string(::getpid()));
    const engine::ClipCache cache(folder);
    {
        game::SoundLibrary first;
        first.UseCache(cache);
        first.RenderAll();
    }
    for (auto _ : state) {
        game::SoundLibrary library;
        library.UseCache(cache);
        const auto begin = std::chrono::steady_clock::now();
        library.StartRendering();
        while (!library.AllRendered()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        state.counters["from_cache"] = static_cast<double>(library.CachedCount());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AllReadyFromCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
