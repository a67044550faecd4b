// The menus drawn in a real window (Xvfb under scripts/test): the main menu round the
// planet and the structure shop, on a new game and on a planet with structures built, the
// reactor and collider menus on the right with the collider station in close-up, and the
// ship menu's two pages and the shipyard on a fleet that has grown, the records menu's best
// scores and achievement grid on a profile with a few of each, and the story's locks with a
// glow on the main menu and the speech log.
// Pictures go to /tmp for a look; the pixels are checked for the panels and the rows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/local_profile.hpp"
#include "game/progression/play_statistics.hpp"
#include "game/progression/profile_file.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/scene/save_transfer_panel.hpp"
#include "game/shell/glow_ui.hpp"
#include "game/shell/income_graph.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/menu_window_fixture.hpp"
#include "game/shell/records_view.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "game/shops/struct_button.hpp"
#include "game/shops/structure_ui_man.hpp"

namespace game::testing {
namespace {

class MenuScreensWindow : public MenuWindowTest {};

TEST_F(MenuScreensWindow, TheMainMenuAndTheShopOnANewGame) {
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    Shot("/tmp/halcyra_world_view.png");
    ASSERT_GT(w_, 0);
    EXPECT_LT(At(0.5f, 0.25f).Sum(), 60) << "space above the planet in the world view";
    ui().BtnPlanet();
    Seconds(1.5f);
    Shot("/tmp/halcyra_main_menu.png");
    EXPECT_GT(At(0.5f, 0.25f).Sum(), 90) << "the planet fills the middle of the main menu";
    // The structures, former and Ark rows' titles in white (the fixture lifts the story's locks).
    EXPECT_GT(Brightest(0.2f, 0.28f, 0.255f, 0.28f), 600) << "the structures row";
    EXPECT_GT(Brightest(0.2f, 0.28f, 0.365f, 0.39f), 600) << "the former's row";
    EXPECT_GT(Brightest(0.2f, 0.28f, 0.475f, 0.5f), 600) << "the Ark's row";

    ui().ViewLastStructure();
    Seconds(1.5f);
    Shot("/tmp/halcyra_shop_new_game.png");
    // The shop's panel on the left, in the interface's dark blue.
    const Pixel panel = At(0.4f, 0.8f);
    EXPECT_GT(panel.b, panel.r);
    EXPECT_GT(panel.b, 20);
    EXPECT_LT(panel.Sum(), 150);
}

TEST_F(MenuScreensWindow, TheShopWithStructuresBuilt) {
    WriteSave([](SaveData& s) {
        s.planetData.planetLevel = 3;
        s.planetData.structureLevels = {34, 21, 12, 3, 0, 0, 0, 0};
        s.otherData.money = MegaInt(2.5e6f);
    });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    ui().BtnPlanet();
    Seconds(1.0f);
    ui().ViewLastStructure();
    Seconds(2.5f);
    Shot("/tmp/halcyra_shop_built.png");
    ASSERT_GT(w_, 0);
    // The close-up puts the structure right of the panel, lit, over the planet's ground.
    const auto lit = [&] {
        int bright = 0;
        for (float fx = 0.7f; fx < 0.92f; fx += 0.02f)
            for (float fy = 0.35f; fy < 0.65f; fy += 0.03f)
                bright += At(fx, fy).Sum() > 150 ? 1 : 0;
        return bright;
    };
    EXPECT_GT(lit(), 20) << "the machine gun in close-up";
    ui().structureUIMan->StructButtons[2]->buttonActual->onClick.Invoke();
    Seconds(2.5f);
    Shot("/tmp/halcyra_shop_built_2.png");
    EXPECT_GT(lit(), 20) << "the flak cannon in close-up";
}

TEST_F(MenuScreensWindow, TheReactorAndTheColliderOnTheRight) {
    WriteSave([](SaveData& s) {
        s.otherData.currentLevel = 12;
        s.otherData.money = MegaInt(4.0e5f);
        s.otherData.reactorLevels = {3, 20, 4};
        s.otherData.reactorSlider = 20;
    });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    Shot("/tmp/halcyra_world_view_station.png");
    ui().BtnPlanet();
    Seconds(1.0f);
    ui().ViewReactor();
    Seconds(1.5f);
    ReactorUpgradeMan::instance->BtnSelect(0);
    Frames(2);
    Shot("/tmp/halcyra_reactor_menu.png");
    ASSERT_GT(w_, 0);
    // The panel on the right in the interface's dark blue, the left of the screen clear.
    const Pixel panel = At(0.6f, 0.92f);
    EXPECT_GT(panel.b, panel.r);
    EXPECT_LT(panel.Sum(), 150);
    EXPECT_GT(Brightest(0.4f, 0.98f, 0.2f, 0.5f), 600) << "the upgrade cards' values";

    ui().ViewCollider();
    Seconds(2.5f);
    Shot("/tmp/halcyra_collider_menu.png");
    // The station in close-up left of the panel: its lit ring and bright bunches.
    int lit = 0;
    for (float fx = 0.05f; fx < 0.33f; fx += 0.01f)
        for (float fy = 0.2f; fy < 0.8f; fy += 0.02f) lit += At(fx, fy).Sum() > 200 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the collider station in close-up";
}

TEST_F(MenuScreensWindow, TheShipMenuAndTheShipyardOnAGrownFleet) {
    WriteSave([](SaveData& s) {
        s.otherData.fleetUpgrades = 4;
        s.otherData.repairUpgrades = 1;
        s.otherData.shipUpgradeLevels = {1, 2, 3, 1};
        s.otherData.money = MegaInt(3.0e9f);
    });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    ui().BtnPlanet();
    Seconds(1.0f);
    Shot("/tmp/halcyra_fleet_main_menu.png");
    ui().ViewShip();
    Seconds(2.5f);
    Shot("/tmp/halcyra_ship_upgrades.png");
    ASSERT_GT(w_, 0);
    // The panel on the right, in the interface's dark blue.
    const Pixel panel = At(0.75f, 0.75f);
    EXPECT_GT(panel.b, panel.r);
    EXPECT_LT(panel.Sum(), 200);

    ShipCargoMan& cargo = *ShipCargoMan::instance;
    for (int k : {3, 3, 3, 7, 7, 12, 20, 20, 20, 20, 31}) cargo.AddMineral(k);
    ui().ViewShipCargo();
    Seconds(1.5f);
    cargo.SetSelection(20);
    Seconds(0.5f);
    Shot("/tmp/halcyra_ship_cargo.png");
    // The minerals sit in the slots on the panel's upper left, brighter than the plate.
    EXPECT_GT(Brightest(0.5f, 0.6f, 0.3f, 0.4f), panel.Sum() + 100);

    ui().ViewShipyard();
    Seconds(2.5f);
    Shot("/tmp/halcyra_shipyard.png");
    EXPECT_GT(Brightest(0.45f, 0.95f, 0.25f, 0.45f), 500) << "the steps' labels";
}

TEST_F(MenuScreensWindow, TheRecordsWithBestScoresTheAchievementGridAndTheStatistics) {
    WriteSave([](SaveData& s) {
        s.highscore = 61234567;
        PlayStatistics& st = s.otherData.statistics;
        st.secondsPlayed = 9.5 * 3600.0;
        st.levelsWon = 212;
        st.levelsLost = 9;
        st.enemiesDestroyed = 48211;
        st.planetsReached = 3;
        st.moneyEarned = MegaInt(4.2f, 15);
        // An income that grows, stalls for a while and grows again.
        for (int i = 0; i < 60; ++i)
            st.incomeSamples.push_back(MegaInt(1.5f, i < 25 ? i / 3 : i < 35 ? 8 : i / 4));
        st.bestIncomePerSecond = st.incomeSamples.back();
    });
    LocalProfile p;
    const auto day = std::chrono::system_clock::now() - std::chrono::hours(72);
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

    RecordsView::instance->ShowPage(RecordsView::statisticsPage);
    Seconds(0.5f);
    Shot("/tmp/halcyra_statistics.png");
    EXPECT_EQ(RecordsView::instance->statisticsValues[3]->text, "48,211");
    EXPECT_EQ(RecordsView::instance->incomeGraph->SegmentsShown(), 59);
    // The graph's line in the accent's blue, across the plot.
    const int blue =
        Count(0.05f, 0.59f, 0.63f, 0.92f, [](Pixel px) { return px.b > 150 && px.b > px.r + 80; });
    EXPECT_GT(blue, 150) << "the graph's line";
}

TEST_F(MenuScreensWindow, TheSaveTransferPanelAsksBeforeItReplacesTheGame) {
    WriteSave([](SaveData& s) { s.otherData.currentLevel = 12; });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    OpenSaveTransferPanel();
    SaveTransferPanel& panel = *SaveTransferPanel::instance;
    panel.BtnExport();
    panel.BtnImport();
    panel.BtnPaste();
    Seconds(0.5f);
    Shot("/tmp/halcyra_save_transfer.png");
    ASSERT_GT(w_, 0);
    ASSERT_TRUE(panel.confirm->ActiveSelf()) << panel.StatusText();
    // The red of the button that replaces the game, left below the question.
    const int red =
        Count(0.28f, 0.5f, 0.5f, 0.8f, [](Pixel px) { return px.r > 150 && px.r > px.b + 60; });
    EXPECT_GT(red, 100) << "the replace button";
}

TEST_F(MenuScreensWindow, TheStorysLocksAndGlowAndTheSpeechLog) {
    WriteSave(nullptr);  // level 1: its story opens the structures and lights their button
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    ProgressManager::instance->Load();  // the story's locks, which the fixture lifts
    ui().BtnPlanet();
    Seconds(1.5f);
    Shot("/tmp/halcyra_story_locks.png");
    ASSERT_GT(w_, 0);
    // The glow's warm ring round the structures' button, gone once dismissed.
    const auto warm = [this] {
        int n = 0;
        for (float fx = 0.25f; fx < 0.39f; fx += 0.002f)
            for (float fy = 0.18f; fy < 0.39f; fy += 0.003f) {
                const Pixel p = At(fx, fy);
                n += p.r > 90 && p.r > p.b + 60 ? 1 : 0;
            }
        return n;
    };
    const int lit = warm();
    GlowUI::SetGlow(GlowUI::kStructures, false);
    Frames(2);
    Shot("/tmp/halcyra_story_no_glow.png");
    EXPECT_GT(lit, warm() + 60) << "the structures' glow";
    // The open structures row's title bright, the locked reactor row's dim.
    EXPECT_GT(Brightest(0.2f, 0.28f, 0.255f, 0.28f), 600) << "the structures row";
    EXPECT_LT(Brightest(0.72f, 0.8f, 0.4f, 0.43f), 560) << "the reactor row, locked";

    std::vector<std::string>& read = DataMan::Data().readSpeechNames;
    for (const char* name : {"Sto02 Heavy Signature", "Sto03 Full Holds", "Oth00 Reactor",
                             "Sto04 Why the Ark", "Ach01 Photon Blaster", "Sto05 Ready to Launch"})
        read.push_back(name);
    ProgressManager::instance->UnlockBlock(ProgressManager::kSpeechLogBlock);
    ui().ViewBlackBox();
    Seconds(1.5f);
    Shot("/tmp/halcyra_speech_log.png");
    // The log's panel on the left with its entries' captions in white.
    const Pixel panel = At(0.3f, 0.85f);
    EXPECT_GT(panel.b, panel.r);
    EXPECT_LT(panel.Sum(), 150);
    EXPECT_GT(Brightest(0.1f, 0.5f, 0.25f, 0.6f), 600) << "the entries";
}

}  // namespace
}  // namespace game::testing
