// The save manager: fresh games, loading, the save moments, new planets and deletion.
#include "game/progression/data_man.hpp"

#include <gtest/gtest.h>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/load_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/shell/temporary_message.hpp"
#include "spine_fixture.hpp"

namespace game::testing {
namespace {

// Plays the save manager through whole games and checks the live record against the file left in
// the test's folder. Start loads whatever lies there, so tests lay out files before it, or call it
// a second time to see a save come back. A write may still be under way when Save returns, so
// tests wait with WaitForSaves, or quit, before looking for a new file. Trouble is read from the
// load notice, the message on screen and the app's failure status.
class DataManTest : public SpineTest {};

TEST_F(DataManTest, AFreshStartHasTheNewGameValues) {
    Start();
    const OtherData& o = data().otherData;
    EXPECT_EQ(o.currentLevel, 0);
    EXPECT_EQ(o.money, MegaInt(0));
    EXPECT_EQ(o.citizens, MegaInt(0));
    EXPECT_EQ(o.soundVolumes, (std::vector<float>{1.0f, 0.5f, 0.5f, 0.65f, 0.15f}));
    EXPECT_EQ(o.lastHealth, MegaInt::Raw(1000000.0f, 4));
    EXPECT_FLOAT_EQ(o.precentDamMult, 1.35f);
    EXPECT_EQ(level().Health(), level().MaxHealth()) << "a new game starts at full health";
    EXPECT_TRUE(EnemiesMan::instance->HoldNextLevel());
    EXPECT_TRUE(data().loadNotice.empty());
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing is written until a save moment";
}

TEST_F(DataManTest, ASaveIsLoadedBackIntoTheLiveRecord) {
    Start();
    // The values set here differ from those of a new game, so a load that fell back to the
    // defaults could not pass.
    level().SetLevel(12);
    level().AddMoney(MegaInt(5000));
    data().otherData.reactorLevels = {2, 1, 0};
    data().otherData.reactorSlider = 30;
    data().otherData.lastHealth = MegaInt(321);
    EnemiesMan::instance->SetHoldNextLevel(false);
    data().Save("Level won");
    EXPECT_TRUE(engine::Log::Contains("saving - Level won"));

    Start();
    EXPECT_EQ(level().Level(), 12);
    EXPECT_EQ(level().Money(), MegaInt(5000));
    EXPECT_EQ(data().otherData.reactorLevels, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(level().Health(), MegaInt(321)) << "a continued game keeps its saved health";
    // The stored slider of 30 has to show as a resistance of 1.3: loading must apply the value,
    // not just copy it into the record.
    EXPECT_FLOAT_EQ(level().reactorResistance, 1.3f) << "the slider is re-applied";
    EXPECT_FALSE(EnemiesMan::instance->HoldNextLevel());
    EXPECT_EQ(ReactorUpgradeMan::instance->totalHealth, ReactorUpgradeMan::GetTotalHealth(0));
}

TEST_F(DataManTest, QuittingSavesWithTheClosingReason) {
    Start();
    level().AddMoney(MegaInt(77));
    // There is no WaitForSaves after this: by the time the quit handlers return, the closing save
    // must be on disk.
    app_->onQuit.Invoke();
    EXPECT_TRUE(engine::Log::Contains("saving - Closing Game"));
    const auto loaded = SaveFile(folder_).Load(FreshSaveData({}, engine::Time::Now()));
    // The fresh data given to Load is what it can fall back on, so the source is checked first to
    // prove that the money came from the file.
    ASSERT_EQ(loaded.source, SaveFile::Source::File);
    EXPECT_EQ(loaded.data.otherData.money, MegaInt(77));
}

TEST_F(DataManTest, ASaveAskedForBeforeTheGameIsLoadedWritesNothing) {
    // Level 9 stands for the player's progress; a new game has level 0, so an early save that went
    // through would be seen in the file.
    SaveData saved = FreshSaveData({}, engine::Time::Now());
    saved.otherData.currentLevel = 9;
    ASSERT_TRUE(SaveFile(folder_).Write(saved));
    struct EarlySaver : engine::Component {
        void Start() override { DataMan::instance->Save("too early"); }
    };
    // Created before the level controller, so its first frame comes before the load.
    Start([](engine::Scene& s) { s.CreateObject("Early").AddComponent<EarlySaver>(); });
    EXPECT_TRUE(engine::Log::Contains("not saving before the save game is loaded - too early"));
    EXPECT_EQ(data().otherData.currentLevel, 9) << "the player's game was loaded, not replaced";
    const auto onDisk = SaveFile(folder_).Load(FreshSaveData({}, engine::Time::Now()));
    EXPECT_EQ(onDisk.data.otherData.currentLevel, 9);
}

TEST_F(DataManTest, AnUnreadableSaveIsSetAsideAndThePlayerIsTold) {
    ASSERT_TRUE(engine::files::WriteAtomic(SavePath(), "{ not json").ok);
    // With the backup gone nothing readable is left. Otherwise the game could be continued from it
    // and would not begin at level 0.
    std::filesystem::remove(engine::files::BackupPath(SavePath()));
    Start();
    EXPECT_FALSE(data().loadNotice.empty());
    EXPECT_EQ(level().Level(), 0);
    bool setAside = false;
    // The name has a further part after this prefix, so the folder is searched for the prefix
    // instead of one exact name.
    for (const auto& e : std::filesystem::directory_iterator(folder_))
        setAside |= e.path().filename().string().starts_with("savedGame.gd.unreadable-");
    EXPECT_TRUE(setAside);
}

// A save that does not reach the disk is not only a log line: the player hears of it (once
// for each cause), the next save moment tries again, and a run that ends without a
// successful save ends with a failure status.
TEST_F(DataManTest, AFailedSaveTellsThePlayerOnceAndTriesAgain) {
    engine::Text* shown = nullptr;
    Start([&shown](engine::Scene& s) {
        engine::Canvas& hud = engine::UiFactory::CreateCanvas(s, "HUD", 0);
        TemporaryMessage& m = BuildTemporaryMessage(hud.gameObject(), "TemporaryMessage");
        // The message is hooked up while the scene is being built, so the save manager has
        // somewhere to show a failure from the first save on.
        DataMan::instance->tmpMess = &m;
        shown = m.mainText.Get();
    });
    ASSERT_NE(shown, nullptr);
    // A folder in the way of the temporary file: every write fails until it goes.
    const std::filesystem::path obstacle = std::filesystem::path(SavePath()) += ".tmp";
    std::filesystem::create_directories(obstacle);

    data().Save("Level won");
    data().WaitForSaves();
    // The failure happens in the write, and the game needs some frames after it to bring the
    // message to the screen.
    Frames(5);
    EXPECT_NE(shown->text.find("The game could not be saved"), std::string::npos) << shown->text;
    EXPECT_NE(shown->text.find("It will try again."), std::string::npos) << shown->text;
    // Emptied by hand, so that any text found after the second failure would have to be a new
    // message.
    shown->text.clear();
    data().Save("Level won");
    data().WaitForSaves();
    Frames(5);
    EXPECT_EQ(shown->text, "") << "the same cause is told only once";
    // Quitting saves once more, and the folder is still in the way, so the run ends with its
    // progress unsaved.
    app_->onQuit.Invoke();
    EXPECT_TRUE(app_->FailureReported()) << "the run ended without its progress on disk";
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    std::filesystem::remove(obstacle);
    level().AddMoney(MegaInt(55));
    data().Save("Level won");
    data().WaitForSaves();
    const auto loaded = SaveFile(folder_).Load(FreshSaveData({}, engine::Time::Now()));
    ASSERT_EQ(loaded.source, SaveFile::Source::File) << "the next save moment succeeded";
    EXPECT_EQ(loaded.data.otherData.money, MegaInt(55));
}

// A save the system will not let the game read (here a link loop; for a player, the file's
// permissions or a failing disk) may hold good progress: it is neither moved nor saved over,
// and the player is told where and why.
TEST_F(DataManTest, ASaveTheSystemRefusesToReadIsLeftAloneAndNeverSavedOver) {
    SaveData older = FreshSaveData({}, engine::Time::Now());
    older.otherData.currentLevel = 9;
    ASSERT_TRUE(SaveFile(folder_).Write(older));
    // The good save now exists only as the backup, and its usual path is free for the link.
    std::filesystem::rename(SavePath(), engine::files::BackupPath(SavePath()));
    const std::filesystem::path loop = folder_ / "loop";
    // The two links point at each other, so opening the path fails although something is there.
    // That differs from a missing save and from one with broken content.
    std::filesystem::create_symlink(loop, SavePath());
    std::filesystem::create_symlink(SavePath(), loop);

    Start();
    EXPECT_EQ(level().Level(), 9) << "played from the readable backup";
    EXPECT_NE(data().loadNotice.find("cannot be read"), std::string::npos) << data().loadNotice;
    EXPECT_NE(data().loadNotice.find("will not be saved"), std::string::npos) << data().loadNotice;
    data().Save("Level won");
    app_->onQuit.Invoke();
    // is_symlink looks at the link itself; a check that followed it would run into the loop.
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath())) << "left exactly where it was";
    // The level is still read as 9, so neither the save asked for nor the one on quitting has
    // replaced the backup.
    EXPECT_EQ(
        SaveFile(folder_).Peek(FreshSaveData({}, engine::Time::Now()))->otherData.currentLevel, 9);
    for (const auto& e : std::filesystem::directory_iterator(folder_))
        EXPECT_FALSE(e.path().filename().string().starts_with("savedGame.gd.unreadable-"))
            << e.path();
    EXPECT_TRUE(app_->FailureReported());
}

TEST_F(DataManTest, ANewPlanetStartsWithSixHundredPerPlanet) {
    Start();
    level().SetLevel(40);
    data().otherData.citizens = MegaInt(99);
    data().otherData.reactorLevels = {3, 3, 3};
    // The sum follows this number: 3 × 600 = 1800.
    data().planetData.planetLevel = 3;
    data().NextPlanet();
    EXPECT_EQ(level().Money(), MegaInt(1800));
    EXPECT_EQ(level().Level(), 0);
    EXPECT_EQ(data().otherData.citizens, MegaInt(99)) << "settlers carry over";
    EXPECT_EQ(data().otherData.reactorLevels, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(level().Health(), level().MaxHealth());
    EXPECT_TRUE(engine::Log::Contains("saving - New Planet"));
}

TEST_F(DataManTest, SettingTheBossLevelAlwaysResetsThePercentageMultiplier) {
    Start();
    for (int boss : {0, 1, 3}) {
        // Set to another value on every pass, so each call has something to reset, boss level 0
        // included.
        data().otherData.precentDamMult = 0.4f;
        data().SetCurrentBossLevel(boss);
        EXPECT_FLOAT_EQ(data().otherData.precentDamMult, 1.35f);
        EXPECT_EQ(data().CurrentBossLevel(), boss);
    }
}

TEST_F(DataManTest, ClearingDeletesTheSaveAndDoesNotWriteItBackOnQuit) {
    Start();
    EXPECT_FALSE(data().ClearDataActual()) << "no save, nothing happens";
    EXPECT_FALSE(app_->QuitRequested());
    data().Save("Level won");
    data().WaitForSaves();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(data().ClearDataActual());
    EXPECT_TRUE(app_->QuitRequested());
    // Quitting normally saves. After a deletion it must not, or the game just cleared would be
    // back on disk.
    app_->onQuit.Invoke();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(DataManTest, StartScreenDeletesTheSaveOnlyOnPThenB) {
    engine::Text* text = nullptr;
    LoadMan* load = nullptr;
    Start([&](engine::Scene& s) {
        auto& t = s.CreateObject("Warning").AddComponent<engine::Text>();
        text = &t;
        auto& l = s.CreateObject("Load").AddComponent<LoadMan>();
        l.warningText = &t;
        // The start screen must work on the folder the save manager writes to, or it would look
        // for the save in the wrong place.
        l.folder = folder_;
        load = &l;
    });
    data().Save("Level won");
    data().WaitForSaves();
    // The argument tells the keys apart: true is B, false is P. P only asks for confirmation, and
    // B deletes only once P has come before it.
    load->ClearData(true);
    EXPECT_TRUE(std::filesystem::exists(SavePath())) << "B alone does nothing";
    load->ClearData(false);
    EXPECT_EQ(text->text, LoadMan::kConfirm);
    load->ClearData(true);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(text->text, LoadMan::kCleared);
}

}  // namespace
}  // namespace game::testing
