#include "engine/audio/synth/sound_preset.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/effects.hpp"
#include "engine/core/log.hpp"

namespace engine::synth {
namespace {

constexpr float kSilence = 1e-4f;  // below this (relative to the peak) the tail is cut
constexpr float kFadeSeconds = 0.004f;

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

    float peak = 0.0f;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    if (peak <= 1e-6f) {
        Log::Warning("sound '", preset.name, "' renders silent; check its layers");
        return {};
    }
    std::size_t end = mix.size();
    while (end > 0 && std::fabs(mix[end - 1]) < kSilence * peak) --end;
    mix.resize(end);
    const auto fade = std::min(mix.size(), static_cast<std::size_t>(kFadeSeconds * sr));
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;

    const float gain = kPeakCeiling * std::clamp(preset.level, 0.0f, 1.0f) / peak;
    for (float& s : mix) s *= gain;
    return mix;
}

ClipPtr RenderPresetClip(const SoundPreset& preset, int sampleRate) {
    return AudioClip::FromFloat(preset.name, 1, sampleRate, RenderPreset(preset, sampleRate));
}

}  // namespace engine::synth
