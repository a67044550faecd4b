// Export and import of the save: the file and the text an export makes, an import that
// refuses whatever is not a save the game itself would load untouched (hostile input
// included), the files it offers, and the import that replaces the game after a backup.
#include "game/progression/save_transfer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/files.hpp"
#include "saved_games.hpp"
#include "spine_fixture.hpp"

namespace game::testing {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Each test gets a folder named by process id and test name, so two test programs running side by
// side do not find each other's exports.
class SaveTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("halcyra-transfer-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a run that ended before its TearDown could still hold exports, and
        // these would show up in what ExportFiles() lists.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(SaveTransfer, AnExportIsAFileNamedByItsTimeAndTheSameSaveAsText) {
    const save_transfer::Exported e = save_transfer::Export(folder_, Played(), kNow);
    // The stamp is kNow read as UTC: 1766437568 seconds is 20444 days and 75968 seconds, which
    // gives 22 December 2025 at 21:06:08.
    EXPECT_EQ(e.file, folder_ / "halcyra-export-2025-12-22-210608.json");
    ASSERT_TRUE(fs::exists(e.file));
    // The text and the file are checked separately, since either can be what the player brings
    // back. The ASSERT on data comes first because the comparison after it dereferences data.
    const save_transfer::Checked fromText = save_transfer::Check(e.text, Fresh(), {});
    ASSERT_TRUE(fromText.data) << fromText.error;
    EXPECT_EQ(*fromText.data, Played());
    const save_transfer::Checked fromFile = save_transfer::CheckFile(e.file, Fresh(), {});
    ASSERT_TRUE(fromFile.data) << fromFile.error;
    EXPECT_EQ(*fromFile.data, Played());
}

TEST_F(SaveTransfer, AnImportRefusesAnythingButAnUntouchedSave) {
    const std::string good = SaveToJson(Played()).dump();
    // Each edit starts from a new record of Played(), so a case differs from a loadable save by
    // its one change and the refusal can have no other cause.
    const auto edited = [](void (*edit)(Json&)) {
        Json j = SaveToJson(Played());
        edit(j);
        return j.dump();
    };
    // Each text is paired with a part of the error it must give. Several are sound but for one
    // thing: the 2000 brackets are balanced, so only their depth can refuse them, and the
    // oversized text is a good save behind blanks that JSON allows, so only its length can. The
    // half save is cut from a good one, so it stops in the middle of the JSON.
    const std::pair<std::string, const char*> cases[] = {
        {"", "nothing to import"},
        {"  \n\t ", "nothing to import"},
        {"not a save at all", "not a saved game we can read: not valid JSON"},
        {good.substr(0, good.size() / 2), "not valid JSON"},  // cut short in the copying
        {"[1, 2, 3]", "not a saved game record"},
        {R"({"format": "other-game", "version": 1})", "not a Halcyra saved game"},
        {R"({"format": "halcyra-save", "version": 99})", "newer version"},
        {std::string(2000, '[') + std::string(2000, ']'), "nested deeper"},
        {std::string(save_transfer::kMaxImportBytes + 1, ' ') + good, "too large"},
        {edited([](Json& j) { j["otherData"]["money"] = "a lot"; }), "money is not a big number"},
        {edited([](Json& j) { j["otherData"]["currentLevel"] = 1e12; }),
         "currentLevel is not a whole"},
        {edited([](Json& j) { j["otherData"]["currentLevel"] = -4; }),
         "currentLevel is out of range"},
        {edited([](Json& j) { j["planetData"]["planetLevel"] = 5000; }),
         "planetLevel is out of range"},
        {edited([](Json& j) { j["otherData"]["money"]["val"] = -1.0; }), "money is out of range"},
        {edited([](Json& j) { j["otherData"]["soundVolumes"] = "loud"; }),
         "soundVolumes is not a list"},
        {edited([](Json& j) { j.erase("planetData"); }), "has no planetData record"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        const save_transfer::Checked c = save_transfer::Check(text, Fresh(), {});
        EXPECT_FALSE(c.data);
        // Looking for a part of the message lets the wording around it change, but a refusal for a
        // different reason still fails the case.
        EXPECT_NE(c.error.find(reason), std::string::npos) << c.error;
    }
}

TEST_F(SaveTransfer, AFileTooLargeIsNotEvenRead) {
    const fs::path big = folder_ / "halcyra-export-2026-01-01-000000.json";
    {
        // The inner block closes the stream, so the whole file is on disk before CheckFile() looks
        // at it.
        std::ofstream out(big);
        out << std::string(save_transfer::kMaxImportBytes + 10, ' ');
    }
    const save_transfer::Checked c = save_transfer::CheckFile(big, Fresh(), {});
    EXPECT_FALSE(c.data);
    // An oversized text is refused as "too large", but an oversized file has an error of its own,
    // which shows it was stopped at the reading.
    EXPECT_NE(c.error.find("cannot be read"), std::string::npos) << c.error;
}

// The files are written moments apart and out of date order, so the expected order can only come
// from the stamps in their names. The January export is older than the three checked below, and
// the May one has the wrong extension.
TEST_F(SaveTransfer, OnlyTheNewestExportFilesOfTheFolderAreOffered) {
    for (const char* name :
         {"halcyra-export-2026-01-01-000000.json", "halcyra-export-2026-03-01-000000.json",
          "halcyra-export-2026-02-01-000000-before-import.json",
          "halcyra-export-2026-04-01-000000.json", "savedGame.gd", "notes.json",
          "halcyra-export-2026-05-01-000000.txt"})
        std::ofstream(folder_ / name) << "{}";
    // This folder and the link after it have well-formed names with the latest stamps, so they
    // would head the list if names alone decided. Only regular files may be offered, as a link can
    // lead outside the folder.
    fs::create_directory(folder_ / "halcyra-export-2027-01-01-000000.json");
    fs::create_symlink("/etc/passwd", folder_ / "halcyra-export-2027-02-01-000000.json");
    const auto files = save_transfer::ExportFiles(folder_);
    // A shorter list must end the test here, before the indexing below.
    ASSERT_EQ(files.size(), save_transfer::kFilesOffered);
    EXPECT_EQ(files[0].filename(), "halcyra-export-2026-04-01-000000.json");
    EXPECT_EQ(files[1].filename(), "halcyra-export-2026-03-01-000000.json");
    EXPECT_EQ(files[2].filename(), "halcyra-export-2026-02-01-000000-before-import.json");
}

class SaveImport : public SpineTest {};

TEST_F(SaveImport, ImportingBacksUpTheGameThenLoadsTheNewOne) {
    Start();
    // Level 5 marks the running game, and Played() has level 37, so the two saves can be told
    // apart after the import.
    data().otherData.currentLevel = 5;
    SaveData imported = Played();
    // The structure levels are the running game's own, so the import leaves them as they were.
    imported.planetData.structureLevels = data().planetData.structureLevels;
    std::string error;
    fs::path backup;
    ASSERT_TRUE(data().ImportSave(imported, error, backup)) << error;
    Frames(2);  // the scene is built again from the new save, and loads it
    EXPECT_EQ(data().otherData.currentLevel, 37);
    EXPECT_EQ(data().otherData.money, Played().otherData.money);
    EXPECT_GT(data().otherData.lastPlayed, Played().otherData.lastPlayed)
        << "the time the export lay about pays nothing offline";

    // The game it replaced is an export of its own, offered first.
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(save_transfer::ExportFiles(folder_).front(), backup);
    // The test changed the level in memory and never saved it itself, so finding 5 here shows that
    // the backup holds the game as it stood at the import.
    const save_transfer::Checked kept = save_transfer::CheckFile(backup, data().FreshRecord(), {});
    ASSERT_TRUE(kept.data) << kept.error;
    EXPECT_EQ(kept.data->otherData.currentLevel, 5);
}

}  // namespace
}  // namespace game::testing
