#pragma once
// A piece of sound: 16-bit PCM, mono or interleaved stereo, held in memory or, for clips
// too long to keep there (music), read from a stream as it plays. Immutable once made, so
// clips made on a worker thread can be shared with the main thread freely.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Where a streamed clip's samples come from (a file). Reads may come from any thread.
class SampleStream {
public:
    virtual ~SampleStream() = default;
    // Whole interleaved frames from `firstFrame` on into `out`; returns the frames copied,
    // fewer at the end of the clip or when the source fails (the rest is left untouched).
    virtual std::size_t Read(std::size_t firstFrame, int channels,
                             std::span<std::int16_t> out) const = 0;
};

class AudioClip {
public:
    // channels must be 1 or 2 and sampleRate positive; anything else is logged and gives
    // an empty clip, so a bad clip plays as silence instead of garbage.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    // A clip of `frames` frames read from `stream` when played.
    AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
              std::shared_ptr<const SampleStream> stream);

    // Float samples in [-1, 1] (clamped), interleaved when stereo.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels,
                                                      int sampleRate,
                                                      const std::vector<float>& samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t Frames() const { return frames_; }
    // Seconds at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
    bool Streamed() const { return stream_ != nullptr; }
    // The samples of a clip held in memory; empty for a streamed one (use ReadFrames).
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    // Whole frames from `firstFrame` on into `out`, from memory or the stream; returns the
    // frames copied.
    std::size_t ReadFrames(std::size_t firstFrame, std::span<std::int16_t> out) const;

private:
    bool Check();

    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::size_t frames_ = 0;
    std::vector<std::int16_t> samples_;
    std::shared_ptr<const SampleStream> stream_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
