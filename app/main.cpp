// halcyra: the game's program.
#include <cstdio>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/app.hpp"
#include "engine/platform/options.hpp"
#include "game/scene/scenes.hpp"

int main(int argc, char** argv) {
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

    engine::App app(parsed.options);
    app.SetVersion(HALCYRA_VERSION);
    if (!app.Init()) return 1;
    game::RegisterScenes(app);
    app.LoadScene(game::kMainScene);
    return app.Run();
}
