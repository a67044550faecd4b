/*
 * Checks the saved game from the record in memory to the files on disk. The first tests turn a
 * record into JSON and back: a sound one returns unchanged, a bad field is replaced alone, and
 * text that holds no progress is refused whole with a reason. The later ones run SaveFile in a
 * temporary folder of their own, where a load tries the save, then its backup, then falls back to
 * a fresh game, moving aside what it cannot read. They rely on each write keeping the file it
 * replaces as the backup, so the order of the writes decides which game is restored.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/save_record.hpp"
#include "saved_games.hpp"

namespace {

using namespace game;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using game::testing::Fresh;
using game::testing::kNow;
using game::testing::Played;

using game::testing::Parse;

// Pins the values that a missing or unusable field falls back to, so changing a default here also
// changes what damaged or older saves load as.
TEST(SaveRecord, FreshGameDefaults) {
    const SaveData d = Fresh();
    EXPECT_EQ(d.otherData.currentLevel, 0);
    EXPECT_EQ(d.otherData.money, MegaInt());
    EXPECT_EQ(d.otherData.citizens, MegaInt());
    EXPECT_EQ(d.otherData.soundVolumes, (std::vector<float>{1.0f, 0.5f, 0.5f, 0.65f, 0.15f}));
    // Ten billion, held as a value and a power of ten: 1000000 times 10 to the 4th.
    EXPECT_EQ(d.otherData.lastHealth, MegaInt(1000000.0f, 4));
    EXPECT_FLOAT_EQ(d.otherData.precentDamMult, 1.35f);
    EXPECT_EQ(d.otherData.controlScheme, ControlSchemes::Pads);
    EXPECT_TRUE(d.otherData.tipsActive);
    EXPECT_TRUE(d.otherData.postActive);
    EXPECT_TRUE(d.otherData.formerUpgradeStatuses.empty());
    EXPECT_TRUE(d.otherData.arkUpgradeStatuses.empty());
    EXPECT_EQ(d.qualityLevel, 3);
    EXPECT_EQ(d.screenLevel, 3);
    EXPECT_EQ(d.resLevel, 1);
    EXPECT_TRUE(d.HoldNextLevel);
    EXPECT_FALSE(d.AutoFire);
    EXPECT_EQ(d.trackStates, (std::vector<bool>{true, true, true, true}));
}

// Comparing whole records means that a compared field which is written but not read back, or the
// reverse, fails here as long as the played game gives it a value other than the fresh one.
TEST(SaveRecord, RoundTripKeepsEveryFieldInOrder) {
    const SaveData played = Played();
    const Json j = SaveToJson(played);
    std::vector<std::string> problems;
    EXPECT_EQ(Parse(j, &problems), played);
    EXPECT_TRUE(problems.empty());

    // Fields are written in the record's order, after the format and version.
    std::vector<std::string> keys;
    // The keys come out in the order they were written because Json is the ordered variant; the
    // library's default object type would sort them by name.
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    // The list is exact, so a new top-level field has to be added here at the place where it is
    // written.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "format",        "version",         "planetData",       "otherData",
                        "camShakeAcive", "antiAliasActive", "fpsActive",        "qualityLevel",
                        "screenLevel",   "resLevel",        "enableShipMarker", "trackStates",
                        "AutoFire",      "HoldNextLevel",   "highscore",        "numberNotation",
                        "frameCap",      "interfaceScale",  "reducedFlashing",  "reducedShake"}));
    EXPECT_EQ(j["otherData"].begin().key(), "currentLevel");
    // Objects of the ordered type compare entry by entry, so this also fixes that the power is
    // written before the value.
    EXPECT_EQ(j["otherData"]["money"],
              (Json{{"power", played.otherData.money.power}, {"val", played.otherData.money.val}}));
    EXPECT_EQ(j["otherData"]["lastPlayed"], "2025-12-22T16:06:08Z") << "stored in UTC";
}

// One damaged field and what must come of it. Despite its name, isFresh accepts whatever the row
// expects: the fresh value for a field of the wrong kind, but the nearest end for a number out of
// range, such as interface scale 1000, which becomes 150.
struct BadField {
    const char* name;
    void (*damage)(Json&);
    const char* problem;  // empty: silently fresh (a missing field)
    bool (*isFresh)(const SaveData&);
};

// A field that is absent is filled in quietly, as saves written before a setting existed lack it.
// A field that is present but wrong gets one line.
TEST(SaveRecord, BadFieldsTakeTheirFreshValueWithOneLogLine) {
    const BadField cases[] = {
        {"missing settlers", [](Json& j) { j["otherData"].erase("citizens"); }, "",
         [](const SaveData& d) { return d.otherData.citizens == MegaInt(); }},
        {"negative level", [](Json& j) { j["otherData"]["currentLevel"] = -3; },
         "currentLevel is out of range",
         [](const SaveData& d) { return d.otherData.currentLevel == 0; }},
        {"level as text", [](Json& j) { j["otherData"]["currentLevel"] = "12"; },
         "currentLevel is not a whole number",
         [](const SaveData& d) { return d.otherData.currentLevel == 0; }},
        {"NaN mantissa", [](Json& j) { j["otherData"]["money"]["val"] = std::nan(""); }, "money is",
         [](const SaveData& d) { return d.otherData.money == MegaInt(); }},
        {"money without power", [](Json& j) { j["otherData"]["money"].erase("power"); },
         "money is not a big number",
         [](const SaveData& d) { return d.otherData.money == MegaInt(); }},
        {"short volume array",
         [](Json& j) {
             // Two volumes where five are expected: the list is replaced as a whole.
             j["otherData"]["soundVolumes"] = Json::array({1, 1});
         },
         "soundVolumes has the wrong length",
         [](const SaveData& d) {
             // The size is tested first because reading index 4 of a shorter list would be out of
             // bounds.
             return d.otherData.soundVolumes.size() == 5 && d.otherData.soundVolumes[4] == 0.15f;
         }},
        {"volume as text", [](Json& j) { j["otherData"]["soundVolumes"][2] = "loud"; },
         "soundVolumes holds an entry",
         [](const SaveData& d) { return d.otherData.soundVolumes[2] == 0.5f; }},
        {"level beyond 32 bits", [](Json& j) { j["otherData"]["currentLevel"] = 1LL << 40; },
         "currentLevel is not a whole number",
         [](const SaveData& d) { return d.otherData.currentLevel == 0; }},
        {"money beyond a float", [](Json& j) { j["otherData"]["money"]["val"] = 1e300; },
         "money is not a big number",
         [](const SaveData& d) { return d.otherData.money == MegaInt(); }},
        {"ship levels wrong length",
         [](Json& j) {
             // The three usable numbers are given up along with the list, since the row expects
             // four zeros and not 1, 2, 3, 0.
             j["otherData"]["shipUpgradeLevels"] = Json::array({1, 2, 3});
         },
         "shipUpgradeLevels has the wrong length",
         [](const SaveData& d) { return d.otherData.shipUpgradeLevels == std::vector<int>(4, 0); }},
        {"unknown control scheme", [](Json& j) { j["otherData"]["controlScheme"] = 9; },
         "controlScheme is out of range",
         [](const SaveData& d) { return d.otherData.controlScheme == ControlSchemes::Pads; }},
        {"bad time", [](Json& j) { j["otherData"]["lastPlayed"] = "yesterday"; },
         "lastPlayed is not a UTC time",
         [](const SaveData& d) { return d.otherData.lastPlayed == kNow; }},
        {"ark list of numbers",
         [](Json& j) {
             // The entries are of the wrong kind, and the list ends up empty, which is its fresh
             // value.
             j["otherData"]["arkUpgradeStatuses"] = Json::array({1, 0});
         },
         "arkUpgradeStatuses holds an entry",
         [](const SaveData& d) { return d.otherData.arkUpgradeStatuses.empty(); }},
        {"percent damage out of range", [](Json& j) { j["otherData"]["precentDamMult"] = 9.0; },
         "precentDamMult is out of range",
         [](const SaveData& d) { return d.otherData.precentDamMult == 1.35f; }},
        {"save from before the number notation", [](Json& j) { j.erase("numberNotation"); }, "",
         [](const SaveData& d) { return d.numberNotation == 0; }},
        {"unknown number notation", [](Json& j) { j["numberNotation"] = 7; },
         "numberNotation is out of range", [](const SaveData& d) { return d.numberNotation == 2; }},
        {"save from before the frame cap", [](Json& j) { j.erase("frameCap"); }, "",
         [](const SaveData& d) { return d.frameCap == 0; }},
        {"frame cap as text", [](Json& j) { j["frameCap"] = "60"; },
         "frameCap is not a whole number", [](const SaveData& d) { return d.frameCap == 0; }},
        {"save from before the comfort settings",
         [](Json& j) {
             // Three fields go missing at once and still no line is expected; a row that logs
             // could damage just one.
             for (const char* key : {"interfaceScale", "reducedFlashing", "reducedShake"})
                 j.erase(key);
         },
         "",
         [](const SaveData& d) {
             return d.interfaceScale == 100 && !d.reducedFlashing && !d.reducedShake;
         }},
        {"interface scale too large", [](Json& j) { j["interfaceScale"] = 1000; },
         "interfaceScale is out of range",
         [](const SaveData& d) { return d.interfaceScale == 150; }},
        {"interface scale too small", [](Json& j) { j["interfaceScale"] = -40; },
         "interfaceScale is out of range",
         [](const SaveData& d) { return d.interfaceScale == 75; }},
        {"interface scale as text", [](Json& j) { j["interfaceScale"] = "huge"; },
         "interfaceScale is not a whole number",
         [](const SaveData& d) { return d.interfaceScale == 100; }},
        {"structure levels wrong length",
         [](Json& j) { j["planetData"]["structureLevels"] = Json::array({1}); },
         "structureLevels has the wrong length",
         [](const SaveData& d) { return d.planetData.structureLevels == std::vector<int>(8, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a sound save for each row, so the one damaged field accounts for any problem
        // reported.
        Json j = SaveToJson(Played());
        c.damage(j);
        std::vector<std::string> problems;
        const SaveData d = Parse(j, &problems);
        EXPECT_TRUE(c.isFresh(d));
        // Tests the first character of the text: an empty string begins with its terminator, which
        // counts as false.
        if (*c.problem) {
            ASSERT_EQ(problems.size(), 1u);
            // The line matters as much as the value. A level of 1LL << 40 cut down to 32 bits is
            // 0, the same as the fresh level, so isFresh alone could not tell a refusal from a
            // silent truncation.
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        } else {
            EXPECT_TRUE(problems.empty());
        }
        EXPECT_EQ(d.highscore, 991) << "the rest of the save is kept";
    }
}

// The clock holds about 292 years either side of 1970; a year beyond that is no time the
// game wrote and must not overflow the conversion.
TEST(SaveRecord, UtcTimesOutsideTheClocksRangeAreRefused) {
    // 292 years around 1970 reach from about 1678 to 2262, so the year 2200 fits while 1066 and
    // 9999 do not.
    const std::pair<const char*, bool> cases[] = {
        {"2026-12-22T21:06:08Z", true},  {"1970-01-01T00:00:00Z", true},
        {"2200-12-31T23:59:59Z", true},  {"9999-12-31T23:59:59Z", false},
        {"1066-10-14T09:00:00Z", false}, {"0000-01-01T00:00:00Z", false},
    };
    for (const auto& [text, valid] : cases) {
        const auto t = ParseUtc(text);
        EXPECT_EQ(t.has_value(), valid) << text;
        if (t) {
            // Writing the time back must give the same text, which shows that the conversion loses
            // nothing in either direction, down to the second.
            EXPECT_EQ(FormatUtc(*t), text);
        }
    }
}

// Unlike a bad field, these faults refuse the whole text: the caller gets no record at all, so it
// can turn to the backup instead.
TEST(SaveRecord, FilesThatAreNotOursAreRefused) {
    // Takes a sound save, applies one change and returns the text, so each refusal is due to that
    // change alone.
    const auto damaged = [](void (*damage)(Json&)) {
        Json j = SaveToJson(Played());
        damage(j);
        return j.dump();
    };
    // The rows get steadily closer to a real save: text that does not parse, JSON that is not an
    // object, another format, a newer version, and finally the right header with the progress
    // absent or incomplete.
    const std::pair<std::string, const char*> cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "not a saved game record"},
        {R"({"format": "other-game", "version": 1})", "not a Halcyra saved game"},
        {R"({"format": "halcyra-save", "version": 99})", "newer version"},
        // Parses, but holds no progress: loading it as a fresh game would let it replace
        // the player's backups.
        {R"({"format": "halcyra-save", "version": 1})", "has no otherData record"},
        {damaged([](Json& j) { j["otherData"] = Json::object(); }), "has no otherData record"},
        {damaged([](Json& j) { j["otherData"] = 5; }), "has no otherData record"},
        {damaged([](Json& j) {
             // Puts the progress under a misspelt key, copying before erasing. All the data is
             // still in the text, yet it must be refused, because filling in a fresh otherData
             // would lose it without a word.
             j["otherDta"] = j["otherData"];
             j.erase("otherData");
         }),
         "has no otherData record"},
        {damaged([](Json& j) { j.erase("planetData"); }), "has no planetData record"},
        {damaged([](Json& j) { j["otherData"].erase("currentLevel"); }),
         "progress has no currentLevel"},
        {damaged([](Json& j) { j["otherData"].erase("money"); }), "progress has no money"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(SaveFromJson(text, Fresh(), error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// Gives each test an empty folder, so a file left by one cannot be taken for a save or a backup by
// another.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name make the folder unique when several test programs run
        // side by side.
        folder = fs::temp_directory_path() /
                 ("halcyra-save-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left if it ended before
        // TearDown.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Counts the entries directly in the folder, so a folder that was set aside counts once
    // whatever it holds. The search covers the whole path, so the test folder's own name must not
    // contain the marker.
    std::size_t SetAsideCount() const {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().string().find(".unreadable-") != std::string::npos) ++n;
        return n;
    }
    fs::path folder;
};

// A first start and a start after losing both files report the same source, None; the empty notice
// is what tells them apart.
TEST_F(SaveFileTest, NoFileIsAFreshGameWithoutANotice) {
    SaveFile file(folder);
    const auto result = file.Load(Fresh());
    EXPECT_EQ(result.source, SaveFile::Source::None);
    EXPECT_TRUE(result.notice.empty());
    EXPECT_FALSE(file.Delete());
}

// Uses a new folder and a single write, so there is no backup that could stand in for the save
// when it is read.
TEST_F(SaveFileTest, WriteThenLoadAndDelete) {
    SaveFile file(folder);
    ASSERT_TRUE(file.Write(Played()));
    const auto result = file.Load(Fresh());
    EXPECT_EQ(result.source, SaveFile::Source::File);
    EXPECT_EQ(result.data, Played());
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(file.Exists());
}

TEST_F(SaveFileTest, UnreadableSaveIsSetAsideAndTheBackupRestored) {
    SaveFile file(folder);
    SaveData older = Played();
    older.otherData.currentLevel = 12;
    ASSERT_TRUE(file.Write(older));
    ASSERT_TRUE(file.Write(Played()));  // older is now the backup
    // WriteAtomic also keeps the file it replaces as the backup. The garbage therefore pushes the
    // played game, at level 37, into the backup and the older one, at level 12, out of it, which
    // is why 37 is expected below.
    ASSERT_TRUE(engine::files::WriteAtomic(file.Path(), "\x01garbage").ok);

    const auto result = file.Load(Fresh());
    EXPECT_EQ(result.source, SaveFile::Source::Backup);
    EXPECT_EQ(result.data.otherData.currentLevel, 37) << "the backup written before the garbage";
    EXPECT_NE(result.notice.find("restored from the previous save"), std::string::npos);
    EXPECT_EQ(SetAsideCount(), 1u);
    // A second load shows that the first one repaired the disk and did not just return the
    // backup's contents.
    EXPECT_EQ(file.Load(Fresh()).source, SaveFile::Source::File)
        << "the good copy is back in place";
}

// Whatever a hostile or broken disk puts at the save's name, the start neither crashes nor
// hangs nor eats the memory: the thing is set aside and the backup restores the game.
TEST_F(SaveFileTest, HostileFilesAtTheSavesNameAreSetAsideAndTheBackupUsed) {
    // plant puts the thing at the path it is given. A fatal assertion inside it leaves that
    // function alone, and the test goes on.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
    };
    const Case cases[] = {
        {"brackets nested a hundred thousand deep",
         [](const fs::path& p) {
             ASSERT_TRUE(
                 engine::files::WriteAtomic(p, std::string(100000, '[') + std::string(100000, ']'))
                     .ok);
         }},
        {"a pipe that nobody writes to",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to an endless device",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a valid save padded past the size bound",
         [](const fs::path& p) {
             // The padding goes in just before the closing brace, so the text stays valid JSON and
             // its size is the sole reason to refuse it. Were it read after all, the level would
             // be 37 and not 12.
             std::string text = SaveToJson(Played()).dump();
             text.insert(text.size() - 1,
                         ",\"padding\":\"" + std::string(engine::files::kMaxReadBytes, 'x') + "\"");
             ASSERT_TRUE(engine::files::WriteAtomic(p, text).ok);
         }},
    };
    for (const Case& c : cases) {
        // The cases share one test and thus one folder, so it is emptied each time; otherwise the
        // count of files set aside would grow from case to case.
        fs::remove_all(folder);
        fs::create_directories(folder);
        SaveFile file(folder);
        SaveData older = Played();
        older.otherData.currentLevel = 12;
        ASSERT_TRUE(file.Write(older));
        // Moving the save to the backup's name frees its own. A pipe or link can be created only
        // at a free name, and a planted file finds nothing there to back up, so the level 12
        // backup stays in place.
        fs::rename(file.Path(), engine::files::BackupPath(file.Path()));
        c.plant(file.Path());
        const auto result = file.Load(Fresh());
        EXPECT_EQ(result.source, SaveFile::Source::Backup) << c.name;
        EXPECT_EQ(result.data.otherData.currentLevel, 12) << c.name;
        // Having set the thing aside, the game must still be able to save at that name.
        EXPECT_TRUE(result.writable) << c.name;
        EXPECT_EQ(SetAsideCount(), 1u) << c.name;
    }
}

// With neither file usable the result is a fresh record, and both files must survive under new
// names for the player to recover.
TEST_F(SaveFileTest, UnreadableSaveAndBackupStartAFreshGameAndKeepBoth) {
    SaveFile file(folder);
    // Well formed but of version 2, which this loader already counts as newer, so the save is
    // refused for its version and the backup for not being JSON.
    ASSERT_TRUE(
        engine::files::WriteAtomic(file.Path(), R"({"format": "halcyra-save", "version": 2})").ok);
    ASSERT_TRUE(engine::files::WriteAtomic(engine::files::BackupPath(file.Path()), "nope").ok);
    const auto result = file.Load(Fresh());
    EXPECT_EQ(result.source, SaveFile::Source::None);
    EXPECT_EQ(result.data, Fresh());
    EXPECT_NE(result.notice.find("A new game has begun."), std::string::npos);
    EXPECT_EQ(SetAsideCount(), 2u) << "nothing is lost: both files are kept under new names";
    EXPECT_TRUE(engine::Log::Contains("newer version"));
}

}  // namespace
