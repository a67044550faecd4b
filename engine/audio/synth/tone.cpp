/*
 * Renders a Tone into a mono buffer as long as its gate plus release. Each sample takes its pitch
 * from the sweep, steps and vibrato, sums the oscillators and sub, then passes through filter,
 * drive, envelope and gain. Envelope and filter settings are refreshed once per control block,
 * while pitch and cutoff glide every sample. Oscillator seeds and start phases derive from the
 * tone's seed.
 */
#include "engine/audio/synth/tone.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/effects.hpp"

namespace engine::synth {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kControlBlock = 16;  // samples between filter and envelope updates

// Per-sample factor of an exponential glide from `from` to `to` over `samples`.
double GlideStep(float from, float to, double samples) {
    // A target of 0 means "no sweep", so the factor is 1. Going from 440 to 880 over 44100 samples
    // gives about 1.0000157, close enough to 1 that the running product is kept in double.
    if (to <= 0.0f || from <= 0.0f || samples < 1.0) return 1.0;
    return std::pow(static_cast<double>(to) / from, 1.0 / samples);
}

}  // namespace

std::vector<float> RenderTone(const Tone& tone, int sampleRate) {
    const float sr = static_cast<float>(sampleRate);
    const auto frames = static_cast<std::size_t>(std::max(0.0f, tone.Duration()) * sr);
    std::vector<float> out(frames, 0.0f);
    if (frames == 0 || tone.freq <= 0.0f) return out;

    const int unison = std::clamp(tone.unison, 1, 8);
    SynthRandom phases(tone.seed * 7919u + 17u);
    std::vector<Oscillator> oscs;
    std::vector<float> detuneMult;
    for (int u = 0; u < unison; ++u) {
        const float start = unison > 1 ? phases.Uniform() : 0.0f;
        oscs.emplace_back(tone.wave, MixSeed(tone.seed, static_cast<std::uint64_t>(u)), start);
        // Spreads the copies evenly around the pitch: three at a detune of 20 sit at -10, 0 and
        // +10 cents. A lone voice skips the division by zero.
        const float spread = unison > 1 ? static_cast<float>(u) / (unison - 1) - 0.5f : 0.0f;
        detuneMult.push_back(std::pow(2.0f, tone.detune * spread / 1200.0f));
    }
    // Detuned copies add roughly as power, so four are scaled by 0.5.
    const float unisonNorm = 1.0f / std::sqrt(static_cast<float>(unison));
    Oscillator modulator(Wave::Sine, tone.seed + 1);
    Oscillator subOsc(Wave::Sine, tone.seed + 2);
    Filter filter(tone.filter, sr);

    const double sweepSamples = (tone.sweepTime > 0.0f ? tone.sweepTime : tone.gate) * sr;
    const double freqStep = GlideStep(tone.freq, tone.freqEnd, sweepSamples);
    const double cutoffSamples = (tone.cutoffTime > 0.0f ? tone.cutoffTime : tone.gate) * sr;
    const double cutoffStep = GlideStep(tone.cutoff, tone.cutoffEnd, cutoffSamples);

    double freq = tone.freq;
    double cutoff = tone.cutoff;
    float level = 0.0f;
    float levelNext = tone.env.Level(0.0f, tone.gate);
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / sr;
        // Runs at sample 0 too, so the filter is set before its first use. The level reached
        // becomes the start of the next ramp, which keeps the envelope continuous across blocks.
        if (i % kControlBlock == 0) {
            level = levelNext;
            levelNext = tone.env.Level(static_cast<float>(i + kControlBlock) / sr, tone.gate);
            if (tone.filter != FilterMode::None) filter.Set(static_cast<float>(cutoff), tone.q);
        }
        const float env = level + (levelNext - level) * static_cast<float>(i % kControlBlock) / kControlBlock;

        float semis = 0.0f;
        if (!tone.steps.empty() && tone.stepTime > 0.0f) {
            // The last step holds once the list runs out: with three steps of 0.1 s, 0.25 s and
            // 0.5 s both pick index 2.
            const auto step = std::min(tone.steps.size() - 1, static_cast<std::size_t>(t / tone.stepTime));
            semis = tone.steps[step];
        }
        if (tone.vibratoDepth != 0.0f) semis += tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
        const float f = static_cast<float>(freq) * (semis != 0.0f ? std::exp2(semis / 12.0f) : 1.0f);
        const float increment = f / sr;

        float s = 0.0f;
        // FM applies to sine carriers only; one modulator, at the undetuned pitch, drives all
        // copies.
        if (tone.fmIndex > 0.0f && tone.wave == Wave::Sine) {
            const float mod = modulator.NextSine(increment * tone.fmRatio, 0.0f) * tone.fmIndex * env / kTwoPi;
            for (int u = 0; u < unison; ++u) s += oscs[u].NextSine(increment * detuneMult[u], mod);
        } else {
            for (int u = 0; u < unison; ++u) s += oscs[u].Next(increment * detuneMult[u], tone.pulseWidth);
        }
        s *= unisonNorm;
        // Added after the unison scaling, so its level does not depend on the number of copies.
        if (tone.sub > 0.0f) s += tone.sub * subOsc.Next(increment * 0.5f);
        s = filter.Process(s);
        s = Drive(s, tone.drive);
        // The envelope comes after the drive, so a fading note keeps its saturation.
        out[i] = s * env * tone.gain;

        if (static_cast<double>(i) < sweepSamples) freq *= freqStep;
        if (static_cast<double>(i) < cutoffSamples) cutoff *= cutoffStep;
    }
    return out;
}

}  // namespace engine::synth
