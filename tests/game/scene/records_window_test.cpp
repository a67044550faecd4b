// The records menu drawn in a real window (Xvfb under scripts/test), on a profile with a few
// best scores and achievements: the scores page, then the achievement grid with its lit and
// dimmed badges. Pictures go to /tmp for a look; the pixels are checked for the rows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/window.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/local_profile.hpp"
#include "game/progression/profile_file.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/records_view.hpp"

namespace game::testing {
namespace {

using namespace std::chrono_literals;

class RecordsScreenWindow : public MenuTest {
protected:
    void Shot(const std::string& file) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
        pixels_ = app_->window()->ReadPixels(w_, h_);
    }
    // The brightest pixel (sum of its channels) in a box given in fractions of the window.
    int Brightest(float x0, float x1, float y0, float y1) const {
        int best = 0;
        for (int y = static_cast<int>(y0 * h_); y < static_cast<int>(y1 * h_); y += 2)
            for (int x = static_cast<int>(x0 * w_); x < static_cast<int>(x1 * w_); x += 2) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) +
                                       static_cast<std::size_t>(x)) *
                                      4;
                best = std::max(best, pixels_[i] + pixels_[i + 1] + pixels_[i + 2]);
            }
        return best;
    }
    std::vector<std::uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

TEST_F(RecordsScreenWindow, TheBestScoresAndTheAchievementGrid) {
    WriteSave([](SaveData& s) { s.highscore = 61234567; });
    LocalProfile p;
    const auto day = std::chrono::system_clock::now() - 72h;
    for (const char* id :
         {"achievement_machine_gun", "achievement_photon_blaster", "achievement_machina",
          "achievement_a_little_loot", "achievement_a_little_more_loot", "achievement_vendetta"})
        p.Unlock(id, day);
    int hours = 0;
    for (int score : {61234567, 52500000, 44100000, 31200000, 12345})
        p.AddScore("leaderboard_high_score", score, day + std::chrono::hours(hours += 5));
    ASSERT_TRUE(ProfileFile(folder_).Write(p));
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();

    ui().ViewHighscores();
    Seconds(1.5f);
    Shot("/tmp/halcyra_high_scores.png");
    ASSERT_GT(w_, 0);
    ASSERT_NE(RecordsView::instance, nullptr);
    EXPECT_EQ(RecordsView::instance->CurrentPage(), RecordsView::scoresPage);
    EXPECT_GT(Brightest(0.1f, 0.5f, 0.3f, 0.36f), 500) << "the best score's row";
    EXPECT_LT(Brightest(0.1f, 0.5f, 0.88f, 0.93f), 400) << "no tenth score yet";

    EXPECT_EQ(GoogleManager::instance->ShowAchis(), "Showing Achievements");
    RecordsView::instance->Select(0);
    Seconds(0.5f);
    Shot("/tmp/halcyra_achievements.png");
    EXPECT_EQ(RecordsView::instance->CurrentPage(), RecordsView::achievementsPage);
    const auto& tiles = RecordsView::instance->tiles;
    ASSERT_EQ(tiles.size(), 28u);
    EXPECT_EQ(tiles[0].group->Alpha(), 1.0f) << "unlocked: lit";
    EXPECT_LT(tiles[2].group->Alpha(), 0.5f) << "locked: dim";
}

}  // namespace
}  // namespace game::testing
