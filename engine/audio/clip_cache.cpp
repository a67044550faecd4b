/*
 * Packs 16-bit samples behind a 48-byte header and turns such files back into clips. Load and
 * Stream both pass the header through ParseHeader and then compare a checksum over all the samples
 * before they build a clip. Load does this on one read of the whole file, while Stream goes chunk
 * by chunk through the same FileSampleStream the clip then plays from. Store writes the fields in
 * the order ParseHeader expects them, so the two must change together. A miss comes back as an
 * empty result, a refused file as a null clip with a reason.
 */
#include "engine/audio/clip_cache.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/files.hpp"

namespace engine {
namespace {

// Samples are stored as the machine holds them, as in a WAV file.
static_assert(std::endian::native == std::endian::little, "clip files are little-endian");

// magic, format, channels, sample rate, zero, key, frames, checksum; then the samples.
constexpr char kMagic[8] = {'H', 'L', 'C', 'Y', 'C', 'L', 'I', 'P'};
// Raise this whenever the layout changes: ParseHeader refuses a file with another value before it
// trusts the remaining fields.
constexpr std::uint32_t kFormat = 1;
// 8 magic + 4 format + 4 channels + 4 rate + 4 zero + 8 key + 8 frames + 8 checksum = 48, which is
// also the file offset of the first sample.
constexpr std::size_t kHeaderBytes = 48;
constexpr std::uint32_t kMaxSampleRate = 384000;
// Counted in samples, not bytes: 65536 samples take 128 KiB. It is even, so a chunk holds whole
// frames in mono and in stereo.
constexpr std::size_t kChecksumChunk = 1u << 16;

struct Header {
    int channels = 0;
    int sampleRate = 0;
    std::size_t frames = 0;
    std::uint64_t checksum = 0;
    // Two bytes a sample, so 1000 stereo frames give 4000. The product cannot overflow because
    // ParseHeader bounds the frame count before calling this.
    std::size_t DataBytes() const { return frames * static_cast<std::size_t>(channels) * 2; }
};

// FNV-1a taken eight bytes at a time: a start checks a hundred megabytes of music with it,
// and any one changed word changes the sum. Bytes may come in pieces of any size.
class Checksum {
public:
    // First completes a word left over from the previous piece, then mixes whole words, then keeps
    // the rest pending. Adding 5 bytes and then 11 completes the first word with 3 bytes and mixes
    // the other 8 directly, the same two words as adding 16 at once. Stream depends on this, since
    // Store sums everything in one call.
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size > 0 && pendingBytes_ > 0; --size) Take(*p++);
        for (; size >= 8; p += 8, size -= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        for (; size > 0; --size) Take(*p++);
    }
    std::uint64_t Value() const {
        // Works on a copy, so asking for the value does not disturb a sum still being built.
        std::uint64_t h = hash_;
        // A short last word, with its length, so a trailing zero byte still counts.
        if (pendingBytes_) h = (h ^ pending_ ^ (std::uint64_t{pendingBytes_} << 56)) * kPrime;
        return h;
    }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    // For a fixed word both steps can be undone modulo 2^64 (the multiplier is odd), so a
    // difference in the hash survives all later words.
    void Mix(std::uint64_t word) { hash_ = (hash_ ^ word) * kPrime; }
    void Take(unsigned char byte) {
        // The first byte goes into the lowest bits, which is the word that memcpy in Add yields on
        // a little-endian machine. Both routes must agree or the sum would depend on how the data
        // was split.
        pending_ |= std::uint64_t{byte} << (8 * pendingBytes_);
        if (++pendingBytes_ == 8) {
            Mix(pending_);
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ull;
    std::uint64_t pending_ = 0;
    unsigned pendingBytes_ = 0;
};

// Lowest byte first, dropping anything above `bytes` bytes: the value 1 in 4 bytes becomes 01 00
// 00 00.
void Put(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The inverse of Put. The caller must make sure that at + bytes lies inside `in`. The cast to
// unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher bits.
std::uint64_t Get(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// The header of a file of `fileBytes` bytes, or the reason it does not fit `key`.
bool ParseHeader(std::string_view head, std::uint64_t fileBytes, std::uint64_t key, Header& header,
                 std::string& error) {
    // The size test has to come first, because the comparison and the reads below use fixed
    // offsets up to byte 48.
    if (head.size() < kHeaderBytes || !std::equal(kMagic, kMagic + 8, head.begin())) {
        error = "not a clip file";
        return false;
    }
    const auto format = Get(head, 8, 4);
    const auto channels = Get(head, 12, 4);
    const auto rate = Get(head, 16, 4);
    const auto frames = Get(head, 32, 8);
    if (format != kFormat) {
        error = "made by another version of the game";
        return false;
    }
    if (Get(head, 24, 8) != key) {
        error = "made from other sound parameters";
        return false;
    }
    // Dividing the limit, rather than multiplying the frames, keeps a huge count from wrapping
    // round to a small size. Stereo allows 67108864 / 4 = 16777216 frames. The channel test stands
    // first so the divisor cannot be zero.
    if ((channels != 1 && channels != 2) || rate == 0 || rate > kMaxSampleRate ||
        frames > ClipCache::kMaxSampleBytes / (2 * channels)) {
        error = "a damaged header";
        return false;
    }
    // Filled in before the length test, so after a false return the header may hold values that
    // must not be used.
    header.channels = static_cast<int>(channels);
    header.sampleRate = static_cast<int>(rate);
    header.frames = static_cast<std::size_t>(frames);
    header.checksum = Get(head, 40, 8);
    // An exact match, so extra bytes are refused as well as missing ones: 1000 stereo frames need
    // 4048 bytes.
    if (fileBytes != kHeaderBytes + header.DataBytes()) {
        error = "the wrong length (" + std::to_string(fileBytes) + " bytes, " +
                std::to_string(kHeaderBytes + header.DataBytes()) + " expected)";
        return false;
    }
    return true;
}

// A validated clip file kept open; reads go by offset, so any thread may read at once.
class FileSampleStream final : public SampleStream {
public:
    // Takes over the descriptor and closes it on destruction; copying is deleted so it is closed
    // just once.
    explicit FileSampleStream(int fd) : fd_(fd) {}
    ~FileSampleStream() override { ::close(fd_); }
    FileSampleStream(const FileSampleStream&) = delete;
    FileSampleStream& operator=(const FileSampleStream&) = delete;

    // Returns whole frames read. `channels` must be the clip's own count, since it sets the frame
    // size: stereo frame 10 starts at byte 48 + 10 * 4 = 88.
    std::size_t Read(std::size_t firstFrame, int channels,
                     std::span<std::int16_t> out) const override {
        const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels);
        auto* at = reinterpret_cast<char*>(out.data());
        const std::size_t want = out.size() / static_cast<std::size_t>(channels) * frameBytes;
        std::size_t got = 0;
        // pread may deliver less than asked, so the loop continues from where the last piece
        // ended.
        while (got < want) {
            const ssize_t n =
                ::pread(fd_, at + got, want - got,
                        static_cast<off_t>(kHeaderBytes + firstFrame * frameBytes + got));
            if (n > 0) {
                got += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                break;  // cut short or failing under us: what was read plays, the rest is quiet
            }
        }
        // The division drops a frame read in part: 10 bytes of stereo count as 2 frames.
        return got / frameBytes;
    }

private:
    int fd_;
};

// With neither dots nor slashes allowed, a name cannot point outside the folder.
bool PlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

}  // namespace

// Load and Stream take an empty path as a plain miss; Store reports it as a failure.
std::filesystem::path ClipCache::PathFor(const std::string& name) const {
    if (folder_.empty() || !PlainName(name)) return {};
    return folder_ / (name + ".clip");
}

ClipCache::Result ClipCache::Load(const std::string& name, std::uint64_t key) const {
    const auto path = PathFor(name);
    if (path.empty()) return {};
    files::ReadResult file = files::ReadFile(path, kHeaderBytes + kMaxSampleBytes);
    if (file.status == files::ReadResult::Status::Missing) return {};
    if (!file.ok()) return {nullptr, file.error};
    Header header;
    std::string error;
    if (!ParseHeader(file.contents, file.contents.size(), key, header, error))
        return {nullptr, path.string() + ": " + error};
    const std::string_view data = std::string_view(file.contents).substr(kHeaderBytes);
    Checksum sum;
    sum.Add(data.data(), data.size());
    if (sum.Value() != header.checksum) return {nullptr, path.string() + ": damaged samples"};
    // Nothing is lost by halving: ParseHeader has required the length to be a whole number of
    // two-byte samples.
    std::vector<std::int16_t> samples(data.size() / 2);
    std::memcpy(samples.data(), data.data(), data.size());
    return {std::make_shared<const AudioClip>(name, header.channels, header.sampleRate,
                                              std::move(samples)),
            {}};
}

ClipCache::Result ClipCache::Stream(const std::string& name, std::uint64_t key) const {
    const auto path = PathFor(name);
    if (path.empty()) return {};
    // Non-blocking, so a pipe planted at the name cannot hold anything up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {nullptr, "cannot open " + path.string() + ": " +
                             std::error_code(errno, std::generic_category()).message()};
    }
    auto stream = std::make_shared<const FileSampleStream>(fd);  // closes it from here on
    // Asks the open descriptor, not the path, so the answer describes the file being read even if
    // the name is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return {nullptr, path.string() + " is not a regular file"};
    std::string head(kHeaderBytes, '\0');
    Header header;
    std::string error;
    // A short read skips ParseHeader and leaves `error` empty, which is how the message below
    // tells the two failures apart.
    if (::pread(fd, head.data(), kHeaderBytes, 0) != static_cast<ssize_t>(kHeaderBytes) ||
        !ParseHeader(head, static_cast<std::uint64_t>(st.st_size), key, header, error))
        return {nullptr, path.string() + ": " + (error.empty() ? "not a clip file" : error)};
    // Checked in full once, a chunk at a time, so the clip is never held whole.
    std::vector<std::int16_t> chunk(kChecksumChunk);
    const std::size_t chunkFrames = chunk.size() / static_cast<std::size_t>(header.channels);
    Checksum sum;
    // The last chunk may be short: 70000 stereo frames go as 32768, 32768 and 4464. With no frames
    // the loop is skipped and the untouched starting sum is compared.
    for (std::size_t frame = 0; frame < header.frames; frame += chunkFrames) {
        const std::size_t want = std::min(chunkFrames, header.frames - frame);
        const std::size_t got =
            stream->Read(frame, header.channels,
                         std::span(chunk).first(want * static_cast<std::size_t>(header.channels)));
        if (got != want) return {nullptr, path.string() + ": cannot read its samples"};
        sum.Add(chunk.data(), got * 2 * static_cast<std::size_t>(header.channels));
    }
    if (sum.Value() != header.checksum) return {nullptr, path.string() + ": damaged samples"};
    return {std::make_shared<const AudioClip>(name, header.channels, header.sampleRate,
                                              header.frames, std::move(stream)),
            {}};
}

bool ClipCache::Store(const std::string& name, const AudioClip& clip, std::uint64_t key,
                      std::string& error) const {
    const auto path = PathFor(name);
    if (path.empty()) {
        error = "'" + name + "' has no plain file name";
        return false;
    }
    const std::size_t samples = clip.Frames() * static_cast<std::size_t>(clip.Channels());
    // The same limit ParseHeader applies, so a clip is not written that would be refused for its
    // length.
    if (samples * 2 > kMaxSampleBytes) {
        error = "'" + name + "' is too long to keep";
        return false;
    }
    std::vector<std::int16_t> pcm(samples);
    // The vector starts as zeros, so a short read let through would be saved as silence under a
    // matching checksum.
    if (clip.ReadFrames(0, pcm) != clip.Frames()) {
        error = "'" + name + "' could not be read whole";
        return false;
    }
    Checksum sum;
    sum.Add(pcm.data(), pcm.size() * 2);
    std::string contents(kMagic, kMagic + 8);
    Put(contents, kFormat, 4);
    Put(contents, static_cast<std::uint64_t>(clip.Channels()), 4);
    Put(contents, static_cast<std::uint64_t>(clip.SampleRate()), 4);
    // Padding that puts the key at offset 24, where ParseHeader reads it.
    Put(contents, 0, 4);
    Put(contents, key, 8);
    Put(contents, clip.Frames(), 8);
    Put(contents, sum.Value(), 8);
    contents.append(reinterpret_cast<const char*>(pcm.data()), pcm.size() * 2);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make " + folder_.string() + ": " + ec.message();
        return false;
    }
    // No backup: a clip can always be made again.
    const files::WriteResult written = files::WriteAtomic(path, contents, files::KeepBackup::No);
    if (!written.ok) error = written.error;
    return written.ok;
}

}  // namespace engine
