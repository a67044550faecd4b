/*
 * Builds clips from samples in memory or from a stream, and reads both back in whole frames, a
 * frame being one sample per channel. Both constructors pass their format through Check, and a
 * rejected clip ends up with zero frames, so ReadFrames returns nothing for it. FromFloat converts
 * its input and then takes the in-memory constructor.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)) {
    // Check has to run before the arithmetic below: it turns a channel count of 0 into 1, which
    // keeps the remainder and the division from dividing by zero.
    if (!Check()) samples_.clear();
    // A stereo clip with half a frame at the end: drop the odd sample.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
                     std::shared_ptr<const SampleStream> stream)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      stream_(std::move(stream)) {
    // Dropping the stream along with the frames makes a rejected clip report itself as not
    // streamed.
    if (!Check() || !stream_) {
        frames_ = 0;
        stream_.reset();
    }
}

bool AudioClip::Check() {
    if (channels_ != 1 && channels_ != 2) {
        Log::Error("audio clip '", name_, "': ", channels_,
                   " channels (1 or 2 supported); left silent");
        channels_ = 1;
        return false;
    }
    if (sampleRate_ <= 0) {
        Log::Error("audio clip '", name_, "': sample rate ", sampleRate_, "; left silent");
        sampleRate_ = 44100;
        return false;
    }
    return true;
}

std::size_t AudioClip::ReadFrames(std::size_t firstFrame, std::span<std::int16_t> out) const {
    const auto channels = static_cast<std::size_t>(channels_);
    // Also protects the unsigned subtraction below, which would wrap to a huge count for a start
    // beyond the end.
    if (firstFrame >= frames_) return 0;
    // Room for 1,024 stereo samples is 512 frames; with 100 frames left, 100 are read and 200
    // samples written.
    const std::size_t count = std::min(out.size() / channels, frames_ - firstFrame);
    if (stream_) return stream_->Read(firstFrame, channels_, out.first(count * channels));
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(firstFrame * channels),
                count * channels, out.begin());
    return count;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int channels,
                                                      int sampleRate,
                                                      const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamping lets NaN through, so non-finite samples become silence first; infinity too
        // gives 0, not full scale.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // One scale for both signs keeps the wave symmetric: 1 gives 32767, -1 gives -32767 and
        // 0.5 rounds to 16384.
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(pcm));
}

}  // namespace engine
