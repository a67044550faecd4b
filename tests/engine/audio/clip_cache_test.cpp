// Rendered clips kept on disk: what is stored comes back sample for sample, in memory or
// streamed from its file; a file that is missing, made from other parameters, cut short,
// damaged or not a file at all is refused with its reason and never trusted; a cache that
// cannot be written says why.
#include "engine/audio/clip_cache.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::ClipCache;
using engine::ClipPtr;

constexpr std::uint64_t kKey = 0x1234'5678'9abc'def0ull;

// Samples all different, so a shifted or swapped read shows.
ClipPtr ClipOf(int channels, std::size_t frames) {
    std::vector<std::int16_t> pcm(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>((i * 7919) % 65536 - 32768);
    return std::make_shared<const engine::AudioClip>("test", channels, 22050, std::move(pcm));
}
ClipPtr StereoClip(std::size_t frames) {
    return ClipOf(2, frames);
}

std::vector<std::int16_t> AllSamples(const engine::AudioClip& clip) {
    std::vector<std::int16_t> out(clip.Frames() * static_cast<std::size_t>(clip.Channels()));
    out.resize(clip.ReadFrames(0, out) * static_cast<std::size_t>(clip.Channels()));
    return out;
}

class ClipCacheTest : public testing::Test {
protected:
    ClipCacheTest() : cache_(scratch_.path() / "sounds") {}

    void StoreOrFail(const engine::AudioClip& clip) {
        std::string error;
        ASSERT_TRUE(cache_.Store("music_test", clip, kKey, error)) << error;
    }
    std::string FileBytes() { return *engine::files::Read(cache_.PathFor("music_test")); }
    void WriteFileBytes(const std::string& bytes) {
        std::ofstream(cache_.PathFor("music_test"), std::ios::binary | std::ios::trunc) << bytes;
    }

    game::testing::ScratchFolder scratch_{"clip-cache"};
    ClipCache cache_;
};

TEST_F(ClipCacheTest, AStoredClipComesBackSampleForSampleInMemoryOrStreamed) {
    // Long stereo is checked in many pieces when streamed; odd mono ends mid-word.
    for (const ClipPtr& stored : {StereoClip(100'000), ClipOf(1, 70'001)}) {
        SCOPED_TRACE(stored->Channels());
        StoreOrFail(*stored);
        for (const auto& [how, loaded] :
             {std::pair{"loaded", cache_.Load("music_test", kKey)},
              std::pair{"streamed", cache_.Stream("music_test", kKey)}}) {
            SCOPED_TRACE(how);
            ASSERT_TRUE(loaded.clip) << loaded.error;
            EXPECT_EQ(loaded.clip->Name(), "music_test");
            EXPECT_EQ(loaded.clip->Channels(), stored->Channels());
            EXPECT_EQ(loaded.clip->SampleRate(), 22050);
            EXPECT_EQ(loaded.clip->Frames(), stored->Frames());
            EXPECT_EQ(AllSamples(*loaded.clip), stored->Samples());
        }
    }
    const fs::path file = cache_.PathFor("music_test");
    EXPECT_EQ(file.filename(), "music_test.clip");
    EXPECT_FALSE(fs::exists(engine::files::BackupPath(file)));  // made again, never backed up

    const ClipPtr clip = StereoClip(100'000);
    StoreOrFail(*clip);
    const ClipPtr streamed = cache_.Stream("music_test", kKey).clip;
    EXPECT_TRUE(streamed->Streamed());
    EXPECT_TRUE(streamed->Samples().empty());  // nothing of it is held in memory
    // A read from the middle, past the end: only the frames there are.
    std::vector<std::int16_t> tail(200);
    EXPECT_EQ(streamed->ReadFrames(clip->Frames() - 30, tail), 30u);
    EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + 60, clip->Samples().end() - 60));
}

TEST_F(ClipCacheTest, AStreamedClipKeepsItsSamplesWhenTheFileIsReplaced) {
    StoreOrFail(*StereoClip(5000));
    const ClipPtr streamed = cache_.Stream("music_test", kKey).clip;
    ASSERT_TRUE(streamed);
    StoreOrFail(*StereoClip(10));  // another start rendered it anew
    EXPECT_EQ(streamed->Frames(), 5000u);
    EXPECT_EQ(AllSamples(*streamed), StereoClip(5000)->Samples());
}

TEST_F(ClipCacheTest, AMissingFileIsNoClipAndNoComplaint) {
    for (const auto& result :
         {cache_.Load("music_test", kKey), cache_.Stream("music_test", kKey)}) {
        EXPECT_FALSE(result.clip);
        EXPECT_EQ(result.error, "");
    }
}

// Each case spoils a good file in one way; the cache must refuse it either way it is read.
struct Spoiled {
    const char* what;
    std::function<void(std::string& bytes)> spoil;
    std::uint64_t key = kKey;
};

TEST_F(ClipCacheTest, AFileThatDoesNotFitItsKeyOrIsDamagedIsRefused) {
    const Spoiled cases[] = {
        {"made from other parameters", [](std::string&) {}, kKey + 1},
        {"cut short", [](std::string& b) { b.resize(b.size() - 2); }},
        {"a sample longer", [](std::string& b) { b += "xx"; }},
        {"a sample flipped", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
        {"not a clip file", [](std::string& b) { b.replace(0, 8, "RIFFWAVE"); }},
        {"from another format", [](std::string& b) { b[8] = 9; }},
        {"five channels", [](std::string& b) { b[12] = 5; }},
        {"a frame count beyond reason", [](std::string& b) { b[39] = 0x7f; }},
        {"empty", [](std::string& b) { b.clear(); }},
    };
    StoreOrFail(*StereoClip(3000));
    const std::string good = FileBytes();
    for (const Spoiled& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.spoil(bytes);
        WriteFileBytes(bytes);
        for (const auto& result :
             {cache_.Load("music_test", c.key), cache_.Stream("music_test", c.key)}) {
            EXPECT_FALSE(result.clip);
            EXPECT_NE(result.error.find("music_test.clip"), std::string::npos) << result.error;
        }
    }
}

TEST_F(ClipCacheTest, AFolderAtTheClipsNameIsRefusedNotRead) {
    fs::create_directories(cache_.PathFor("music_test"));
    for (const auto& result :
         {cache_.Load("music_test", kKey), cache_.Stream("music_test", kKey)}) {
        EXPECT_FALSE(result.clip);
        EXPECT_NE(result.error, "");
    }
}

TEST_F(ClipCacheTest, NamesThatAreNotPlainFileNamesAndUnwritableFoldersAreNotKept) {
    std::string error;
    EXPECT_FALSE(cache_.Store("../escape", *StereoClip(10), kKey, error));
    EXPECT_NE(error, "");
    EXPECT_TRUE(cache_.PathFor("../escape").empty());
    EXPECT_TRUE(cache_.PathFor("").empty());
    EXPECT_TRUE(ClipCache({}).PathFor("coin").empty());

    std::ofstream(scratch_.path() / "a_file") << "in the way";
    const ClipCache blocked(scratch_.path() / "a_file" / "sounds");
    error.clear();
    EXPECT_FALSE(blocked.Store("music_test", *StereoClip(10), kKey, error));
    EXPECT_NE(error, "");
}

}  // namespace
