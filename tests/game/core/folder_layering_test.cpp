// The scene assembly stands on top of the game's folders: it may include any of them, but
// none of them may include it, or a template change would ripple through every subsystem.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(FolderLayering, NoGameFolderBelowTheSceneIncludesIt) {
    const fs::path game = fs::path(HALCYRA_SOURCE_DIR) / "game";
    const fs::path scene = game / "scene";
    std::vector<std::string> offenders;
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        if (p.extension() != ".cpp" && p.extension() != ".hpp") continue;
        if (std::mismatch(scene.begin(), scene.end(), p.begin()).first == scene.end()) continue;
        ++filesRead;
        std::ifstream in(p);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (line.rfind("#include \"game/scene/", 0) == 0)
                offenders.push_back(fs::relative(p, game).string() + ":" + std::to_string(n) + " " +
                                    line);
    }
    EXPECT_GT(filesRead, 50);
    for (const std::string& o : offenders) ADD_FAILURE() << o;
}

}  // namespace
