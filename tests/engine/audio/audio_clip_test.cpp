// Clips in memory, streamed and as WAV files: bad shapes become silence, float samples are
// clamped, both kinds read frames alike, and a written file reads back with the right
// header and samples.
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>

#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"

namespace {

using engine::AudioClip;

// Builds clips from literal sample lists and checks what they report, what ReadFrames copies out
// and what WriteWav puts on disk against values worked out by hand. MemoryStream stands behind the
// streamed clips, so a streamed and a held clip can share one sample list and be compared
// directly. ReadAll and U32 take a written file apart without help from the engine. The tests that
// write files do so in temporary folders of their own and remove them at the end.
TEST(AudioClip, LengthCountsFramesNotSamples) {
    const AudioClip stereo("s", 2, 8000, std::vector<std::int16_t>(16000));
    // 16000 samples over 2 channels are 8000 frames, which last one second at 8000 Hz; counting
    // samples would give two seconds.
    EXPECT_EQ(stereo.Frames(), 8000u);
    EXPECT_DOUBLE_EQ(stereo.Length(), 1.0);
    const AudioClip odd("o", 2, 8000, std::vector<std::int16_t>(5));
    EXPECT_EQ(odd.Samples().size(), 4u);  // half a frame dropped
}

TEST(AudioClip, UnsupportedShapesAreLoggedAndSilent) {
    struct Case {
        int channels;
        int rate;
    };
    for (const Case c : {Case{0, 44100}, Case{6, 44100}, Case{1, 0}, Case{2, -5}}) {
        engine::Log::Clear();
        const AudioClip clip("bad", c.channels, c.rate, std::vector<std::int16_t>(100, 7));
        EXPECT_EQ(clip.Frames(), 0u) << c.channels << " channels, " << c.rate << " Hz";
        EXPECT_EQ(engine::Log::Count("left silent"), 1u);
    }
}

TEST(AudioClip, FromFloatClampsAndSilencesNonNumbers) {
    const auto clip = AudioClip::FromFloat(
        "f", 1, 100, {0.0f, 0.5f, -1.0f, 2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()});
    // The scale is 32767 on both sides of zero, so -1.0 gives -32767. 0.5 * 32767 is 16383.5,
    // which rounds to 16384 where cutting it off would give 16383.
    const std::vector<std::int16_t> expected{0, 16384, -32767, 32767, -32767, 0};
    EXPECT_EQ(clip->Samples(), expected);
}

// Serves the samples of a clip held in memory, as a file would.
class MemoryStream final : public engine::SampleStream {
public:
    explicit MemoryStream(std::vector<std::int16_t> pcm) : pcm_(std::move(pcm)) {}
    std::size_t Read(std::size_t first, int channels, std::span<std::int16_t> out) const override {
        const auto c = static_cast<std::size_t>(channels);
        // Takes the smaller of the room in out and what is left after first, in whole frames: with
        // 5 frames held, first 3 and room for 10 give 2. The subtraction is unsigned, so first
        // must not exceed the frames held.
        const std::size_t n = std::min(out.size() / c, pcm_.size() / c - first);
        std::copy_n(pcm_.begin() + static_cast<std::ptrdiff_t>(first * c), n * c, out.begin());
        return n;
    }

private:
    std::vector<std::int16_t> pcm_;
};

TEST(AudioClip, StreamedAndHeldClipsReadTheSameFrames) {
    const std::vector<std::int16_t> pcm{1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
    const AudioClip held("h", 2, 8000, pcm);
    const AudioClip streamed("s", 2, 8000, 5, std::make_shared<MemoryStream>(pcm));
    EXPECT_TRUE(streamed.Streamed());
    EXPECT_FALSE(held.Streamed());
    EXPECT_EQ(streamed.Frames(), 5u);
    EXPECT_TRUE(streamed.Samples().empty());
    struct Read {
        std::size_t first, room, frames;
    };
    for (const Read r :
         {Read{0, 5, 5}, Read{1, 2, 2}, Read{3, 10, 2}, Read{5, 4, 0}, Read{9, 4, 0}}) {
        // Filling both with 99 makes the comparison cover the slots past the frames read too: with
        // first 3 and room 10, two frames take 4 of 20 slots and the other 16 must still match.
        std::vector<std::int16_t> a(r.room * 2, 99), b(r.room * 2, 99);
        EXPECT_EQ(held.ReadFrames(r.first, a), r.frames) << r.first;
        EXPECT_EQ(streamed.ReadFrames(r.first, b), r.frames) << r.first;
        EXPECT_EQ(a, b) << r.first;
    }
    engine::Log::Clear();
    EXPECT_EQ(AudioClip("n", 2, 8000, 5, nullptr).Frames(), 0u);  // no stream: nothing to play
    EXPECT_EQ(AudioClip("b", 3, 8000, 5, std::make_shared<MemoryStream>(pcm)).Frames(), 0u);
    EXPECT_EQ(engine::Log::Count("left silent"), 1u);
}

std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t U32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t v = 0;
    // Copying the bytes avoids an unaligned read. The value comes out in the machine's own byte
    // order, so comparing it with the file's little-endian fields needs a little-endian machine.
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

TEST(WavFile, WritesAHeaderAndTheSamplesThatReadBack) {
    const auto dir = std::filesystem::temp_directory_path() / "halcyra_wav_test";
    std::filesystem::create_directories(dir);
    const AudioClip clip("w", 2, 22050, {1, -1, 300, -300, 32767, -32768});
    std::string error;
    ASSERT_TRUE(engine::WriteWav(clip, dir / "w.wav", error)) << error;
    const auto bytes = ReadAll(dir / "w.wav");
    // A wrong size must end the test here, because the reads below go up to byte 55. The 12 is six
    // samples of two bytes.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(U32(bytes, 4), 36u + 12u);
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 2);                 // channels
    EXPECT_EQ(U32(bytes, 24), 22050u);       // sample rate
    EXPECT_EQ(U32(bytes, 28), 22050u * 4u);  // bytes per second
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    EXPECT_EQ(U32(bytes, 40), 12u);
    std::int16_t last = 0;
    // The sixth sample starts at 44 + 5 * 2 = 54.
    std::memcpy(&last, bytes.data() + 54, 2);
    EXPECT_EQ(last, -32768);
    std::filesystem::remove_all(dir);
}

TEST(WavFile, AStreamedClipIsWrittenLikeTheSameClipHeldInMemory) {
    const auto dir = std::filesystem::temp_directory_path() / "halcyra_wav_stream_test";
    std::filesystem::create_directories(dir);
    const std::vector<std::int16_t> pcm{7, -7, 300, -300, 32767, -32768};
    std::string error;
    ASSERT_TRUE(engine::WriteWav(AudioClip("h", 2, 22050, pcm), dir / "held.wav", error)) << error;
    ASSERT_TRUE(engine::WriteWav(AudioClip("s", 2, 22050, 3, std::make_shared<MemoryStream>(pcm)),
                                 dir / "streamed.wav", error))
        << error;
    // ReadAll gives an empty vector for a file it cannot open, so two missing files would compare
    // equal; the asserts above rule that out.
    EXPECT_EQ(ReadAll(dir / "streamed.wav"), ReadAll(dir / "held.wav"));
    std::filesystem::remove_all(dir);
}

TEST(WavFile, ReportsAFolderThatDoesNotExist) {
    const AudioClip clip("w", 1, 8000, {1, 2, 3});
    std::string error;
    EXPECT_FALSE(engine::WriteWav(clip, "/nonexistent-halcyra-folder/x.wav", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

}  // namespace
