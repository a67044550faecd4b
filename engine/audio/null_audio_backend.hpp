#pragma once
// The silent backend of headless runs, tests and machines without a sound device. Each
// voice keeps its play position in real time (VoiceClock), so "is it still playing" and
// "how far has it got" answer as they would with a sound card.
#include <unordered_map>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/voice_clock.hpp"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    std::string Name() const override { return "silent"; }
    bool Silent() const override { return true; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, ClipPtr clip) override;
    void SetGain(VoiceId, float) override {}
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetPosition(VoiceId voice, double seconds) override;
    void SetListenerGain(float) override {}

private:
    VoiceClock* Find(VoiceId voice);
    const VoiceClock* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, VoiceClock> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
