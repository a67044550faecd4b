// halcyra: the game's program.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/clip_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/platform/first_frame_log.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/options.hpp"
#include "engine/render/frame_benchmark.hpp"
#include "engine/render/gallery.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_demo.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/audio/sound_export.hpp"
#include "game/audio/sound_library.hpp"
#include "game/scene/scenes.hpp"

int main(int argc, char** argv) {
    const auto programStart = std::chrono::steady_clock::now();
    const std::string program = argc > 0 ? argv[0] : "halcyra";
    const engine::ParsedOptions parsed = engine::ParseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "halcyra: %s\n\n%s", parsed.error.c_str(),
                     engine::UsageText("halcyra").c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", engine::UsageText("halcyra").c_str());
        return 0;
    }

    // The game's sounds render on a worker while the game starts; the first frame never waits.
    game::SoundLibrary sounds;
    if (!parsed.options.exportSounds.empty())
        return game::ExportSounds(sounds, parsed.options.exportSounds) ==
                       static_cast<int>(sounds.Count())
                   ? 0
                   : 1;
    engine::AppOptions options = parsed.options;
    // Headless runs are heard by no one, and the showcases play none of the game's sounds
    // (a benchmark of them must not share the processor with the synthesiser): their clips
    // stay empty, which every player of a sound already copes with.
    if (!options.headless && !options.gallery && !options.uiDemo && !options.showcase) {
        // A second start loads what the first one rendered, and plays music from its file.
        if (const auto cache = engine::FindCacheFolder(); !cache.empty())
            sounds.UseCache(engine::ClipCache(cache / "sounds"));
        sounds.StartRendering();
    }

    // A benchmark run ends after its frames, so --screenshot catches the last one.
    if (options.benchFrames) options.frames = engine::FrameBenchmarkLength(*options.benchFrames);
    engine::App app(options);
    app.SetVersion(HALCYRA_VERSION);
    if (!app.Init()) return 1;
    app.AddSubsystem<engine::Physics>();  // contacts, triggers and queries of every fixed step
    // A window that cannot draw is no game: the reason is on the terminal.
    if (!engine::AddRenderer(app)) return 1;
    app.AddSubsystem<engine::AudioSystem>();  // silent when headless or without a device
    if (!engine::AddInterface(app)) return 1;
    app.AddSubsystem<engine::FirstFrameLog>(programStart);  // last: counts everyone's drawing
    game::RegisterScenes(app);
    engine::RegisterGallery(app);
    engine::RegisterUiDemo(app);
    // The intro waits for a click, so runs without a player go straight into the game.
    int firstScene = options.headless || options.autoplay ? game::kMainScene : game::kIntroScene;
    if (options.gallery)
        firstScene = engine::kGallerySceneIndex;
    else if (options.uiDemo)
        firstScene = engine::kUiDemoSceneIndex;
    else if (options.showcase)
        firstScene = game::kShowcaseScene;
    app.LoadScene(firstScene);
    if (options.benchFrames) return engine::RunFrameBenchmark(app, *options.benchFrames);
    return app.Run();
}
