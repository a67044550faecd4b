#include "engine/audio/synth/sound_preset.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/synth/effects.hpp"
#include "engine/core/log.hpp"

namespace engine::synth {
namespace {

constexpr float kSilence = 1e-4f;  // below this (relative to the peak) the tail is cut
constexpr float kFadeSeconds = 0.004f;
constexpr float kLoopCrossfadeSeconds = 0.1f;
// How far a loop's cut may move to start on a quiet sample, so it does not click on.
constexpr float kLoopSeekSeconds = 0.02f;
constexpr float kHalfPi = 1.57079633f;

float EchoTail(const EchoSettings& echo) {
    if (echo.delay <= 0.0f || echo.mix <= 0.0f) return 0.0f;
    const float fb = std::clamp(echo.feedback, 0.01f, 0.95f);
    const float repeats = std::min(12.0f, std::log(0.001f) / std::log(fb));
    return echo.delay * (repeats + 1.0f);
}

// FNV-1a: a name hash that is the same with every standard library.
std::uint64_t NameSeed(const std::string& name) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// Seconds into the effect by which every layer has reached its sustain.
float HeldFrom(const SoundPreset& preset) {
    float from = 0.0f;
    for (const Tone& t : preset.layers)
        from = std::max(from, std::max(0.0f, t.start) + t.env.attack + t.env.decay);
    return from;
}

// Seconds into the effect at which the first layer lets go.
float HeldUntil(const SoundPreset& preset) {
    float until = preset.layers.empty() ? 0.0f : std::numeric_limits<float>::max();
    for (const Tone& t : preset.layers) until = std::min(until, std::max(0.0f, t.start) + t.gate);
    return until;
}

// `length` samples from `from` on, the stretch that follows them faded into the start
// (equal power: the layers are mostly noise and detuned voices, which add as power). The
// last sample runs straight on into the first, where the stretch after it begins.
std::vector<float> CutLoop(const std::vector<float>& mix, std::size_t from, std::size_t length,
                           std::size_t fade) {
    std::vector<float> loop(mix.begin() + static_cast<std::ptrdiff_t>(from),
                            mix.begin() + static_cast<std::ptrdiff_t>(from + length));
    for (std::size_t i = 0; i < fade; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(fade) * kHalfPi;
        loop[i] = loop[i] * std::sin(u) + mix[from + length + i] * std::cos(u);
    }
    return loop;
}

}  // namespace

std::vector<float> RenderPreset(const SoundPreset& preset, int sampleRate) {
    const float sr = static_cast<float>(sampleRate);
    float length = 0.0f;
    for (const Tone& t : preset.layers) length = std::max(length, std::max(0.0f, t.start) + t.Duration());
    length += EchoTail(preset.echo);
    std::vector<float> mix(static_cast<std::size_t>(length * sr) + 1, 0.0f);

    const std::uint64_t nameSeed = NameSeed(preset.name);
    for (std::size_t li = 0; li < preset.layers.size(); ++li) {
        Tone tone = preset.layers[li];
        tone.seed = MixSeed(tone.seed, li, nameSeed);
        const std::vector<float> voice = RenderTone(tone, sampleRate);
        const auto offset = static_cast<std::size_t>(std::max(0.0f, tone.start) * sr);
        for (std::size_t i = 0; i < voice.size() && offset + i < mix.size(); ++i) mix[offset + i] += voice[i];
    }
    if (preset.drive > 0.0f)
        for (float& s : mix) s = Drive(s, preset.drive);
    if (preset.echo.delay > 0.0f && preset.echo.mix > 0.0f) {
        Echo echo(preset.echo.delay, preset.echo.feedback, preset.echo.damping, sampleRate);
        for (float& s : mix) s += echo.Process(s) * preset.echo.mix;
    }

    bool looped = false;
    if (preset.loop > 0.0f) {
        const auto from = static_cast<std::size_t>(HeldFrom(preset) * sr);
        const auto frames = static_cast<std::size_t>(std::lround(preset.loop * sr));
        const auto fade =
            std::min(frames / 4, static_cast<std::size_t>(kLoopCrossfadeSeconds * sr));
        const auto seek = static_cast<std::size_t>(kLoopSeekSeconds * sr);
        const auto held = static_cast<std::size_t>(HeldUntil(preset) * sr);
        if (frames > 0 && from + seek + frames + fade <= held) {
            // The loop's first sample is the one after its cut end: put that on the
            // quietest sample within reach.
            std::size_t best = from;
            for (std::size_t at = from; at < from + seek; ++at)
                if (std::fabs(mix[at + frames]) < std::fabs(mix[best + frames])) best = at;
            mix = CutLoop(mix, best, frames, fade);
            looped = true;
        } else {
            Log::Warning("sound '", preset.name, "': its layers are not held long enough for a ",
                         preset.loop, " s loop; it plays once");
        }
    }

    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    if (peak <= 1e-6f) {
        Log::Warning("sound '", preset.name, "' renders silent; check its layers");
        return {};
    }
    if (!looped) {
        std::size_t end = mix.size();
        while (end > 0 && std::fabs(mix[end - 1]) < kSilence * peak) --end;
        mix.resize(end);
        const auto fade = std::min(mix.size(), static_cast<std::size_t>(kFadeSeconds * sr));
        for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
    }

    const float gain = kPeakCeiling * std::clamp(preset.level, 0.0f, 1.0f) / peak;
    for (float& s : mix) s *= gain;
    return mix;
}

ClipPtr RenderPresetClip(const SoundPreset& preset, int sampleRate) {
    return AudioClip::FromFloat(preset.name, 1, sampleRate, RenderPreset(preset, sampleRate));
}

}  // namespace engine::synth
