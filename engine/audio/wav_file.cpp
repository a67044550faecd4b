/*
 * Saves a clip as a 16-bit PCM WAV file: it reads the samples, builds the 44-byte header from
 * their actual size, then writes header and data. On failure it returns false with a message in
 * `error`, which is otherwise left alone.
 */
#include "engine/audio/wav_file.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// Low byte first, whatever the machine's order: 0x12345678 becomes 78 56 34 12.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

bool WriteWav(const AudioClip& clip, const std::filesystem::path& path, std::string& error) {
    // Through ReadFrames, so a streamed clip is written as fully as one held in memory.
    std::vector<std::int16_t> pcm(clip.Frames() * static_cast<std::size_t>(clip.Channels()));
    // Shrinks the buffer to the frames actually read, so the sizes in the header match the data.
    pcm.resize(clip.ReadFrames(0, pcm) * static_cast<std::size_t>(clip.Channels()));
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    std::string header;
    header += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    Put32(header, 36 + dataBytes);
    header += "WAVEfmt ";
    Put32(header, 16);
    Put16(header, 1);  // PCM
    Put16(header, channels);
    Put32(header, rate);
    // Bytes per second: 44100 Hz stereo gives 176400.
    Put32(header, rate * channels * 2);
    Put16(header, static_cast<std::uint16_t>(channels * 2));
    Put16(header, 16);
    header += "data";
    Put32(header, dataBytes);

    std::string body(dataBytes, '\0');
    // WAV is little-endian, as is every machine we ship on.
    if (dataBytes) std::memcpy(body.data(), pcm.data(), dataBytes);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot create " + path.string();
        return false;
    }
    file.write(header.data(), static_cast<std::streamsize>(header.size()));
    file.write(body.data(), static_cast<std::streamsize>(body.size()));
    // Closing flushes the buffered bytes, so the check below also catches a write that fails only
    // then.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
