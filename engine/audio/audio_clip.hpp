#pragma once
// A piece of sound in memory: 16-bit PCM, mono or interleaved stereo. Immutable once made,
// so clips rendered on a worker thread can be shared with the main thread freely.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // channels must be 1 or 2 and sampleRate positive; anything else is logged and gives
    // an empty clip, so a bad clip plays as silence instead of garbage.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    // Float samples in [-1, 1] (clamped), interleaved when stereo.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, int channels, int sampleRate,
                                                      const std::vector<float>& samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }

private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::vector<std::int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
