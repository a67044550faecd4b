// The achievements' authored texts and badges: the shipped file describes every one of
// them, and a damaged file still leaves the screen something to show for each.
#include "game/progression/achievement_catalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "game/progression/achi_man.hpp"
#include "support/scratch_folder.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Loads the achievement catalogue from the shipped file and from a damaged one. The loader returns
// a list addressed by achievement index, full length even when the file is not, and reports
// trouble in the log instead of failing. Both tests therefore clear the log before loading, then
// judge the list and the log together.
TEST(AchievementCatalogue, TheShippedFileDescribesEveryAchievement) {
    engine::Log::Clear();
    const auto all = LoadAchievementCatalogue(fs::path(HALCYRA_ASSETS_DIR) / "achievements.json");
    EXPECT_FALSE(engine::Log::Contains("achievements:")) << "nothing reported wrong";
    ASSERT_EQ(all.size(), static_cast<std::size_t>(AchiMan::kAchievementCount));
    const std::set<std::string> emblems{"structure", "planet", "coin", "tape", "fleet", "glyph"};
    std::set<std::string> titles;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_FALSE(all[i].description.empty()) << i;
        EXPECT_TRUE(emblems.count(all[i].icon.emblem)) << i << " " << all[i].icon.emblem;
        titles.insert(all[i].title);
    }
    EXPECT_EQ(titles.size(), all.size()) << "every title its own";
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(all[i].icon.emblem, "structure") << i;
    // Indices 16 to 24 are the income achievements, so their tiers run from 1 (16 - 15) to 9 (24 -
    // 15).
    for (std::size_t i = 16; i <= 24; ++i)
        EXPECT_EQ(all[i].icon.tier, static_cast<int>(i) - 15) << "one mark per threshold";
}

TEST(AchievementCatalogue, ADamagedFileLeavesEveryAchievementSomethingToShow) {
    const ScratchFolder folder{"catalogue"};
    const fs::path file = folder.path() / "achievements.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before the loader opens it. Entry 3 is complete, entry 4 has no icon and the last has a word
    // for its index: two unusable entries, as counted below.
    std::ofstream(file) << R"({"achievements": [
        {"index": 3, "title": "Silo", "description": "Build one.",
         "icon": {"emblem": "structure", "color": "#ff0000"}},
        {"index": 4, "title": "No icon", "description": "Broken."},
        {"index": "five", "title": "Odd", "description": "Broken.",
         "icon": {"emblem": "glyph", "glyph": "x", "color": "#00ff00"}}]})";
    engine::Log::Clear();
    const auto all = LoadAchievementCatalogue(file);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(AchiMan::kAchievementCount));
    EXPECT_EQ(all[3].title, "Silo");
    // The file's own title for 4 is not kept: without an icon the entry gives way to a generated
    // title.
    EXPECT_EQ(all[4].title, "Achievement 4");
    EXPECT_EQ(engine::Log::Count("has an unusable entry"), 2u);
    EXPECT_TRUE(engine::Log::Contains("lacks achievement 0"));
}

}  // namespace
}  // namespace game::testing
