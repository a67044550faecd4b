// One interface frame of the game's main screen, headless, with the pointer resting:
// the event system's pass over the whole interface (hit test and navigation) after the
// opening has settled. Nothing moves in the interface between frames here, so this is
// what every idle frame pays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/app.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/scene/scenes.hpp"

namespace {

void BM_MainScreenInterfaceFrame(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("halcyra-ui-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        engine::App app(options);
        if (!app.Init()) {
            state.SkipWithError("the game did not start");
            return;
        }
        engine::AddInterface(app);
        game::RegisterScenes(app);
        app.LoadScene(game::kMainScene);
        for (int i = 0; i < 90; ++i) app.Frame(1.0f / 30.0f);
        engine::EventSystem* events = engine::EventSystem::Current();
        if (!events) {
            state.SkipWithError("the main screen has no event system");
            return;
        }
        for (auto _ : state) events->Update();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_MainScreenInterfaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
