// The sound export writes only inside the folder it is given, with names made safe.
#include "game/audio/sound_export.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"

namespace {

// SoundFileName turns a clip's name into a plain file name, and WriteSoundFiles saves the clip
// under it as .wav and returns how many files it wrote. The later tests write tiny clips into a
// scratch folder, emptied before and after each test, and check the count, the files on disk and
// the log.
TEST(SoundExport, FileNamesKeepOnlyPlainCharacters) {
    struct Case {
        const char* name;
        const char* file;
    };
    // Each byte that is not plain becomes one underscore, so "../../" gives six, and the two UTF-8
    // bytes of the accented letter give two. The name ".." gives an empty one, which means no
    // file.
    const Case cases[] = {{"coin", "coin"},
                          {"music_low_orbit", "music_low_orbit"},
                          {"../../etc/passwd", "______etc_passwd"},
                          {"/abs/path", "_abs_path"},
                          {"a b\\c:d", "a_b_c_d"},
                          {"..", ""},
                          {"", ""},
                          {"caf\xc3\xa9", "caf__"}};
    for (const Case& c : cases) EXPECT_EQ(game::SoundFileName(c.name), c.file) << c.name;
}

engine::ClipPtr Tiny() {
    return std::make_shared<const engine::AudioClip>("t", 1, 8000,
                                                     std::vector<std::int16_t>{1, 2, 3});
}

class SoundFiles : public testing::Test {
protected:
    // Clears what an interrupted run may have left, since its destructor never ran.
    SoundFiles() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~SoundFiles() override { std::filesystem::remove_all(root); }
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "halcyra_sound_export_test";
};

TEST_F(SoundFiles, WritesEachClipInsideTheFolderMakingTheFolderIfNeeded) {
    const auto folder = root / "new" / "sounds";
    EXPECT_EQ(game::WriteSoundFiles({{"coin", Tiny()}, {"../escape", Tiny()}}, folder), 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "coin.wav"));
    EXPECT_TRUE(std::filesystem::exists(folder / "___escape.wav"));
    EXPECT_FALSE(std::filesystem::exists(root / "new" / "escape.wav"));
}

TEST_F(SoundFiles, NeverWritesThroughALinkAndCarriesOnWithTheRest) {
    const auto outside = root / "outside.txt";
    std::ofstream(outside) << "keep me";
    // The link has the very name coin is to be written under, so following it would overwrite
    // outside.txt.
    std::filesystem::create_symlink(outside, root / "coin.wav");
    engine::Log::Clear();
    // Only mineral is written: coin meets the link, ".." has no file name and silent has no clip.
    EXPECT_EQ(game::WriteSoundFiles({{"coin", Tiny()}, {"mineral", Tiny()}, {"..", Tiny()},
                                     {"silent", nullptr}},
                                    root),
              1);
    std::ifstream in(outside);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me");
    EXPECT_TRUE(engine::Log::Contains("is a link; not written"));
    EXPECT_TRUE(engine::Log::Contains("has no usable file name"));
    EXPECT_TRUE(engine::Log::Contains("silent has no clip"));
}

TEST_F(SoundFiles, AFolderThatCannotBeMadeIsReported) {
    // A plain file stands where a parent folder is needed, so creating sub fails.
    std::ofstream(root / "file") << "x";
    engine::Log::Clear();
    EXPECT_EQ(game::WriteSoundFiles({{"coin", Tiny()}}, root / "file" / "sub"), 0);
    EXPECT_TRUE(engine::Log::Contains("cannot make the folder"));
}

}  // namespace
